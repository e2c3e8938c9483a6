/*
 * Keeps shifts reported by the server in a local table, which only an owner's identity may fill.
 * Both forms of upsertAll check the role first, then compare the incoming shifts with the stored
 * rows, write them all and count the changed ones. Pruning, clearing and reading take no identity
 * and so check no role. Watchers get their rows from the same query that recent runs.
 */
#include "data/repositories/server_shifts_repository.h"

#include "data/repositories/refusals.h"

#include <map>

namespace tavelko {

namespace {
const db::ServerShiftsTable kShifts;

QString placeholders(size_t n) {
    QString out;
    for (size_t i = 0; i < n; ++i) out += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return out;
}

// The role must equal "OWNER" exactly, case included; anything else throws before a row is read or
// written.
void refuseUnlessOwner(const DeviceIdentity& identity) {
    if (identity.role != QLatin1String("OWNER")) throw ServerShiftsRefused(RefusalCode::ownerKeepsShifts);
}
}  // namespace

qint64 ServerShiftsRepository::upsertAll(db::Tx& outer, const DeviceIdentity& identity,
                                         const std::vector<ServerShift>& shifts, qint64 nowMs) {
    // The check comes before the empty test, so a device that is not the owner's is refused even
    // with nothing to store.
    refuseUnlessOwner(identity);
    if (shifts.empty()) return 0;
    return outer.transaction([&](db::Tx& tx) {
        std::map<QString, db::ServerShiftRow> cached;
        for (size_t start = 0; start < shifts.size(); start += kChunk) {
            const size_t end = std::min(shifts.size(), start + kChunk);
            db::SqlArgs ids;
            for (size_t i = start; i < end; ++i) ids.push_back(shifts[i].id);
            for (auto& row :
                 tx.select(kShifts, QStringLiteral("WHERE shift_id IN (") + placeholders(end - start) + QLatin1Char(')'), ids))
                cached.emplace(row.shiftId, std::move(row));
        }
        qint64 changed = 0;
        for (const auto& s : shifts) {
            const auto it = cached.find(s.id);
            // Compared before the map is updated below, or every shift would look unchanged. New
            // sales totals or a closing time alone are written but not counted.
            if (it == cached.end() || it->second.status != s.status ||
                it->second.cashVariancePaise != s.cashVariancePaise ||
                it->second.upiVariancePaise != s.upiVariancePaise || it->second.shopId != identity.shopId) {
                ++changed;
            }
            // Creates the entry for a new shift, so a second copy in the same list is compared
            // with the first: two equal copies of an unknown shift count as one change.
            db::ServerShiftRow& seen = cached[s.id];
            seen.shopId = identity.shopId;
            seen.status = s.status;
            seen.cashVariancePaise = s.cashVariancePaise;
            seen.upiVariancePaise = s.upiVariancePaise;

            auto c = db::ServerShiftsCompanion::insert(identity.shopId, s.id, s.counterCode, s.deviceName, s.status,
                                                       s.openedAtMs, s.openingPaise, nowMs);
            c.closedAtMs = s.closedAtMs;
            c.cashSalesPaise = s.cashSalesPaise;
            c.upiSalesPaise = s.upiSalesPaise;
            c.billCount = s.billCount;
            c.expectedCashPaise = s.expectedCashPaise;
            c.expectedUpiPaise = s.expectedUpiPaise;
            c.declaredCashPaise = s.declaredCashPaise;
            c.declaredUpiPaise = s.declaredUpiPaise;
            c.cashVariancePaise = s.cashVariancePaise;
            c.upiVariancePaise = s.upiVariancePaise;
            tx.insertOrUpdate(kShifts, c);
        }
        return changed;
    });
}

QCoro::Task<qint64> ServerShiftsRepository::upsertAll(DeviceIdentity identity, std::vector<ServerShift> shifts,
                                                      qint64 nowMs) {
    // Repeats the static function's check so that a refusal comes before a transaction is opened;
    // it reaches the caller through the awaited task.
    refuseUnlessOwner(identity);
    if (shifts.empty()) co_return 0;
    auto task = db_->transaction([identity = std::move(identity), shifts = std::move(shifts), nowMs](db::Tx& tx) {
        return upsertAll(tx, identity, shifts, nowMs);
    });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> ServerShiftsRepository::pruneOlderThan(qint64 cutoffMs) {
    // Age goes by the opening time whatever the status, so a shift opened before the cutoff is
    // deleted even if it has not closed.
    auto task = db_->transaction(
        [cutoffMs](db::Tx& tx) { return tx.deleteWhere(kShifts, QStringLiteral("opened_at_ms < ?"), {cutoffMs}); });
    co_return co_await std::move(task);
}

QCoro::Task<void> ServerShiftsRepository::clear() {
    auto task = db_->transaction([](db::Tx& tx) { tx.deleteAll(kShifts); });
    co_await std::move(task);
}

ServerShiftsRepository::Rows ServerShiftsRepository::recent(db::Db& d) {
    // The shift id settles equal opening times, which keeps the order, and the choice of rows at
    // the limit, the same from run to run.
    return d.select(kShifts, QStringLiteral("ORDER BY opened_at_ms DESC, shift_id DESC LIMIT ?"), {qint64{kRecentLimit}});
}

Subscription ServerShiftsRepository::watchRecent(std::function<void(const Rows&)> onValue, OnError onError) {
    // The table named here has to be the one recent reads, as it decides which changes run the
    // query again.
    return db_->watch<Rows>({QStringLiteral("server_shifts")}, [](db::Db& d) { return recent(d); }, std::move(onValue),
                            std::move(onError));
}

}  // namespace tavelko
