/*
 * Keeps a list of sent carts in step with a live query and lets the user take one back. Each
 * delivery from the query replaces the stored rows, and the tiles are then built afresh from those
 * rows, the current texts and the set of bills with an action running. A take-back asks its
 * question, marks the tile busy, calls the repository and clears the mark on the way out. Since
 * the rows, the page or the model can change while it waits, it looks again at what is on screen
 * before it acts on an answer or speaks of a refusal.
 */
#include "ui/handover/sent_carts_model.h"

#include "core/async.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/refusals.h"
#include "l10n/app_localizations.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/handover_providers.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QVariantMap>

#include <algorithm>

namespace tavelko {

QHash<int, QByteArray> SentTileListModel::roleNames() const {
    return {{BillIdRole, "billId"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {CanTakeBackRole, "canTakeBack"},
            {BusyRole, "busy"}};
}

QVariant SentTileListModel::roleData(const SentTileRow& row, int role) const {
    switch (role) {
        case BillIdRole: return row.billId;
        case TitleRole: return row.title;
        case DetailRole: return row.detail;
        case CanTakeBackRole: return row.canTakeBack;
        case BusyRole: return row.busy;
        default: return {};
    }
}

SentCartsScreenModel::SentCartsScreenModel(QObject* parent) : SentCartsScreenModel(uiContainer(), parent) {}

SentCartsScreenModel::SentCartsScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      pages_(container.readShared(pageStackProvider)),
      live_(watchLive(container, sentCartsProvider)),
      carts_(new SentTileListModel(this)) {
    QPointer<SentCartsScreenModel> self(this);
    watch_ = live_->subscribe([self](const std::optional<std::vector<db::HandoverCartRow>>& rows) {
        // The subscription can outlive a call in progress, so the model is reached through the
        // guarded pointer and a delivery after its end is dropped.
        if (!self) return;
        self->rows_ = rows.value_or(std::vector<db::HandoverCartRow>{});
        self->rebuild();
    });
    // Takes what the query already holds, so the first list does not depend on a later change;
    // with no value yet the list starts empty.
    rows_ = live_->valueOr({});
    rebuild();
}

SentCartsScreenModel::~SentCartsScreenModel() = default;

void SentCartsScreenModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void SentCartsScreenModel::rebuild() {
    std::vector<SentTileRow> tiles;
    tiles.reserve(rows_.size());
    for (const db::HandoverCartRow& row : rows_) {
        SentTileRow tile = sentTileRow(row, t());
        // The mark comes from busy_ and not from the row, so a table update in the middle of a
        // take-back does not switch the button on again.
        tile.busy = busy_.count(row.billId) > 0;
        tiles.push_back(std::move(tile));
    }
    carts_->show(std::move(tiles));
    Q_EMIT changed();
}

void SentCartsScreenModel::setBusy(const QString& billId, bool busy) {
    const bool was = busy_.count(billId) > 0;
    // An unchanged flag ends here, which lets both the exit guard and the failure callback clear
    // the same bill without a second rebuild.
    if (was == busy) return;
    if (busy) busy_.insert(billId);
    else busy_.erase(billId);
    rebuild();
}

bool SentCartsScreenModel::shows(const QPointer<SentCartsScreenModel>& self, const QString& billId) const {
    if (!self) return false;
    // With pageId_ at -1 the page stack is not asked, and the row alone decides.
    if (pageId_ >= 0) {
        const std::vector<int> open = pages_->openPages();
        if (std::find(open.begin(), open.end(), pageId_) == open.end()) return false;
    }
    return std::any_of(rows_.begin(), rows_.end(), [&](const db::HandoverCartRow& r) { return r.billId == billId; });
}

void SentCartsScreenModel::takeBack(const QString& billId) {
    if (busy_.count(billId) > 0) return;
    QPointer<SentCartsScreenModel> self(this);
    auto messages = container().readShared(posMessagesProvider);
    // A HandoverRefused from the repository is caught inside takeBackAsync and gets its own
    // wording; this callback gives the general message for other failures.
    launchGuarded(takeBackAsync(billId), [self, messages, billId] {
        if (!self) return;
        self->setBusy(billId, false);
        messages->say(self->t().billingState().posActionFailed());
    });
}

QCoro::Task<void> SentCartsScreenModel::takeBackAsync(QString billId) {
    QPointer<SentCartsScreenModel> self(this);
    const std::optional<DeviceIdentity> identity = container().read(deviceIdentityProvider).get();
    const auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const db::HandoverCartRow& r) { return r.billId == billId; });
    if (!identity || it == rows_.end() || busy_.count(billId) > 0) co_return;
    // Copied out before the first wait, because the iterator points into rows_, which a delivery
    // can replace while the question is open.
    const SentTileRow tile = sentTileRow(*it, t());
    if (!tile.canTakeBack) co_return;

    // Everything the answer needs is taken now: the screen may be gone when it comes.
    const std::shared_ptr<PageStack> pages = pages_;
    auto handovers = container().readShared(handoverRepositoryProvider);
    auto messages = container().readShared(posMessagesProvider);

    QVariantMap asked{{QStringLiteral("question"), QStringLiteral("takeBack")}, {QStringLiteral("label"), tile.title}};
    const QVariant yes = co_await pages->show(views::handoverQuestionDialog, std::move(asked));
    // Only a real boolean true goes on; a dialog closed with no answer or with another type of
    // value counts as no.
    if (!shows(self, billId) || yes.typeId() != QMetaType::Bool || !yes.toBool()) co_return;
    // Checked a second time because the mark is set only after the yes: two questions for one bill
    // can be open together, and the second yes must not start another take-back.
    if (busy_.count(billId) > 0) co_return;
    setBusy(billId, true);

    // Clears the flag however the take-back ends, while the screen stands.
    const ClearOnExit clearBusy(self, [billId](SentCartsScreenModel& screen) { screen.setBusy(billId, false); });

    std::optional<HandoverRefused> refused;
    try {
        co_await handovers->takeBack(billId, *identity);
    } catch (const HandoverRefused& e) {
        refused = e;
    }
    // The refusal is said only while the tile still stands, and before the exit guard clears the
    // busy mark.
    if (refused && shows(self, billId)) messages->say(saleRefusalText(t(), refused->info()));
}

}  // namespace tavelko
