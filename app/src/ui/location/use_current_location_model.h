#pragma once

#include "platform/position_source.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class AppLocalizations;
class Container;

// The "Use my current location" button's state: one read of the device's position that
// writes it into the text it fills (the `target`'s `targetProperty`), in the display form
// of two six-decimal numbers, latitude first. It reports when it starts and stops working
// and when it has filled the text; a read that gives no position fills nothing and says why.
class UseCurrentLocationModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString targetProperty READ targetProperty WRITE setTargetProperty NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
    // The salesperson's own location: no typed coordinates to fall back on, so the
    // messages do not offer them.
    Q_PROPERTY(bool salesperson READ salesperson WRITE setSalesperson NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    // Why the last read filled nothing; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    enum class Phase { idle, locating, unavailable, blocked, servicesOff, denied, noFix };
    Q_ENUM(Phase)

    explicit UseCurrentLocationModel(QObject* parent = nullptr);
    explicit UseCurrentLocationModel(Container& container, QObject* parent = nullptr);
    ~UseCurrentLocationModel() override;

    QObject* target() const { return target_; }
    void setTarget(QObject* target);
    QString targetProperty() const { return targetProperty_; }
    void setTargetProperty(const QString& name);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool salesperson() const { return salesperson_; }
    void setSalesperson(bool salesperson);
    Phase phase() const { return phase_; }
    bool working() const { return phase_ == Phase::locating; }
    bool canStart() const { return enabled_ && !working(); }
    QString label() const;
    QString message() const;

    // The text a position is written as.
    static QString displayOf(const GeoPoint& point);

    Q_INVOKABLE void start();

Q_SIGNALS:
    // true when a read starts, false when it ends, whatever its outcome.
    void busy(bool working);
    // After the text was filled.
    void filled();

private:
    static QCoro::Task<void> readPosition(QPointer<UseCurrentLocationModel> self,
                                          std::shared_ptr<PrecisePositionSource> source);
    void finish(const PositionRead& read);
    void recheckAccess();

    std::shared_ptr<PrecisePositionSource> source_;
    QPointer<QObject> target_;
    QString targetProperty_ = QStringLiteral("text");
    bool enabled_ = true;
    bool salesperson_ = false;
    Phase phase_ = Phase::idle;
};

}  // namespace tavelko
