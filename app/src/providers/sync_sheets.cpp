#include "providers/sync_sheets.h"

namespace tavelko {

const Provider<SyncSheets> syncSheetsProvider{
    "syncSheetsProvider",
    [](Container& c) { return std::make_shared<SyncSheets>(c, c.readShared(pageStackProvider)); }};

QCoro::Task<void> SyncSheets::showRefusedSheet(std::vector<db::OutboxEvent>) { co_return; }
QCoro::Task<void> SyncSheets::showLanAttentionSheet(std::vector<db::LanAttentionRow>) { co_return; }
QCoro::Task<void> SyncSheets::confirmPairAgain(qint64) { co_return; }
QCoro::Task<void> SyncSheets::showRelabelSheet() { co_return; }

}  // namespace tavelko
