/*
 * Drives the UPI page from showing the code to closing with a completed sale. Inputs and live
 * entries go through refresh, which updates the view and queues one mirror of the link to the
 * customer display. confirm asks the cashier, completes the sale against the amounts captured at
 * that moment, then shows it as paid and starts the closing timer. end is the shared exit for
 * page-stack requests and destruction; once it has run, ended_ stops further mirroring, confirming
 * and closing.
 */
#include "ui/checkout/upi_payment_page_model.h"

#include "core/async.h"
#include "data/repositories/refusals.h"
#include "domain/upi_intent.h"
#include "l10n/app_localizations.h"
#include "l10n/customer_phone_text.h"
#include "l10n/pos_text.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/billing_upi_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/shop_network_ports.h"
#include "providers/ui_container.h"
#include "ui/pos/pos_dialogs.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace tavelko {

namespace {
// How long the received view stays before the page closes with the sale.
constexpr qint64 kReceivedMillis = 2000;
}  // namespace

UpiPaymentPageModel::UpiPaymentPageModel(QObject* parent) : UpiPaymentPageModel(uiContainer(), parent) {}

UpiPaymentPageModel::UpiPaymentPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      sales_(container.readShared(saleRepositoryProvider)),
      display_(container.readShared(customerDisplayProvider)),
      timers_(container.readShared(timerServiceProvider)),
      pages_(container.readShared(pageStackProvider)),
      phones_(container.readShared(phoneHostControllerProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      settings_(watchLive(container, shopPaymentSettingsProvider)) {
    identitySub_ = identity_->subscribe([this](const auto&) { refresh(); });
    settingsSub_ = settings_->subscribe([this](const auto&) { refresh(); });
    // Phone sessions affect only whether a display is connected, not the link, so the view is told
    // without queuing a mirror.
    phonesConn_ = connect(phones_.get(), &PhoneHostController::stateChanged, this, [this] { Q_EMIT changed(); });
    // Back, or any other way the page stack ends the page, ends it here too.
    pagesConn_ = connect(pages_.get(), &PageStack::closeRequested, this, [this](int id) {
        // The signal carries the id of whichever page is closing, so other pages are filtered out,
        // and a negative id is ignored even if it matches.
        if (id == pageId_ && pageId_ >= 0) end();
    });
    // Queued here as well, so the code is mirrored even if no later setter or entry reports a
    // change.
    scheduleMirror();
}

UpiPaymentPageModel::~UpiPaymentPageModel() {
    // The connections go first so that no signal reaches the model during teardown. end then
    // clears the display if the page had not ended before.
    disconnect(phonesConn_);
    disconnect(pagesConn_);
    end();
}

std::optional<DeviceIdentity> UpiPaymentPageModel::identity() const { return identity_->get(); }

void UpiPaymentPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT pageIdChanged();
}

void UpiPaymentPageModel::setAsDialog(bool dialog) {
    if (dialog == asDialog_) return;
    asDialog_ = dialog;
    Q_EMIT changed();
    // The largest code side differs between dialog and page, so the size has to be read again too.
    Q_EMIT roomChanged();
}

void UpiPaymentPageModel::setDraftId(const QString& id) {
    if (id == draftId_) return;
    draftId_ = id;
    refresh();
}

void UpiPaymentPageModel::setNetPaise(qint64 paise) {
    if (paise == net_) return;
    net_ = paise;
    refresh();
}

QVariant UpiPaymentPageModel::cashPaiseValue() const { return cash_ ? QVariant(*cash_) : QVariant(); }

// An invalid, null or non-numeric value counts as no cash part, which means the whole bill is paid
// by UPI. A numeric 0 is kept as a cash part of 0 and is not the same as none.
void UpiPaymentPageModel::setCashPaiseValue(const QVariant& value) {
    std::optional<qint64> cash;
    if (value.isValid() && !value.isNull()) {
        bool ok = false;
        const qint64 v = value.toLongLong(&ok);
        if (ok) cash = v;
    }
    if (cash == cash_) return;
    cash_ = cash;
    refresh();
}

void UpiPaymentPageModel::setAvailableWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT roomChanged();
}

void UpiPaymentPageModel::setAvailableHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT roomChanged();
}

