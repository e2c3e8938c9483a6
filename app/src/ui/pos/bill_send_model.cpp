#include "ui/pos/bill_send_model.h"

#include "core/async.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/refusals.h"
#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/sale_refusal_text.h"
#include "providers/feature_ports.h"
#include "providers/live_entry.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/bill_actions.h"
#include "ui/pos/clear_bill.h"

namespace tavelko {

BillSendModel::BillSendModel(QObject* parent) : BillSendModel(uiContainer(), parent) {}

BillSendModel::BillSendModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    totalsLive_ = watchLive(container, billTotalsProvider);
    QPointer<BillSendModel> self(this);
    totalsWatch_ = totalsLive_->subscribe([self](const std::optional<BillTotals>& totals) {
        if (!self) return;
        self->totals_ = totals.value_or(BillTotals{});
        Q_EMIT self->changed();
    });
    totals_ = totalsLive_->valueOr(BillTotals{});
}

BillSendModel::~BillSendModel() = default;

void BillSendModel::setDraftId(const QString& id) {
    if (draftId_ == id) return;
    draftId_ = id;
    Q_EMIT changed();
}

QString BillSendModel::subtotalText() const { return posRupees(totals_.subtotalPaise); }

void BillSendModel::send() {
    if (!canSend() || draftId_.isEmpty()) return;
    launchBillAction(container(), sendAsync());
}

void BillSendModel::clear() {
    if (busy_ || draftId_.isEmpty()) return;
    launchBillAction(container(), confirmClearBill(container(), draftId_, true));
}

QCoro::Task<void> BillSendModel::sendAsync() {
    const std::optional<DeviceIdentity> identity = container().read(deviceIdentityProvider).get();
    if (!identity || busy_) co_return;
    busy_ = true;
    Q_EMIT changed();

    // Everything the answer needs is taken now: the form may be gone when it comes.
    QPointer<BillSendModel> self(this);
    auto handovers = container().readShared(handoverRepositoryProvider);
    auto messages = container().readShared(posMessagesProvider);
    QPointer<AppLocalizations> texts = this->texts();
    const QString draftId = draftId_;

    // Clears the flag however the send ends, if the form is still there.
    const ClearOnExit clearBusy(self, [](BillSendModel& form) {
        if (!form.busy_) return;
        form.busy_ = false;
        Q_EMIT form.changed();
    });

    std::optional<HandoverRefused> refused;
    std::optional<db::HandoverCartRow> cart;
    try {
        cart = co_await handovers->sendCart(draftId, *identity);
    } catch (const HandoverRefused& e) {
        refused = e;
    }
    if (refused) {
        messages->say(saleRefusalText(texts ? *texts : englishTexts(), refused->info()));
        co_return;
    }
    if (!self) co_return;
    Q_EMIT self->finished();
    if (self) self->showTokenDialog(cart->billId);
}

void BillSendModel::showTokenDialog(const QString& billId) {
    // The dialog outlives the form: the drawer collapses as it opens.
    launchDetached([](std::shared_ptr<ShiftScreens> screens, QString id) -> QCoro::Task<void> {
        co_await screens->showTokenDialog(std::move(id));
    }(container().readShared(shiftScreensProvider), billId));
}

}  // namespace tavelko
