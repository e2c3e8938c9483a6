/*
 * Stores server bills in a local table and counts which of them bring news. Writing goes through
 * the static upsertAll, which first reads the stored rows for the given ids, compares each
 * incoming bill with them, then writes it. The task version wraps that same function in a
 * transaction of its own. A flag in the meta store records the backfill apart from the rows, so
 * storing bills does not set it.
 */
#include "data/repositories/server_bills_repository.h"

#include "data/repositories/local_meta_store.h"

#include <map>

namespace tavelko {

namespace {
const db::ServerBillsTable kBills;

QString placeholders(size_t n) {
    QString out;
    for (size_t i = 0; i < n; ++i) out += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return out;
}
}  // namespace

ServerBill ServerBillsRepository::billOf(const db::ServerBillRow& row) {
    return ServerBill{row.billId,    row.billNumber, row.createdAtMs,   row.status,
                      row.paymentMethod, row.counterCode, row.itemCount, row.grossPaise,
                      row.discountPaise, row.netPaise, decodePaymentParts(row.paymentParts)};
}

qint64 ServerBillsRepository::upsertAll(db::Tx& outer, const QString& shopId, const std::vector<ServerBill>& bills,
                                        qint64 nowMs) {
    if (bills.empty()) return 0;
    return outer.transaction([&](db::Tx& tx) {
        std::map<QString, db::ServerBillRow> cached;
        // Ids are looked up in runs of kChunk, which bounds the bound parameters per statement:
        // 1200 bills take three selects, of 500, 500 and 200 ids.
        for (size_t start = 0; start < bills.size(); start += kChunk) {
            const size_t end = std::min(bills.size(), start + kChunk);
            db::SqlArgs ids;
            for (size_t i = start; i < end; ++i) ids.push_back(bills[i].billId);
            for (auto& row : tx.select(kBills, QStringLiteral("WHERE bill_id IN (") + placeholders(end - start) + QLatin1Char(')'), ids))
                cached.emplace(row.billId, std::move(row));
        }
        qint64 changed = 0;
        for (const auto& b : bills) {
            const auto it = cached.find(b.billId);
            // Only these differences count as a change. A bill whose discount alone differs is
            // still written below, but adds nothing to the answer.
            if (it == cached.end() || it->second.status != b.status || it->second.netPaise != b.netPaise ||
                it->second.shopId != shopId) {
                ++changed;
            }
            // A bill listed twice in one page counts once.
            db::ServerBillRow& seen = cached[b.billId];
            // The map must follow each write, since a repeated id is compared with these values. A
            // repeat with another status counts again.
            seen.shopId = shopId;
            seen.status = b.status;
            seen.netPaise = b.netPaise;

            auto c = db::ServerBillsCompanion::insert(shopId, b.billId, b.billNumber, b.createdAtMs, b.status,
                                                      b.counterCode, b.itemCount, b.grossPaise, b.discountPaise,
                                                      b.netPaise, nowMs);
            c.paymentMethod = b.paymentMethod;
            // A bill without payments gets an explicit null here, not an unset column.
            c.paymentParts = b.payments ? db::Value<QString>(encodePaymentParts(*b.payments)) : db::Value<QString>::null();
            tx.insertOrUpdate(kBills, c);
        }
        return changed;
    });
}

QCoro::Task<qint64> ServerBillsRepository::upsertAll(QString shopId, std::vector<ServerBill> bills, qint64 nowMs) {
    if (bills.empty()) co_return 0;
    // The lambda takes over the shop id and the bills, so the work does not lean on this
    // coroutine's parameters.
    auto task = db_->transaction([shopId = std::move(shopId), bills = std::move(bills), nowMs](db::Tx& tx) {
        return upsertAll(tx, shopId, bills, nowMs);
    });
    co_return co_await std::move(task);
}

QCoro::Task<bool> ServerBillsRepository::backfillDone() {
    auto task = db_->read([](db::Db& d) { return readMeta(d, kBillsBackfilledKey) == QLatin1String("1"); });
    co_return co_await std::move(task);
}

QCoro::Task<void> ServerBillsRepository::setBackfillDone() {
    auto task = db_->transaction([](db::Tx& tx) { writeMeta(tx, kBillsBackfilledKey, QStringLiteral("1")); });
    co_await std::move(task);
}

QCoro::Task<qint64> ServerBillsRepository::pruneOlderThan(qint64 cutoffMs) {
    // The bound is strict: a bill made exactly at the cutoff stays.
    auto task = db_->transaction(
        [cutoffMs](db::Tx& tx) { return tx.deleteWhere(kBills, QStringLiteral("created_at_ms < ?"), {cutoffMs}); });
    co_return co_await std::move(task);
}

}  // namespace tavelko