// For changes that can alter the link: the draft, the amounts, the identity or the settings.
// Changes of size or phase emit their own signals instead.
void UpiPaymentPageModel::refresh() {
    Q_EMIT changed();
    scheduleMirror();
}

UpiLinkOrReason UpiPaymentPageModel::linkOrReason() const {
    return upiLinkOrReason(identity(), settings_->value(), draftId_, upiPaise());
}

UpiPaymentPageModel::Phase UpiPaymentPageModel::phase() const {
    // The furthest step wins, so a completed sale is reported as received even while busy_ is
    // still set.
    if (sale_) return Phase::received;
    if (busy_) return Phase::busy;
    if (confirming_) return Phase::confirming;
    return Phase::waiting;
}

int UpiPaymentPageModel::qrSide() const {
    // A height of 0 or less is treated as unbounded, leaving the width and the upper limit to
    // decide.
    return upiQrSide(width_, height_ > 0 ? std::optional<double>(height_) : std::nullopt, asDialog_);
}

QString UpiPaymentPageModel::shopName() const {
    const auto& s = settings_->value();
    return s ? s->payeeName : QString();
}

QString UpiPaymentPageModel::amountText() const { return posRupees(upiPaise()); }

QString UpiPaymentPageModel::splitNote() const {
    if (!cash_) return {};
    return t().billingUpi().upSplitNote(posRupees(net_), posRupees(*cash_));
}

QString UpiPaymentPageModel::reasonText() const {
    const auto r = linkOrReason().reason;
    return r ? upiPageReasonText(*r, t()) : QString();
}

QString UpiPaymentPageModel::vpaLine() const {
    const auto& s = settings_->value();
    if (!s || !s->upiVpa) return {};
    // Shows the normalized form, or the stored text as it is when it cannot be normalized.
    return t().billingUpi().upVpaLine(normalizeVpa(*s->upiVpa).value_or(*s->upiVpa));
}

bool UpiPaymentPageModel::onDisplay() const {
    const auto& sessions = phones_->state().sessions;
    // A lost session does not count, even if its job was the display.
    return std::any_of(sessions.begin(), sessions.end(),
                       [](const PhoneSessionView& p) { return p.job == PhoneJob::display && !p.lost; });
}

QString UpiPaymentPageModel::confirmText() const { return t().billingUpi().upConfirm(posRupees(upiPaise())); }

QString UpiPaymentPageModel::problemText() const {
    // A refusal names its own cause, so it takes precedence over the general failure text.
    if (refusal_) return saleRefusalText(t(), *refusal_);
    if (failedOutright_) return t().billingState().posActionFailed();
    return {};
}

QString UpiPaymentPageModel::receivedLine() const {
    if (!sale_) return {};
    return sale_->billNumber + QStringLiteral(" · ") + posRupees(sale_->totals.totalPaise);
}

QString UpiPaymentPageModel::linkNotice() const {
    if (!sale_) return {};
    return billLinkNotice(sale_->customerPhone, t()).value_or(QString());
}

void UpiPaymentPageModel::scheduleMirror() {
    // Setting draft, net and cash in one go queues a single mirror, which then reads the final
    // values rather than a link made from half of them.
    if (mirrorQueued_ || ended_) return;
    mirrorQueued_ = true;
    // After the frame: every property the view sets at its start is in by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call so that a change made during mirror can queue another run.
            mirrorQueued_ = false;
            mirror();
        },
        Qt::QueuedConnection);
}

void UpiPaymentPageModel::mirror() {
    // Rechecked because the page may have ended or been paid since the call was queued; sending
    // the code now would replace the paid view.
    if (ended_ || sale_) return;
    const auto link = linkOrReason().link;
    // An unchanged link is not sent again, so repeated refreshes do not redraw the customer's
    // code.
    if (!link || link == shownLink_) return;
    shownLink_ = link;
    display_->showUpi(DisplayUpi{*link, upiPaise(), net_, cash_});
}

