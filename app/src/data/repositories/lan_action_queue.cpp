#include "data/repositories/lan_action_queue.h"

#include "data/db/tables/lan_tables.h"

namespace tavelko {

namespace {
const db::LanActionsTable kActions;
const QString kActionsTable = QStringLiteral("lan_actions");
}  // namespace

void queueLanAction(db::Db& d, const QString& kind, const QString& billId, qint64 nowMs) {
    // Only the duplicate of (kind, bill) is ignored: OR IGNORE would also swallow a kind the
    // table's check turns down.
    d.rawUpdate(QStringLiteral("INSERT INTO lan_actions (kind, bill_id, created_at_ms) VALUES (?, ?, ?) "
                               "ON CONFLICT (kind, bill_id) DO NOTHING"),
                {kind, billId, nowMs}, {kActionsTable}, db::UpdateKind::Insert);
}

void dropLanAction(db::Db& d, const QString& billId) {
    d.deleteWhere(kActions, QStringLiteral("kind = ? AND bill_id = ?"), {kLanSubmit, billId});
}

bool hasLanAction(db::Db& d, const QString& billId) {
    return !d.select(kActions, QStringLiteral("WHERE kind = ? AND bill_id = ? LIMIT 1"), {kLanSubmit, billId}).empty();
}

}  // namespace tavelko
