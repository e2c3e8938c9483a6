#pragma once

#include "core/observable.h"
#include "data/db/tables/draft_bill_tables.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/bill_math.h"
#include "domain/device_identity.h"
#include "domain/discount_type.h"
#include "domain/payment_method.h"
#include "domain/split_bill.h"
#include "providers/live_entry.h"
#include "ui/checkout/draft_write_queue.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class CustomerDisplayController;
class DraftBillRepository;
class PosMessages;
class SaleRepository;
class UpiPaymentPagePort;
class UpiSettingsSheetPort;

// The lower half of the bill on a device that takes payment: the customer's number, the
// figures, the choice of Cash, UPI or Split and the one finish button. Completes a cash
// sale after the cashier confirms, or opens the UPI page.
class CheckoutFormModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY draftIdChanged)
    // Set by the discount editor: what is typed there reads.
    Q_PROPERTY(bool discountValid READ discountValid WRITE setDiscountValid NOTIFY changed)
    Q_PROPERTY(bool phoneFocused READ phoneFocused WRITE setPhoneFocused NOTIFY phoneFocusedChanged)
    // The UPI page opens as a dialog (the wide layout) rather than a full page.
    Q_PROPERTY(bool upiAsDialog READ upiAsDialog WRITE setUpiAsDialog NOTIFY upiAsDialogChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
    // The sentence the phone field can show, in the user's language (the view keeps its room).
    Q_PROPERTY(QStringList possiblePhoneErrors READ possiblePhoneErrors NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString blockingText READ blockingText NOTIFY changed)
    Q_PROPERTY(bool canComplete READ canComplete NOTIFY changed)
    Q_PROPERTY(bool split READ split NOTIFY changed)
    Q_PROPERTY(bool upiInvolved READ upiInvolved NOTIFY changed)
    Q_PROPERTY(QString selectedMethod READ selectedMethod NOTIFY changed)
    Q_PROPERTY(QVariantList methodSegments READ methodSegments NOTIFY changed)
    Q_PROPERTY(QString upiNote READ upiNote NOTIFY changed)
    Q_PROPERTY(bool canShowQr READ canShowQr NOTIFY changed)
    Q_PROPERTY(qint64 subtotalPaise READ subtotalPaise NOTIFY changed)
    Q_PROPERTY(qint64 discountPaise READ discountPaise NOTIFY changed)
    Q_PROPERTY(qint64 totalPaise READ totalPaise NOTIFY changed)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY changed)
    // The discount row: a discount applies, or the field holds one that does not read (then
    // it shows none applied, and the row does not vanish under the cashier's typing).
    Q_PROPERTY(bool discountRowShown READ discountRowShown NOTIFY changed)
    Q_PROPERTY(QString totalsError READ totalsError NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString finishLabel READ finishLabel NOTIFY changed)
    Q_PROPERTY(bool finishActive READ finishActive NOTIFY changed)
    Q_PROPERTY(bool setUpiIdShown READ setUpiIdShown NOTIFY changed)
    Q_PROPERTY(bool payHelpShown READ payHelpShown NOTIFY changed)

public:
    explicit CheckoutFormModel(QObject* parent = nullptr);
    CheckoutFormModel(Container& container, QObject* parent = nullptr);
    ~CheckoutFormModel() override;

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    bool discountValid() const { return discountValid_; }
    void setDiscountValid(bool valid);
    bool phoneFocused() const { return phoneFocused_; }
    void setPhoneFocused(bool focused);
    bool upiAsDialog() const { return upiAsDialog_; }
    void setUpiAsDialog(bool dialog);
    QString phone() const { return phone_; }
    QString phoneError() const;
    QStringList possiblePhoneErrors() const;
    bool busy() const { return busy_; }
    bool confirming() const { return confirming_; }

    QString blockingText() const;
    bool canComplete() const;
    bool split() const;
    bool upiInvolved() const;
    QString selectedMethod() const;
    QVariantList methodSegments() const;
    QString upiNote() const;
    bool canShowQr() const;
    qint64 subtotalPaise() const { return totals().subtotalPaise; }
    qint64 discountPaise() const { return totals().discountPaise; }
    qint64 totalPaise() const { return totals().totalPaise; }
    // "12.5" for 1250 basis points; empty unless the draft's discount is a percentage.
    QString percentLabel() const;
    QString discountLabel() const;
    bool discountRowShown() const { return discountPaise() > 0 || !discountValid_; }
    QString totalsError() const;
    QString totalText() const;
    QString finishLabel() const;
    bool finishActive() const { return upiInvolved() ? canShowQr() : canComplete(); }
    bool setUpiIdShown() const;
    bool payHelpShown() const;
    // The split of the draft's cash part and the total; parts missing when it does not fit.
    SplitResult splitResult() const;

    // The phone field changed; a number of the wrong form is not stored.
    Q_INVOKABLE void editPhone(const QString& text);
    // A method by its wire text; texts the form does not offer are ignored.
    Q_INVOKABLE void chooseMethod(const QString& text);
    // The finish button: completes a cash sale or opens the UPI page.
    Q_INVOKABLE void finish();
    Q_INVOKABLE void complete();
    Q_INVOKABLE void showQr();
    Q_INVOKABLE void clearBill();
    Q_INVOKABLE void openUpiSettings();

    void followDraft(const std::optional<db::DraftBill>& draft);

Q_SIGNALS:
    void draftIdChanged();
    void phoneFocusedChanged();
    void upiAsDialogChanged();
    // The bill was finished (a completed sale).
    void finished();

private:
    std::optional<DeviceIdentity> identity() const;
    BillTotals totals() const;
    ShopPaymentSettings settings() const;
    bool owner() const;
    // The draft's method as the form shows it: cash, UPI or split.
    PaymentMethod shownMethod() const;
    void failed();
    QCoro::Task<void> completeAsync();
    QCoro::Task<void> showQrAsync(qint64 total, std::optional<qint64> cash);
    QCoro::Task<void> openUpiSettingsAsync();

    std::shared_ptr<DraftBillRepository> drafts_;
    std::shared_ptr<SaleRepository> sales_;
    std::shared_ptr<PosMessages> messages_;
    std::shared_ptr<CustomerDisplayController> display_;
    std::shared_ptr<UpiPaymentPagePort> upiPage_;
    std::shared_ptr<UpiSettingsSheetPort> upiSettings_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<BillTotals>> totals_;
    std::shared_ptr<Live<ShopPaymentSettings>> settings_;
    std::shared_ptr<void> draftWatch_;
    Subscription identitySub_;
    Subscription totalsSub_;
    Subscription settingsSub_;
    DraftWriteQueue writes_;

    QString draftId_;
    std::optional<db::DraftBill> draft_;
    bool discountValid_ = true;
    bool phoneFocused_ = false;
    bool upiAsDialog_ = false;
    QString phone_;
    // The number this form last stored or took from the draft.
    std::optional<QString> savedPhone_;
    bool started_ = false;
    bool busy_ = false;
    bool confirming_ = false;
    bool openingQr_ = false;
    bool openingSettings_ = false;
};

// A percentage in basis points with its fractional zeros dropped: 1250 -> "12.5".
QString percentLabelText(qint64 basisPoints);

}  // namespace tavelko
