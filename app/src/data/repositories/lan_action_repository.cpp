#include "data/repositories/lan_action_repository.h"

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

std::vector<db::LanActionRow> LanActionRepository::due(db::Db& d) {
    return d.select(kActions, QStringLiteral("ORDER BY id LIMIT ?"), {qint64{kDueLimit}});
}

qint64 LanActionRepository::count(db::Db& d) {
    const auto rows = d.rawSelect(QStringLiteral("SELECT COUNT(*) AS n FROM lan_actions"));
    return rows.empty() ? 0 : rows.front().integer(QStringLiteral("n"));
}

bool LanActionRepository::hasStartedBusiness(db::Db& d) {
    return !d.rawSelect(QStringLiteral("SELECT 1 FROM lan_actions WHERE kind <> ? LIMIT 1"), {kLanSubmit}).empty();
}

QCoro::Task<std::vector<db::LanActionRow>> LanActionRepository::due() {
    auto task = db_->read([](db::Db& d) { return due(d); });
    co_return co_await std::move(task);
}

QCoro::Task<void> LanActionRepository::remove(qint64 id) {
    auto task = db_->transaction([id](db::Tx& tx) { tx.deleteWhere(kActions, QStringLiteral("id = ?"), {id}); });
    co_await std::move(task);
}

Subscription LanActionRepository::watchCount(std::function<void(const qint64&)> onValue,
                                             std::function<void(std::exception_ptr)> onError) {
    return db_->watch<qint64>(
        {kActionsTable}, [](db::Db& d) { return count(d); }, std::move(onValue), std::move(onError));
}

QCoro::Task<bool> LanActionRepository::hasStartedBusiness() {
    auto task = db_->read([](db::Db& d) { return hasStartedBusiness(d); });
    co_return co_await std::move(task);
}

}  // namespace tavelko
