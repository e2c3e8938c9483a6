#pragma once

#include "core/observable.h"
#include "core/timer_service.h"
#include "data/repositories/sale_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"
#include "domain/refusal_code.h"
#include "providers/live_entry.h"
#include "ui/checkout/upi_payment_page.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class CustomerDisplayController;
class PageStack;
class PhoneHostController;

// The UPI payment page: the bill's UPI amount as a QR code of its payment link, mirrored on
// the customer display; once the cashier confirms that the money arrived, completes the
// sale for exactly the amounts the code was made for, shows it received for two seconds
// and closes with the sale.
class UpiPaymentPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The page's id in the page stack, so the page can close itself and learn that it ended.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY pageIdChanged)
    Q_PROPERTY(bool asDialog READ asDialog WRITE setAsDialog NOTIFY changed)
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY changed)
    Q_PROPERTY(qint64 netPaise READ netPaise WRITE setNetPaise NOTIFY changed)
    // The cash part of a split payment; undefined (or null) without one.
    Q_PROPERTY(QVariant cashPaise READ cashPaiseValue WRITE setCashPaiseValue NOTIFY changed)
    // The room the content gets; a height of 0 or less is unbounded.
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY roomChanged)
    Q_PROPERTY(qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY roomChanged)

    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool received READ received NOTIFY changed)
    Q_PROPERTY(bool backBlocked READ backBlocked NOTIFY changed)
    Q_PROPERTY(int qrSide READ qrSide NOTIFY roomChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString splitNote READ splitNote NOTIFY changed)
    Q_PROPERTY(QString link READ link NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed)
    Q_PROPERTY(QString vpaLine READ vpaLine NOTIFY changed)
    Q_PROPERTY(bool onDisplay READ onDisplay NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(QString receivedLine READ receivedLine NOTIFY changed)
    Q_PROPERTY(QString linkNotice READ linkNotice NOTIFY changed)

public:
    // Waiting (code or reason shown) → confirming (dialog open) → busy (sale being written)
    // → received (two seconds, then closed).
    enum class Phase { waiting, confirming, busy, received };
    Q_ENUM(Phase)

    explicit UpiPaymentPageModel(QObject* parent = nullptr);
    UpiPaymentPageModel(Container& container, QObject* parent = nullptr);
    ~UpiPaymentPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    bool asDialog() const { return asDialog_; }
    void setAsDialog(bool dialog);
    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    qint64 netPaise() const { return net_; }
    void setNetPaise(qint64 paise);
    std::optional<qint64> cashPaise() const { return cash_; }
    QVariant cashPaiseValue() const;
    void setCashPaiseValue(const QVariant& value);
    qreal availableWidth() const { return width_; }
    void setAvailableWidth(qreal w);
    qreal availableHeight() const { return height_; }
    void setAvailableHeight(qreal h);

    // The net total less the cash part.
    qint64 upiPaise() const { return net_ - cash_.value_or(0); }
    UpiLinkOrReason linkOrReason() const;
    Phase phase() const;
    bool busy() const { return busy_; }
    bool confirming() const { return confirming_; }
    bool received() const { return sale_.has_value(); }
    const std::optional<CompletedSale>& sale() const { return sale_; }
    bool backBlocked() const { return busy_ || sale_.has_value(); }
    int qrSide() const;
    QString shopName() const;
    QString amountText() const;
    QString splitNote() const;
    QString link() const { return linkOrReason().link.value_or(QString()); }
    bool hasLink() const { return linkOrReason().link.has_value(); }
    QString reasonText() const;
    QString vpaLine() const;
    bool onDisplay() const;
    QString confirmText() const;
    bool canConfirm() const { return hasLink() && !busy_ && !sale_; }
    bool canGoBack() const { return !busy_ && !sale_; }
    QString problemText() const;
    QString receivedLine() const;
    QString linkNotice() const;

    // "I received … on UPI".
    Q_INVOKABLE void confirm();
    // "Go back": closes without a result unless a sale is being written or done.
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void pageIdChanged();
    // The room the content gets, or the form, changed: the code's side follows.
    void roomChanged();

private:
    std::optional<DeviceIdentity> identity() const;
    void refresh();
    void scheduleMirror();
    void mirror();
    void end();
    void failed();
    void closeWithSale();
    QCoro::Task<void> confirmAsync();

    std::shared_ptr<SaleRepository> sales_;
    std::shared_ptr<CustomerDisplayController> display_;
    std::shared_ptr<TimerService> timers_;
    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<PhoneHostController> phones_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<ShopPaymentSettings>> settings_;
    Subscription identitySub_;
    Subscription settingsSub_;
    QMetaObject::Connection phonesConn_;
    QMetaObject::Connection pagesConn_;

    int pageId_ = -1;
    bool asDialog_ = false;
    QString draftId_;
    qint64 net_ = 0;
    std::optional<qint64> cash_;
    qreal width_ = 0;
    qreal height_ = 0;

    bool busy_ = false;
    bool confirming_ = false;
    bool ended_ = false;
    bool mirrorQueued_ = false;
    std::optional<CompletedSale> sale_;
    std::optional<RefusalInfo> refusal_;
    // A failure that is not a refusal; shown in the refusal's place until the next attempt.
    bool failedOutright_ = false;
    std::optional<QString> shownLink_;
    TimerHandle closeTimer_;
};

}  // namespace tavelko
