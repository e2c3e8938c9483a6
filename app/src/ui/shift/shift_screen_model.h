#pragma once

#include "core/observable.h"
#include "data/db/tables/shift_tables.h"
#include "domain/device_identity.h"
#include "domain/refusal_code.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class PageStack;

// The counter's shift screen: start a shift with the cash in the drawer, close it blind with
// the cash and the UPI counted. The screen never learns what the shift's bills add up to.
class ShiftScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString openingText READ openingText NOTIFY changed)
    Q_PROPERTY(QString cashText READ cashText NOTIFY changed)
    Q_PROPERTY(QString upiText READ upiText NOTIFY changed)
    Q_PROPERTY(QString openingError READ openingError NOTIFY changed)
    Q_PROPERTY(QString cashError READ cashError NOTIFY changed)
    Q_PROPERTY(QString upiError READ upiError NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(bool canClose READ canClose NOTIFY changed)
    Q_PROPERTY(QString startedText READ startedText NOTIFY changed)
    Q_PROPERTY(bool hasLastClosed READ hasLastClosed NOTIFY changed)
    Q_PROPERTY(QString lastClosedTitle READ lastClosedTitle NOTIFY changed)
    Q_PROPERTY(QString lastClosedAmounts READ lastClosedAmounts NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    // NoShiftHere: this device takes no payment. Loading: the open shift is not read yet.
    enum class Mode { NoShiftHere, Loading, NoShift, ShiftOpen };
    Q_ENUM(Mode)

    explicit ShiftScreenModel(QObject* parent = nullptr);
    ShiftScreenModel(Container& container, QObject* parent = nullptr);
    ~ShiftScreenModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    Mode mode() const;
    bool busy() const { return busy_; }
    QString openingText() const { return opening_; }
    QString cashText() const { return cash_; }
    QString upiText() const { return upi_; }
    QString openingError() const { return fieldError(opening_); }
    QString cashError() const { return fieldError(cash_); }
    QString upiError() const { return fieldError(upi_); }
    bool canStart() const;
    bool canClose() const;
    QString startedText() const;
    bool hasLastClosed() const;
    QString lastClosedTitle() const;
    QString lastClosedAmounts() const;
    QString problemText() const;

    // Each edit keeps only what an amount may hold and clears the problem line.
    Q_INVOKABLE void editOpening(const QString& text);
    Q_INVOKABLE void editCash(const QString& text);
    Q_INVOKABLE void editUpi(const QString& text);
    // Opens a shift with the opening cash; nothing unless it can.
    Q_INVOKABLE void start();
    // Asks, then closes the open shift with the counted amounts; nothing unless it can.
    Q_INVOKABLE void close();

private:
    // Why the last attempt failed: a refusal, or a failure of this device.
    struct Problem {
        std::optional<RefusalInfo> refusal;
    };

    QString fieldError(const QString& text) const;
    std::optional<DeviceIdentity> collectingIdentity() const;
    void edit(QString& field, const QString& text);
    void setBusy(bool busy);
    bool shown(const QPointer<ShiftScreenModel>& self) const;
    // The end of a run: busy clears; a failed run says why while the screen is shown.
    void ended(std::optional<RefusalInfo> refusal, bool failed);
    QCoro::Task<void> startAsync(DeviceIdentity identity, qint64 openingPaise);
    QCoro::Task<void> closeAsync(DeviceIdentity identity, qint64 cashPaise, qint64 upiPaise);

    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::optional<db::CounterShiftRow>>> open_;
    std::shared_ptr<Live<std::optional<db::CounterShiftRow>>> lastClosed_;
    Subscription identitySub_, openSub_, lastClosedSub_;
    int pageId_ = -1;
    bool busy_ = false;
    // The close question is up: a second tap asks nothing more.
    bool asking_ = false;
    QString opening_, cash_, upi_;
    std::optional<Problem> problem_;
};

}  // namespace tavelko
