/*
 * Runs the paying half of a bill: it follows one stored draft, works out from live totals, payment
 * settings and device identity what may be shown or pressed, and finishes the bill in cash or by
 * UPI. Edits go one way round: a phone number or method is queued as a write to the draft, and the
 * stored row comes back through followDraft. The getters compute afresh from that shared state, so
 * a single changed() refreshes the view. Actions that wait run as coroutines under a guard, with
 * flags that turn away a second press. After each wait they check that the model still exists
 * before touching it.
 */
#include "ui/checkout/checkout_form_model.h"

#include "core/async.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/refusals.h"
#include "data/repositories/sale_repository.h"
#include "domain/customer_phone.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/customer_phone_text.h"
#include "l10n/pos_text.h"
#include "l10n/refusal_code_text.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/stock_short_text.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/refusals_texts.h"
#include "providers/checkout_providers.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/checkout/draft_watch.h"
#include "ui/pos/clear_bill.h"
#include "ui/pos/pos_dialogs.h"

#include <QPointer>
#include <QVariantMap>

namespace tavelko {

namespace {
// The methods the form lets the cashier choose.
bool offered(PaymentMethod method) {
    // There is no default branch, so a compiler that warns about unhandled enum values points here
    // when a method is added.
    switch (method) {
        case PaymentMethod::cash:
        case PaymentMethod::upiDirect:
        case PaymentMethod::split: return true;
        case PaymentMethod::upiGateway:
        case PaymentMethod::pending: return false;
    }
    return false;
}

// A blank stored number counts as none, so the comparisons with savedPhone_ see one form of "no
// number". A number that is not blank is returned as stored, untrimmed.
std::optional<QString> storedPhone(const std::optional<QString>& phone) {
    if (!phone || phone->trimmed().isEmpty()) return std::nullopt;
    return phone;
}
}  // namespace

QString percentLabelText(qint64 basisPoints) {
    QString t = formatDecimal(basisPoints, 2);
    // Zeros are chopped only after a decimal point, otherwise "10" would become "1". 1250 goes
    // from "12.50" to "12.5"; for 1000, "10.00" loses both zeros and then the bare point, leaving
    // "10".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
}

CheckoutFormModel::CheckoutFormModel(QObject* parent) : CheckoutFormModel(uiContainer(), parent) {}

// Members are initialised in the order the header declares them. messages_ must stay declared
// before writes_, because the failure callback copies it while writes_ is being built.
CheckoutFormModel::CheckoutFormModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      drafts_(container.readShared(draftBillRepositoryProvider)),
      sales_(container.readShared(saleRepositoryProvider)),
      messages_(container.readShared(posMessagesProvider)),
      display_(container.readShared(customerDisplayProvider)),
      upiPage_(container.readShared(upiPaymentPagePortProvider)),
      upiSettings_(container.readShared(upiSettingsSheetPortProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      totals_(watchLive(container, billTotalsProvider)),
      settings_(watchLive(container, shopPaymentSettingsProvider)),
      // A failed write leaves a completion that is running alone: only the message.
      writes_([self = QPointer<CheckoutFormModel>(this), messages = messages_] {
          // A queued write can fail after the form is gone, so the callback holds its own messages
          // pointer and falls back to English texts when there is no model left to ask for the
          // language.
          messages->say(self ? self->t().billingState().posActionFailed()
                             : englishTexts().billingState().posActionFailed());
      }) {
    // The delivered values are ignored in these three subscriptions: the getters read the sources
    // again when the view asks.
    identitySub_ = identity_->subscribe([this](const auto&) { Q_EMIT changed(); });
    totalsSub_ = totals_->subscribe([this](const auto&) { Q_EMIT changed(); });
    settingsSub_ = settings_->subscribe([this](const auto&) { Q_EMIT changed(); });
}

CheckoutFormModel::~CheckoutFormModel() = default;

std::optional<DeviceIdentity> CheckoutFormModel::identity() const { return identity_->get(); }

// With an unreadable discount the figures are rebuilt: a subtotal of 50000 with 5000 stored as
// discount gives discount 0 and total 50000. The stored error is dropped too, so canComplete must
// test discountValid_ by itself.
BillTotals CheckoutFormModel::totals() const {
    const BillTotals stored = totals_->valueOr(BillTotals{});
    // A discount field that does not read stores nothing; the bill then shows without any
    // discount rather than with the last one stored, which the field no longer says.
    if (!discountValid_) return BillTotals{stored.subtotalPaise, 0, stored.subtotalPaise, std::nullopt};
    return stored;
}

ShopPaymentSettings CheckoutFormModel::settings() const { return settings_->valueOr(ShopPaymentSettings{}); }

// A device without an identity is not an owner.
bool CheckoutFormModel::owner() const {
    const auto id = identity();
    return id && id->role == QLatin1String("OWNER");
}

// The old row and started_ are cleared before the new watch begins, so a row delivered during
// watchDraft is kept, and the first row of the new draft fills the phone field unconditionally.
void CheckoutFormModel::setDraftId(const QString& id) {
    if (id == draftId_) return;
    draftId_ = id;
    draft_.reset();
    started_ = false;
    // The pointer is typed void, but the deleter kept by make_shared still destroys the
    // DraftWatch, which ends the hold on the previous draft.
    draftWatch_.reset();
    if (!id.isEmpty()) {
        draftWatch_ = std::make_shared<DraftWatch>(
            watchDraft(container(), id, [this](const std::optional<db::DraftBill>& d) { followDraft(d); }));
    }
    Q_EMIT draftIdChanged();
    Q_EMIT changed();
}

void CheckoutFormModel::setDiscountValid(bool valid) {
    if (valid == discountValid_) return;
    discountValid_ = valid;
    Q_EMIT changed();
}

// While this is true followDraft leaves the phone field alone. Losing focus does not itself fetch
// a number stored meanwhile; the next draft update brings it in.
void CheckoutFormModel::setPhoneFocused(bool focused) {
    if (focused == phoneFocused_) return;
    phoneFocused_ = focused;
    Q_EMIT phoneFocusedChanged();
}

void CheckoutFormModel::setUpiAsDialog(bool dialog) {
    if (dialog == upiAsDialog_) return;
    upiAsDialog_ = dialog;
    Q_EMIT upiAsDialogChanged();
}

void CheckoutFormModel::followDraft(const std::optional<db::DraftBill>& draft) {
    draft_ = draft;
    // When the draft is gone the phone text stays as it is, while draft_ is already empty, so the
    // method falls back to cash.
    if (draft) {
        const auto phone = storedPhone(draft->customerPhone);
        // The first row fills the field whatever the focus. Later rows count only when they differ
        // from savedPhone_, which editPhone sets before writing, so the form's own write coming
        // back does not rewrite the field.
        if (!started_) {
            started_ = true;
            savedPhone_ = phone;
            phone_ = phone.value_or(QString());
        } else if (!phoneFocused_ && phone != savedPhone_) {
            // Stored from elsewhere: show it, but never over what is being typed.
            savedPhone_ = phone;
            phone_ = phone.value_or(QString());
        }
    }
    Q_EMIT changed();
}

QString CheckoutFormModel::phoneError() const { return customerPhoneError(phone_, t()).value_or(QString()); }

QStringList CheckoutFormModel::possiblePhoneErrors() const {
    // Any text that is not a number gives the field's one sentence.
    return {customerPhoneError(QStringLiteral("0"), t()).value_or(QString())};
}

// Empty text means this device may complete sales, and other getters use it as that test. Identity
// is checked first because the second check dereferences it.
QString CheckoutFormModel::blockingText() const {
    const auto id = identity();
    if (!id) return t().billingCheckout().coNotSetUp();
    if (!id->canCompleteSale()) return refusalCodeText(RefusalCode::sendsToCounter, t());
    return {};
}

// This holds for cash and UPI alike; canShowQr adds its own conditions on top. An open
// confirmation is not counted here, since complete() itself ignores a second press.
bool CheckoutFormModel::canComplete() const {
    return blockingText().isEmpty() && !totals().error && discountValid_ && phoneError().isEmpty() && !busy_;
}

// No draft, no stored method and a wire text that does not parse all end as cash.
PaymentMethod CheckoutFormModel::shownMethod() const {
    const auto stored =
        draft_ && draft_->paymentMethod ? fromWire<PaymentMethod>(*draft_->paymentMethod) : std::nullopt;
    if (!stored) return PaymentMethod::cash;
    switch (*stored) {
        case PaymentMethod::upiDirect:
        case PaymentMethod::split: return *stored;
        // Methods the form does not offer show as cash.
        case PaymentMethod::cash:
        case PaymentMethod::upiGateway:
        case PaymentMethod::pending: return PaymentMethod::cash;
    }
    return PaymentMethod::cash;
}

bool CheckoutFormModel::split() const { return shownMethod() == PaymentMethod::split; }

bool CheckoutFormModel::upiInvolved() const { return shownMethod() != PaymentMethod::cash; }

QString CheckoutFormModel::selectedMethod() const { return wireName(shownMethod()); }

// Each value is a wire name that chooseMethod can parse back, so a new segment must also be
// accepted by offered().
QVariantList CheckoutFormModel::methodSegments() const {
    auto seg = [](PaymentMethod value, const QString& label) {
        return QVariantMap{{QStringLiteral("value"), wireName(value)}, {QStringLiteral("label"), label}};
    };
    return {seg(PaymentMethod::cash, t().billingCheckout().coCash()),
            seg(PaymentMethod::upiDirect, t().billingCheckout().coUpi()),
            seg(PaymentMethod::split, t().billingCheckout().coSplit())};
}

// The total comes from totals(), so while the discount does not read, the split is measured
// against the full subtotal.
SplitResult CheckoutFormModel::splitResult() const {
    return computeSplit(draft_ ? draft_->cashPartPaise : std::nullopt, totals().totalPaise);
}

QString CheckoutFormModel::upiNote() const {
    // A blocked device or a totals error has its own text, so no UPI note is added to it.
    if (!upiInvolved() || !blockingText().isEmpty() || totals().error) return {};
    const bool ready = settings().isReadyForUpi();
    const qint64 total = totals().totalPaise;
    // The limit applies to a total paid wholly by UPI: exactly kUpiLimitPaise gives no note, one
    // paisa more gives the limit text. A split gets no note here, whatever its total.
    if (ready && total > 0) return split() || total <= kUpiLimitPaise ? QString() : t().refusals().rfUpiLimit();
    if (ready) return t().billingCheckout().coNothingToPay();
    return owner() ? t().billingCheckout().coSetUpiToTake() : t().billingCheckout().coAskOwnerUpi();
}

// The limit check mirrors upiNote for a plain UPI bill. A split depends instead on computeSplit
// having returned parts.
bool CheckoutFormModel::canShowQr() const {
    const qint64 total = totals().totalPaise;
    if (!canComplete() || !upiInvolved() || !settings().isReadyForUpi() || total < 1) return false;
    return split() ? splitResult().parts.has_value() : total <= kUpiLimitPaise;
}

QString CheckoutFormModel::percentLabel() const {
    if (!discountValid_) return {};
    const auto type = draft_ && draft_->discountType ? fromWire<DiscountType>(*draft_->discountType) : std::nullopt;
    // An empty optional never equals percent, so a missing draft or type returns here, and the
    // draft is dereferenced only once it is known to exist.
    if (type != DiscountType::percent || draft_->discountValue <= 0) return {};
    return percentLabelText(draft_->discountValue);
}

QString CheckoutFormModel::discountLabel() const {
    const QString pct = percentLabel();
    return pct.isEmpty() ? t().billingCheckout().coDiscount() : t().billingCheckout().coDiscountPercent(pct);
}

QString CheckoutFormModel::totalsError() const {
    const auto e = totals().error;
    return e ? refusalCodeText(*e, t()) : QString();
}

QString CheckoutFormModel::totalText() const { return posRupees(totals().totalPaise); }

QString CheckoutFormModel::finishLabel() const {
    if (!upiInvolved()) return t().billingCheckout().coCompleteSale(posRupees(totals().totalPaise));
    qint64 upi = totals().totalPaise;
    if (split()) {
        const auto parts = splitResult().parts;
        // When the cash part does not fit, the label shows zero; canShowQr is false in that case,
        // so the button is inactive.
        upi = parts ? parts->upi : 0;
    }
    return t().billingCheckout().coShowUpiQr(posRupees(upi));
}

bool CheckoutFormModel::setUpiIdShown() const { return upiInvolved() && owner() && !settings().isReadyForUpi(); }

// For cash upiNote is empty, so the help shows whenever the device is not blocked.
bool CheckoutFormModel::payHelpShown() const { return blockingText().isEmpty() && !split() && upiNote().isEmpty(); }

// Shared failure path for completing, opening the QR page and clearing. A flag left set would make
// the matching action return at once on every later press, so all three are released before the
// message.
void CheckoutFormModel::failed() {
    busy_ = false;
    confirming_ = false;
    openingQr_ = false;
    Q_EMIT changed();
    messages_->say(t().billingState().posActionFailed());
}

void CheckoutFormModel::editPhone(const QString& text) {
    if (text == phone_) return;
    phone_ = text;
    // Sent before the checks below, so the error sentence follows the typing even when nothing is
    // stored.
    Q_EMIT changed();
    // A number of the wrong form stays in the field with its sentence; the draft keeps
    // the last good one, and the sale cannot be completed until it reads.
    if (draftId_.isEmpty() || customerPhoneError(text, englishTexts())) return;
    // Only the stored value is trimmed; the field keeps what was typed. Adding a trailing space
    // therefore gives the same value and no new write.
    const QString trimmed = text.trimmed();
    const std::optional<QString> value = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    if (value == savedPhone_) return;
    savedPhone_ = value;
    // The draft id is captured by value, so a write still waiting in the queue goes to the draft
    // it was typed for even if the form has moved to another.
    writes_.push([drafts = drafts_, id = draftId_, value] { return drafts->setCustomerPhone(id, value); });
}

// The choice is not kept locally: selectedMethod changes only when the updated row comes back
// through the draft watch.
void CheckoutFormModel::chooseMethod(const QString& text) {
    if (busy_ || draftId_.isEmpty()) return;
    const auto method = fromWire<PaymentMethod>(text);
    if (!method || !offered(*method) || *method == shownMethod()) return;
    writes_.push([drafts = drafts_, id = draftId_, m = *method] { return drafts->setPaymentMethod(id, m); });
}

void CheckoutFormModel::finish() {
    if (upiInvolved()) {
        showQr();
    } else {
        complete();
    }
}

// confirming_ is set before the coroutine starts, so a second press while the dialog is open finds
// it set and returns.
void CheckoutFormModel::complete() {
    if (!identity() || busy_ || confirming_ || draftId_.isEmpty()) return;
    confirming_ = true;
    Q_EMIT changed();
    launchGuarded(completeAsync(), [self = QPointer<CheckoutFormModel>(this)] {
        if (self) self->failed();
    });
}

// What is needed after a wait is copied into locals first, because the model can be destroyed
// while the dialog or the sale is pending. The total read here is both the one confirmed and the
// one the sale must match.
QCoro::Task<void> CheckoutFormModel::completeAsync() {
    QPointer<CheckoutFormModel> self(this);
    Container& container = this->container();
    const QString draftId = draftId_;
    const qint64 total = totals().totalPaise;
    const auto messages = messages_;
    const auto sales = sales_;
    const auto display = display_;
    const AppLanguage language = t().language();
    bool yes = false;
    try {
        yes = co_await confirmCompleteBill(container, false, total);
    } catch (...) {
        // Only the confirming flag is undone here; rethrowing lets the guard in complete() report
        // the failure.
        if (self) {
            self->confirming_ = false;
            Q_EMIT self->changed();
        }
        throw;
    }
    if (!self) co_return;
    confirming_ = false;
    Q_EMIT changed();
    // State is tested again after the dialog, and the identity is read afresh, since either may
    // have changed while it was open.
    if (!yes || busy_) co_return;
    const auto id = identity();
    if (!id) co_return;
    busy_ = true;
    Q_EMIT changed();

    std::optional<CompletedSale> sale;
    std::optional<RefusalInfo> refusal;
    try {
        // Exactly the bill the dialog showed: a change still being written, or made
        // elsewhere meanwhile, is refused rather than sold.
        const SaleExpectations expect{.expectedNetPaise = total, .expectedMethod = PaymentMethod::cash};
        sale = co_await sales->completeSale(draftId, *id, expect);
    } catch (const SaleRefused& r) {
        refusal = r.info();
    }
    // Whatever else failed went up to the action's guard, which leaves the busy state.
    const AppLocalizations& l10n = self ? self->t() : lookupAppLocalizations(language);
    if (refusal) {
        // A refusal is reported even when the form has gone, in the language noted at the start.
        messages->say(saleRefusalText(l10n, *refusal));
    } else if (sale && self) {
        QString message = l10n.billingCheckout().coSaleComplete(sale->billNumber, posRupees(sale->totals.totalPaise));
        if (const auto notice = billLinkNotice(sale->customerPhone, l10n)) message += QStringLiteral(" · ") + *notice;
        display->showPaid(sale->totals.totalPaise);
        // A receiver of finished() may destroy this model, so the message is built beforehand, the
        // local messages pointer is used afterwards, and self is tested again before the busy flag
        // is released.
        Q_EMIT finished();
        messages->say(message);
    }
    if (self) {
        self->busy_ = false;
        Q_EMIT self->changed();
    }
}

void CheckoutFormModel::showQr() {
    if (busy_ || openingQr_ || !canShowQr()) return;
    const qint64 total = totals().totalPaise;
    // Left empty when the whole bill is paid by UPI; a split sets the cash part.
    std::optional<qint64> cash;
    if (split()) {
        const auto parts = splitResult().parts;
        if (!parts) return;
        cash = parts->cash;
    }
    openingQr_ = true;
    launchGuarded(showQrAsync(total, cash), [self = QPointer<CheckoutFormModel>(this)] {
        if (self) self->failed();
    });
}

// Total and cash are passed by value, so the coroutine keeps the figures from the moment of the
// press across its waits.
QCoro::Task<void> CheckoutFormModel::showQrAsync(qint64 total, std::optional<qint64> cash) {
    QPointer<CheckoutFormModel> self(this);
    const QString draftId = draftId_;
    const auto messages = messages_;
    const auto upiPage = upiPage_;
    const bool asDialog = upiAsDialog_;
    const auto shorts = co_await drafts_->shortLines(draftId);
    if (!self) co_return;
    // Short stock stops the flow before the payment page opens, so no code is shown for a bill
    // with lines that are short.
    if (!shorts.empty()) {
        openingQr_ = false;
        messages->say(stockRefusalText(shorts, t()));
        co_return;
    }
    const bool completed = co_await upiPage->open(draftId, total, cash, asDialog);
    if (!self) co_return;
    openingQr_ = false;
    // A false answer leaves the bill open and only frees the button for another try.
    if (completed) Q_EMIT finished();
}

void CheckoutFormModel::clearBill() {
    // A bill cannot be cleared while its sale is being completed.
    if (busy_ || draftId_.isEmpty()) return;
    launchGuarded(confirmClearBill(container(), draftId_, false), [self = QPointer<CheckoutFormModel>(this)] {
        if (self) self->failed();
    });
}

void CheckoutFormModel::openUpiSettings() {
    if (!setUpiIdShown() || openingSettings_) return;
    openingSettings_ = true;
    launchGuarded(openUpiSettingsAsync(), [self = QPointer<CheckoutFormModel>(this)] {
        // A failure here frees only this action's flag; the flags of a running sale are not
        // touched.
        if (self) self->openingSettings_ = false;
    });
}

QCoro::Task<void> CheckoutFormModel::openUpiSettingsAsync() {
    QPointer<CheckoutFormModel> self(this);
    const auto port = upiSettings_;
    // A save shows through shopPaymentSettingsProvider; the answer itself changes nothing here.
    co_await port->open();
    if (self) openingSettings_ = false;
}

}  // namespace tavelko
