#include "ui/handover/handover_inbox_model.h"

#include "core/async.h"
#include "data/repositories/incoming_handover_repository.h"
#include "data/repositories/refusals.h"
#include "l10n/app_localizations.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QVariantMap>

#include <algorithm>

namespace tavelko {

QHash<int, QByteArray> CartCardListModel::roleNames() const {
    return {{BillIdRole, "billId"},
            {TokenLabelRole, "tokenLabel"},
            {FromTextRole, "fromText"},
            {GrossTextRole, "grossText"},
            {ClaimedTextRole, "claimedText"},
            {LinesRole, "lines"},
            {BusyRole, "busy"}};
}

QVariant CartCardListModel::roleData(const CartCardRow& row, int role) const {
    switch (role) {
        case BillIdRole: return row.billId;
        case TokenLabelRole: return row.tokenLabel;
        case FromTextRole: return row.fromText;
        case GrossTextRole: return row.grossText;
        case ClaimedTextRole: return row.claimedText;
        case LinesRole: return row.lines;
        case BusyRole: return row.busy;
        default: return {};
    }
}

HandoverInboxModel::HandoverInboxModel(QObject* parent) : HandoverInboxModel(uiContainer(), parent) {}

HandoverInboxModel::HandoverInboxModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      pages_(container.readShared(pageStackProvider)),
      live_(watchLive(container, waitingCartsProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      carts_(new CartCardListModel(this)) {
    QPointer<HandoverInboxModel> self(this);
    watch_ = live_->subscribe([self](const std::optional<std::vector<db::IncomingHandoverRow>>& rows) {
        if (!self) return;
        self->rows_ = rows.value_or(std::vector<db::IncomingHandoverRow>{});
        self->rebuild();
    });
    identityWatch_ = identity_->subscribe([self](const auto&) {
        if (self) self->rebuild();
    });
    rows_ = live_->valueOr({});
    rebuild();
}

HandoverInboxModel::~HandoverInboxModel() = default;

void HandoverInboxModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void HandoverInboxModel::rebuild() {
    const auto& me = identity_->get();
    const QString own = me ? me->counterCode : QString();
    std::vector<CartCardRow> cards;
    cards.reserve(rows_.size());
    for (const db::IncomingHandoverRow& row : rows_) {
        CartCardRow card = cartCardRow(row, own, t());
        card.busy = isBusy(row.billId);
        cards.push_back(std::move(card));
    }
    carts_->show(std::move(cards));
    Q_EMIT changed();
}

void HandoverInboxModel::setBusy(const QString& billId, bool busy) {
    if (isBusy(billId) == busy) return;
    if (busy) busy_.insert(billId);
    else busy_.erase(billId);
    rebuild();
}

bool HandoverInboxModel::pageOpen() const {
    if (pageId_ < 0) return true;
    const std::vector<int> open = pages_->openPages();
    return std::find(open.begin(), open.end(), pageId_) != open.end();
}

const db::IncomingHandoverRow* HandoverInboxModel::rowOf(const QString& billId) const {
    const auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const db::IncomingHandoverRow& r) { return r.billId == billId; });
    return it == rows_.end() ? nullptr : &*it;
}

bool HandoverInboxModel::shows(const QPointer<HandoverInboxModel>& self, const QString& billId) const {
    return self && pageOpen() && rowOf(billId) != nullptr;
}

void HandoverInboxModel::failed(const QString& billId) {
    setBusy(billId, false);
    container().read(posMessagesProvider).say(t().billingState().posActionFailed());
}

void HandoverInboxModel::bill(const QString& billId) {
    // The flag is set before the task starts: a second press in the same instant finds it.
    if (isBusy(billId)) return;
    setBusy(billId, true);
    QPointer<HandoverInboxModel> self(this);
    launchGuarded(billAsync(billId), [self, billId] {
        if (self) self->failed(billId);
    });
}

QCoro::Task<void> HandoverInboxModel::billAsync(QString billId) {
    QPointer<HandoverInboxModel> self(this);
    setBusy(billId, true);
    // The card's busy flag falls however its action ends, while the sheet's model stands.
    const ClearOnExit clearBusy(self, [billId](HandoverInboxModel& inbox) { inbox.setBusy(billId, false); });
    auto incoming = container().readShared(incomingHandoverRepositoryProvider);
    auto messages = container().readShared(posMessagesProvider);

    std::optional<HandoverRefused> refused;
    try {
        co_await incoming->billCart(billId);
    } catch (const HandoverRefused& e) {
        refused = e;
    }
    if (!self) co_return;
    if (refused) {
        // A cart that went meanwhile is still told: the press was refused.
        if (pageOpen()) messages->say(saleRefusalText(t(), refused->info()));
        co_return;
    }
    Q_EMIT billed();
    if (self && pageId_ >= 0 && pageOpen()) pages_->close(pageId_, true);
}

void HandoverInboxModel::reject(const QString& billId) {
    if (isBusy(billId) || !identity_->get()) return;
    QPointer<HandoverInboxModel> self(this);
    launchGuarded(rejectAsync(billId), [self, billId] {
        if (self) self->failed(billId);
    });
}

QCoro::Task<void> HandoverInboxModel::rejectAsync(QString billId) {
    QPointer<HandoverInboxModel> self(this);
    const std::optional<DeviceIdentity> identity = identity_->get();
    const db::IncomingHandoverRow* row = rowOf(billId);
    if (!identity || !row || isBusy(billId)) co_return;

    // Everything the answer needs is taken now: the sheet may be gone when it comes.
    const std::shared_ptr<PageStack> pages = pages_;
    auto incoming = container().readShared(incomingHandoverRepositoryProvider);
    auto messages = container().readShared(posMessagesProvider);

    QVariantMap asked{{QStringLiteral("question"), QStringLiteral("reject")},
                      {QStringLiteral("label"), incomingTokenLabel(*row, t())}};
    const QVariant yes = co_await pages->show(views::handoverQuestionDialog, std::move(asked));
    if (!shows(self, billId) || yes.typeId() != QMetaType::Bool || !yes.toBool() || isBusy(billId)) co_return;
    setBusy(billId, true);
    const ClearOnExit clearBusy(self, [billId](HandoverInboxModel& inbox) { inbox.setBusy(billId, false); });

    std::optional<HandoverRefused> refused;
    try {
        co_await incoming->reject(billId, *identity);
    } catch (const HandoverRefused& e) {
        refused = e;
    }
    if (refused && self && pageOpen()) messages->say(saleRefusalText(t(), refused->info()));
}

}  // namespace tavelko
