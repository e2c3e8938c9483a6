/*
 * Lists the outbox events a page was opened with, words each one for the user and marks them
 * reviewed in one write. setPageId() takes the events into given_ and builds the rows twice: at
 * once without product names, then again when readNames() brings them. given_ is the common source
 * for the rows, the title and the ids that markSeen() sends.
 */
#include "ui/sync_status/refused_changes_sheet_model.h"

#include "core/async.h"
#include "data/repositories/refused_event_product_names.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/sync_sheets_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/sync_sheets.h"
#include "providers/ui_container.h"

#include <algorithm>

namespace tavelko {

// --- rows ---

QHash<int, QByteArray> RefusedChangeListModel::roleNames() const {
    return {{EventIdRole, "eventId"}, {TitleRole, "title"}, {DetailRole, "detail"}, {ReasonRole, "reason"}};
}

QVariant RefusedChangeListModel::roleData(const RefusedChangeRow& row, int role) const {
    switch (role) {
        case EventIdRole: return row.eventId;
        case Qt::DisplayRole:
        case TitleRole: return row.text.title;
        case DetailRole: return row.text.detail;
        case ReasonRole: return row.text.reasonText;
        default: return {};
    }
}

// --- sheet ---

RefusedChangesSheetModel::RefusedChangesSheetModel(QObject* parent) : RefusedChangesSheetModel(uiContainer(), parent) {}

RefusedChangesSheetModel::RefusedChangesSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent), changes_(new RefusedChangeListModel(this)) {}

void RefusedChangesSheetModel::setPageId(int pageId) {
    if (pageId == pageId_) return;
    pageId_ = pageId;
    given_ = eventsOfSheet(container().read(pageStackProvider).propertiesOf(pageId));
    // Names read for an earlier page are dropped, so the first build does not use them.
    names_ = {};
    rebuild();
    // The rows stand at once; the names come after one read of the products.
    const int generation = ++generation_;
    // The generation number ties the answer to this list. If one read carries 4 and the next
    // page's read 5, a late answer to the first finds 5 and is dropped. A failed read does
    // nothing, and the rows keep their texts without names.
    launchGuarded(readNames(QPointer<RefusedChangesSheetModel>(this), &container(), given_, generation), [] {});
    Q_EMIT changed();
}

QCoro::Task<void> RefusedChangesSheetModel::readNames(QPointer<RefusedChangesSheetModel> self, Container* container,
                                                      std::vector<db::OutboxEvent> events, int generation) {
    // The sheet may be gone after this wait, so an empty result is ruled out before self is used.
    auto names =
        co_await guarded(self, refusedEventProductNames(&container->read(appDatabaseProvider), std::move(events)));
    // An answer for another list than the one shown now changes nothing.
    if (!names || self->generation_ != generation) co_return;
    self->names_ = std::move(*names);
    self->rebuild();
}

QString RefusedChangesSheetModel::title() const {
    // One event with another status is enough for the attention title. An empty list counts as all
    // refused, since all_of is true for no elements.
    const bool allRefused = std::all_of(given_.begin(), given_.end(),
                                        [](const db::OutboxEvent& e) { return e.status == QLatin1String("REJECTED"); });
    return allRefused ? t().syncSheets().rfTitleRefused() : t().syncSheets().rfTitleAttention();
}

void RefusedChangesSheetModel::textsSet() {
    rebuild();
    // The title is worded on each read, so it needs this signal besides the rebuilt rows.
    Q_EMIT changed();
}

void RefusedChangesSheetModel::rebuild() {
    const AppLocalizations& texts = t();
    std::vector<RefusedChangeRow> rows;
    rows.reserve(given_.size());
    for (const db::OutboxEvent& e : given_) {
        // Rows follow the order of given_, and names_ may still be empty here.
        rows.push_back({e.eventId, describeRefusedEvent(refusedEventOf(e), texts, names_)});
    }
    changes_->show(std::move(rows));
}

void RefusedChangesSheetModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void RefusedChangesSheetModel::markSeen() {
    if (busy_) return;
    std::vector<QString> ids;
    for (const db::OutboxEvent& e : given_) ids.push_back(e.eventId);
    setBusy(true);
    QPointer<RefusedChangesSheetModel> self(this);
    // The callback makes the button usable again after a failed write; after a good one mark()
    // clears busy_ itself.
    launchGuarded(mark(self, container().readShared(syncOutboxRepositoryProvider), std::move(ids)), [self] {
        if (self) self->setBusy(false);
    });
}

QCoro::Task<void> RefusedChangesSheetModel::mark(QPointer<RefusedChangesSheetModel> self,
                                                 std::shared_ptr<SyncOutboxRepository> outbox,
                                                 std::vector<QString> ids) {
    // The write completes even when the sheet went meanwhile; only a sheet still up closes.
    if (!co_await guarded(self, outbox->markReviewed(std::move(ids)))) co_return;
    // Cleared before the signal, because its receiver may close the sheet.
    self->setBusy(false);
    Q_EMIT self->reviewed();
}

}  // namespace tavelko
