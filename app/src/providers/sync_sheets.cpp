#include "providers/sync_sheets.h"

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/session_providers.h"

namespace tavelko {

const Provider<SyncSheets> syncSheetsProvider{
    "syncSheetsProvider",
    [](Container& c) { return std::make_shared<SyncSheets>(c, c.readShared(pageStackProvider)); }};

std::vector<db::LanAttentionRow> lanNotesOfSheet(const QVariantMap& payload) {
    return payload.value(syncSheetKeys::notes).value<std::vector<db::LanAttentionRow>>();
}

std::vector<db::OutboxEvent> eventsOfSheet(const QVariantMap& payload) {
    return payload.value(syncSheetKeys::events).value<std::vector<db::OutboxEvent>>();
}

// The sheets mark their rows themselves, while they are up: each waits for the write
// before it closes, so the banner under it is gone when it goes.
QCoro::Task<void> SyncSheets::showRefusedSheet(std::vector<db::OutboxEvent> events) {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    QVariantMap properties{{syncSheetKeys::events, QVariant::fromValue(std::move(events))}};
    co_await pages->show(views::refusedChangesSheet, std::move(properties));
}

QCoro::Task<void> SyncSheets::showLanAttentionSheet(std::vector<db::LanAttentionRow> notes) {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    QVariantMap properties{{syncSheetKeys::notes, QVariant::fromValue(std::move(notes))}};
    co_await pages->show(views::lanNotesSheet, std::move(properties));
}

QCoro::Task<void> SyncSheets::confirmPairAgain(qint64 waiting) {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    Container* c = &c_;
    const std::function<bool()> alive = whileContainerStands(c_);
    QVariantMap properties{{syncSheetKeys::waiting, waiting}};
    const QVariant answer = co_await pages->show(views::pairAgainDialog, std::move(properties));
    // Only the dialog's own yes wipes the device; any other close leaves it as it is.
    if (!stands(alive) || answer.typeId() != QMetaType::Bool || !answer.toBool()) co_return;
    const std::shared_ptr<SessionController> session = c->readShared(sessionControllerProvider);
    co_await session->pairAgain();
}

QCoro::Task<void> SyncSheets::showRelabelSheet() {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    co_await pages->show(views::relabelSheet);
}

}  // namespace tavelko
