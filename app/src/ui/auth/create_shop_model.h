#pragma once

#include "data/session/session_outcomes.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class AppLocalizations;
class AreaLookup;
class SessionController;

// Creating a shop in four steps: about the shop, where it is, photos (none on a computer),
// who can see it. Only collects, checks and reports; the session creates the shop.
class CreateShopModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString upi READ upi WRITE setUpi NOTIFY changed)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
    Q_PROPERTY(QString area READ area WRITE setArea NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY changed)
    Q_PROPERTY(bool shareLowStock READ shareLowStock WRITE setShareLowStock NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString upiError READ upiError NOTIFY changed)
    Q_PROPERTY(QString locationError READ locationError NOTIFY changed)
    Q_PROPERTY(QString areaError READ areaError NOTIFY changed)
    Q_PROPERTY(QString addressError READ addressError NOTIFY changed)
    // "118/120" once a limited field comes near its limit; empty before that.
    Q_PROPERTY(QString nameCount READ nameCount NOTIFY changed)
    Q_PROPERTY(QString areaCount READ areaCount NOTIFY changed)
    Q_PROPERTY(QString addressCount READ addressCount NOTIFY changed)
    Q_PROPERTY(bool stepReady READ stepReady NOTIFY changed)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    // The current-location control is reading the position; the typed field waits.
    Q_PROPERTY(bool locating READ locating WRITE setLocating NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)
    // A back request has somewhere to go: an earlier step, or the state before this screen.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(QString createText READ createText NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    // Most code points the shop name, the area and the address take; longer text is cut.
    static constexpr int kNameLimit = 120;
    static constexpr int kAreaLimit = 120;
    static constexpr int kAddressLimit = 300;
    // The count shows from this many code points under the limit.
    static constexpr int kCountShownWithin = 20;

    explicit CreateShopModel(QObject* parent = nullptr);
    CreateShopModel(Container& container, QObject* parent = nullptr);

    int step() const { return step_; }
    QString progressText() const;
    qreal progress() const { return (step_ + 1) / 4.0; }
    QString heading() const;
    QString name() const { return name_; }
    void setName(const QString& v);
    QString upi() const { return upi_; }
    void setUpi(const QString& v);
    QString location() const { return location_; }
    void setLocation(const QString& v);
    QString area() const { return area_; }
    void setArea(const QString& v);
    QString address() const { return address_; }
    void setAddress(const QString& v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool shareLowStock() const { return shareLowStock_; }
    void setShareLowStock(bool v);

    QString nameError() const;
    QString upiError() const;
    QString locationError() const;
    QString areaError() const;
    QString addressError() const;
    QString nameCount() const { return countText(name_, kNameLimit); }
    QString areaCount() const { return countText(area_, kAreaLimit); }
    QString addressCount() const { return countText(address_, kAddressLimit); }
    bool stepOneReady() const;
    bool stepTwoReady() const;
    bool stepReady() const;
    bool creating() const { return creating_; }
    bool locating() const { return locating_; }
    void setLocating(bool locating);
    // The current-location control filled the location: checks it and, when it is a point
    // and the area is still empty, fills the area the lookup names for it.
    Q_INVOKABLE void locationFilled();
    QCoro::Task<void> lookUpArea();
    bool canLeave() const;
    bool canGoBack() const;
    QString createText() const;
    QString problemText() const;

    // The length error, else the markup error, of a text trimmed with spaces collapsed.
    static QString plainTextError(const QString& text, int limit, const AppLocalizations& texts);
    // The first `limit` code points of a text (a character outside the basic plane is one).
    static QString cutToLimit(const QString& text, int limit);
    // The count of a limited field near its limit, "n/limit"; empty further from it.
    static QString countText(const QString& text, int limit);

    Q_INVOKABLE void next();
    // The back arrow and the Back key: nothing while creating; an earlier step, or on the
    // first step the state before this screen.
    Q_INVOKABLE void back();
    Q_INVOKABLE void create();
    QCoro::Task<void> createAsync();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void useDifferentNumber();

private:
    void goTo(int step);
    void edited();
    // A request that failed outright: not creating, and the general sentence.
    void actionFailed();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<AreaLookup> areaLookup_;
    int step_ = 0;
    QString name_, upi_, location_, area_, address_;
    bool visible_ = true;
    bool shareLowStock_ = true;
    bool creating_ = false;
    bool locating_ = false;
    // The location text as the device's position wrote it; the shop's location counts as
    // read from the device only while the text is still this one.
    QString locationFromDevice_;
    std::optional<CreateShopProblem> problem_;
    std::optional<qint64> retryAfter_;
};

}  // namespace tavelko