// Can be reached from the page stack and again from the destructor; the flag makes the second call
// do nothing.
void UpiPaymentPageModel::end() {
    if (ended_) return;
    ended_ = true;
    closeTimer_.cancel();
    // Without an application object there is no event loop to run the deferred clear.
    if (!QCoreApplication::instance()) return;
    // Right after the current work, whether or not this object is still there then.
    QTimer::singleShot(0, QCoreApplication::instance(), [display = display_] { display->clearUpi(); });
}

void UpiPaymentPageModel::goBack() {
    if (backBlocked() || ended_) return;
    pages_->close(pageId_);
}

void UpiPaymentPageModel::confirm() {
    if (!identity() || busy_ || confirming_ || sale_ || ended_) return;
    // Set before the coroutine starts, so a second tap while the question is open is turned away
    // above.
    confirming_ = true;
    Q_EMIT changed();
    // The guard pointer is needed because the page can be destroyed while the coroutine waits.
    launchGuarded(confirmAsync(), [self = QPointer<UpiPaymentPageModel>(this)] {
        if (self) self->failed();
    });
}

// Clears both flags because the exception can come from the question or from the sale. The phase
// returns to waiting and the cashier can try again.
void UpiPaymentPageModel::failed() {
    busy_ = false;
    confirming_ = false;
    failedOutright_ = true;
    Q_EMIT changed();
}

QCoro::Task<void> UpiPaymentPageModel::confirmAsync() {
    // What is needed after a wait is copied into locals: the model may be gone by then, and its
    // amounts may have changed since the cashier was asked.
    QPointer<UpiPaymentPageModel> self(this);
    Container& container = this->container();
    const QString draftId = draftId_;
    const qint64 net = net_;
    const std::optional<qint64> cash = cash_;
    const auto sales = sales_;
    const auto display = display_;
    std::optional<SplitParts> split;
    // With net 20000 and cash 5000, the UPI part is 15000.
    if (cash) split = SplitParts{*cash, net - *cash};

    bool yes = false;
    try {
        yes = co_await confirmCompleteBill(container, !cash.has_value(), net, split);
    } catch (...) {
        if (self) {
            // Leaves the confirming phase before rethrowing; the exception then reaches the
            // handler given in confirm, which reports the failure.
            self->confirming_ = false;
            Q_EMIT self->changed();
        }
        throw;
    }
    if (!self) co_return;
    confirming_ = false;
    Q_EMIT changed();
    // The page may have ended while the question was open, and a yes given after that must not
    // complete a sale.
    if (!yes || ended_ || busy_ || sale_) co_return;
    // Read again rather than kept from confirm, as the identity can change or go away while the
    // question is open.
    const auto id = identity();
    if (!id) co_return;
    busy_ = true;
    // Drops the previous attempt's problem so its text is gone while this one runs.
    refusal_.reset();
    failedOutright_ = false;
    Q_EMIT changed();

    // Exactly what the code was made for: a bill changed meanwhile is refused.
    const SaleExpectations expect{.expectedCashPaise = cash,
                                  .expectedNetPaise = net,
                                  .upiConfirmed = true,
                                  .expectedMethod = cash ? PaymentMethod::split : PaymentMethod::upiDirect};
    std::optional<CompletedSale> sale;
    std::optional<RefusalInfo> refusal;
    try {
        sale = co_await sales->completeSale(draftId, *id, expect);
    } catch (const SaleRefused& r) {
        refusal = r.info();
    }
    // Any other failure went up to the action's guard, which leaves the busy state.
    if (!self) co_return;
    // If the page ended during the sale, the display is left alone and no closing timer is
    // started.
    if (sale && !ended_) {
        sale_ = sale;
        display->showPaid(sale->totals.totalPaise);
        // Capturing this directly relies on end cancelling the timer, which the destructor also
        // goes through.
        closeTimer_ = timers_->singleShot(kReceivedMillis, [this] { closeWithSale(); });
    }
    if (refusal) refusal_ = refusal;
    // After a refusal this returns the page to waiting with the reason shown, and confirm can be
    // used again.
    busy_ = false;
    Q_EMIT changed();
}

void UpiPaymentPageModel::closeWithSale() {
    if (ended_ || !sale_) return;
    // The map carries the bill number, which tells the receiver that the page closed with a sale;
    // goBack closes without a result.
    pages_->close(pageId_, upiPageResult(*sale_));
}

}  // namespace tavelko
