#include "data/repositories/lan_action_queue.h"

#include "data/db/tables/lan_tables.h"

namespace tavelko {

namespace {
const db::LanActionsTable kActions;
}

void queueLanAction(db::Db& d, const QString& kind, const QString& billId, qint64 nowMs) {
    d.insertOrIgnore(kActions, db::LanActionsCompanion::insert(kind, billId, nowMs));
}

void dropLanAction(db::Db& d, const QString& billId) {
    d.deleteWhere(kActions, QStringLiteral("kind = ? AND bill_id = ?"), {kLanSubmit, billId});
}

bool hasLanAction(db::Db& d, const QString& billId) {
    return !d.select(kActions, QStringLiteral("WHERE kind = ? AND bill_id = ? LIMIT 1"), {kLanSubmit, billId}).empty();
}

}  // namespace tavelko
