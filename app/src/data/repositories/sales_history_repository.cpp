#include "data/repositories/sales_history_repository.h"

#include "data/repositories/server_bills_repository.h"
#include "domain/outbox_event_type.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <limits>

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;
const QString kServerPrefix = QStringLiteral("server:");

// The next local sales by device sequence (every status) below `?3`, through the sequence's
// index, with their payloads: rows past the ones read before are mostly new.
const QString kLocalSql = QStringLiteral(
    "SELECT event_id, device_seq, created_at_ms, status, ack_via, last_error, payload_json FROM sync_outbox_queue "
    "WHERE event_type = ?2 AND device_seq < ?3 ORDER BY device_seq DESC LIMIT ?1");
// The server bills by time: only their row ids and times, sorted here. No index orders the
// table by time, and the order is read once for many pages.
const QString kBillOrderSql = QStringLiteral("SELECT rowid AS r, created_at_ms AS at FROM server_bills");
// The bills of the row ids in the JSON array `?1`, read together.
const QString kBillsByRowSql = QStringLiteral(
    "SELECT rowid AS r, bill_id, bill_number, created_at_ms, status, payment_method, counter_code, item_count, "
    "gross_paise, discount_paise, net_paise, payment_parts FROM server_bills WHERE rowid IN (SELECT value FROM "
    "json_each(?1))");
constexpr size_t kBillBatch = 64;
// What tells whether the outbox's rows changed: rows are only added, with a higher sequence,
// and removed; neither the kind nor the payload of a row ever changes. The newest row's
// event id tells a refilled outbox from the one seen before.
const QString kOutboxShapeSql = QStringLiteral(
    "SELECT count(*) AS n, coalesce(max(device_seq), 0) AS m, (SELECT event_id FROM sync_outbox_queue ORDER BY "
    "device_seq DESC LIMIT 1) AS top FROM sync_outbox_queue");
// The bill id of each local sale from `?2` on whose payload is JSON and names one as a text.
const QString kBillIdsSql = QStringLiteral(
    "SELECT b FROM (SELECT CASE WHEN json_valid(payload_json) THEN json_extract(payload_json, '$.billId') END AS b "
    "FROM sync_outbox_queue WHERE event_type = ?1 AND device_seq > ?2) WHERE typeof(b) = 'text'");
const QString kRowsAfterSql = QStringLiteral(
    "SELECT count(*) AS n, EXISTS (SELECT 1 FROM sync_outbox_queue WHERE device_seq = ?1 AND event_id = ?2) AS kept "
    "FROM sync_outbox_queue WHERE device_seq > ?1");

void refreshBillIds(db::Db& d, SalesHistoryCache& known) {
    const auto shape = d.rawSelect(kOutboxShapeSql);
    const qint64 count = shape.at(0).integer(QStringLiteral("n"));
    const qint64 maxSeq = shape.at(0).integer(QStringLiteral("m"));
    const QString top = shape.at(0).optText(QStringLiteral("top")).value_or(QString());
    if (count == known.rowCount && maxSeq == known.maxSeq && top == known.topEventId) return;
    const QString saleType = wireName(OutboxEventType::saleDelta);
    // Rows only added since: read the new ones. Any row gone: read them all again.
    bool onlyAdded = false;
    if (known.rowCount >= 0 && maxSeq >= known.maxSeq) {
        const auto after = d.rawSelect(kRowsAfterSql, {known.maxSeq, known.topEventId});
        onlyAdded = (known.rowCount == 0 || after.at(0).boolean(QStringLiteral("kept"))) &&
                    after.at(0).integer(QStringLiteral("n")) == count - known.rowCount;
    }
    if (!onlyAdded) {
        known.billIds.clear();
        known.maxSeq = 0;
    }
    for (const auto& r : d.rawSelect(kBillIdsSql, {saleType, known.maxSeq})) {
        ++known.billIds[r.text(QStringLiteral("b"))];
    }
    known.rowCount = count;
    known.maxSeq = maxSeq;
    known.topEventId = top;
}

ServerBill billOfRow(const db::ResultRow& r) {
    return ServerBill{r.text(QStringLiteral("bill_id")),
                      r.text(QStringLiteral("bill_number")),
                      r.integer(QStringLiteral("created_at_ms")),
                      r.text(QStringLiteral("status")),
                      r.optText(QStringLiteral("payment_method")),
                      r.text(QStringLiteral("counter_code")),
                      r.integer(QStringLiteral("item_count")),
                      r.integer(QStringLiteral("gross_paise")),
                      r.integer(QStringLiteral("discount_paise")),
                      r.integer(QStringLiteral("net_paise")),
                      decodePaymentParts(r.optText(QStringLiteral("payment_parts")))};
}

const std::vector<std::pair<qint64, qint64>>& billOrder(db::Db& d, SalesHistoryCache& cache) {
    if (!cache.billOrder) {
        std::vector<std::pair<qint64, qint64>> order;
        for (const auto& r : d.rawSelect(kBillOrderSql)) {
            order.emplace_back(r.integer(QStringLiteral("at")), r.integer(QStringLiteral("r")));
        }
        std::sort(order.begin(), order.end(), std::greater<>());
        cache.billOrder = std::move(order);
    }
    return *cache.billOrder;
}

SaleHistoryEntry serverEntry(ServerBill bill) {
    return SaleHistoryEntry{kServerPrefix + bill.billId, 0, SaleSyncState::synced, std::nullopt, nullptr,
                            std::make_shared<const ServerBill>(std::move(bill))};
}

std::shared_ptr<const SaleSummary> sharedSummary(std::optional<SaleSummary> summary) {
    return summary ? std::make_shared<const SaleSummary>(std::move(*summary)) : nullptr;
}

// The entry of the bill at `order[at]`; a bill not read yet is read with the next ones of
// the order that are not read either.
const SaleHistoryEntry* billAt(db::Db& d, const std::vector<std::pair<qint64, qint64>>& order, size_t at,
                               SalesHistoryCache& cache) {
    const qint64 rowId = order[at].second;
    if (auto it = cache.billsByRow.find(rowId); it != cache.billsByRow.end()) return &it->second;
    QString ids = QStringLiteral("[");
    for (size_t i = at, n = 0; i < order.size() && n < kBillBatch; ++i) {
        if (cache.billsByRow.count(order[i].second)) continue;
        if (n++ > 0) ids += u',';
        ids += QString::number(order[i].second);
    }
    ids += u']';
    for (const auto& r : d.rawSelect(kBillsByRowSql, {ids})) {
        cache.billsByRow.emplace(r.integer(QStringLiteral("r")), serverEntry(billOfRow(r)));
    }
    const auto it = cache.billsByRow.find(rowId);
    return it == cache.billsByRow.end() ? nullptr : &it->second;
}

// Reads the local sales past those `cache` holds until it holds `limit` of them or all there
// are. A payload never changes: its summary is parsed once while it is shown.
void readLocal(db::Db& d, qint64 limit, SalesHistoryCache& cache) {
    if (cache.localEnd || qint64(cache.localRows.size()) >= limit) return;
    const qint64 want = limit - qint64(cache.localRows.size());
    const qint64 below =
        cache.localRows.empty() ? std::numeric_limits<qint64>::max() : cache.localRows.back().second.seq;
    const auto rows = d.rawSelect(kLocalSql, {want, wireName(OutboxEventType::saleDelta), below});
    if (qint64(rows.size()) < want) cache.localEnd = true;
    for (const auto& r : rows) {
        const QString eventId = r.text(QStringLiteral("event_id"));
        const qint64 at = r.integer(QStringLiteral("created_at_ms"));
        auto known = cache.summaries.constFind(eventId);
        if (known == cache.summaries.constEnd()) {
            known = cache.summaries.insert(
                eventId, sharedSummary(parseSaleSummary(r.text(QStringLiteral("payload_json")), at)));
        }
        cache.localRows.emplace_back(
            at, SaleHistoryEntry{eventId, r.integer(QStringLiteral("device_seq")),
                                 saleSyncState(r.text(QStringLiteral("status")), r.optText(QStringLiteral("ack_via"))),
                                 r.optText(QStringLiteral("last_error")), *known, nullptr});
    }
}

SaleHistoryEntry localEntry(const QString& eventId, qint64 seq, const QString& status,
                            const std::optional<QString>& ackVia, const std::optional<QString>& lastError,
                            const QString& payload, qint64 createdAtMs) {
    return SaleHistoryEntry{eventId, seq, saleSyncState(status, ackVia), lastError,
                            sharedSummary(parseSaleSummary(payload, createdAtMs)), nullptr};
}

template <class T>
bool sameValue(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
    return a == b || (a && b && *a == *b);
}
}  // namespace

bool SaleHistoryEntry::operator==(const SaleHistoryEntry& other) const {
    return key == other.key && seq == other.seq && syncState == other.syncState && lastError == other.lastError &&
           sameValue(summary, other.summary) && sameValue(bill, other.bill);
}

SalesHistoryRepository::Entries SalesHistoryRepository::sales(db::Db& d, qint64 limit) {
    SalesHistoryCache fresh;
    return sales(d, limit, fresh);
}

SalesHistoryRepository::Entries SalesHistoryRepository::sales(db::Db& d, qint64 limit, SalesHistoryCache& cache) {
    Entries out;
    if (limit <= 0) return out;
    out.reserve(size_t(std::min<qint64>(limit, 4096)));
    // Any row this connection wrote since the last run may change any part of the answer.
    sqlite3* connection = d.connection().handle();
    const qint64 changes = sqlite3_total_changes64(connection);
    if (cache.connection != connection || cache.changes != changes) {
        if (cache.connection != connection) cache.rowCount = -1;
        cache.connection = connection;
        cache.changes = changes;
        cache.billOrder.reset();
        cache.billsByRow.clear();
        cache.localRows.clear();
        cache.localEnd = false;
        refreshBillIds(d, cache);
    }

    if (cache.localRows.empty() && !cache.localEnd) {
        // A first read, or one after a write: the summaries of rows no longer shown go.
        readLocal(d, limit, cache);
        QHash<QString, std::shared_ptr<const SaleSummary>> shown;
        for (const auto& [at, entry] : cache.localRows) shown.insert(entry.key, entry.summary);
        cache.summaries = std::move(shown);
    } else {
        readLocal(d, limit, cache);
    }

    // The newest `limit` events by sequence; the list goes by time (a clock set back reorders
    // them).
    std::vector<const std::pair<qint64, SaleHistoryEntry>*> local;
    const size_t localCount = std::min(cache.localRows.size(), size_t(limit));
    local.reserve(localCount);
    for (size_t i = 0; i < localCount; ++i) local.push_back(&cache.localRows[i]);
    std::stable_sort(local.begin(), local.end(), [](const auto* a, const auto* b) { return a->first > b->first; });

    // The newest `limit` bills that are no local sale's.
    std::vector<const SaleHistoryEntry*> server;
    const auto& order = billOrder(d, cache);
    for (size_t i = 0; i < order.size() && qint64(server.size()) < limit; ++i) {
        const SaleHistoryEntry* b = billAt(d, order, i, cache);
        if (b && !cache.billIds.contains(b->bill->billId)) server.push_back(b);
    }

    // Merged by time, newest first; a local sale before a server bill of the same instant.
    size_t li = 0;
    size_t si = 0;
    while (qint64(out.size()) < limit && (li < local.size() || si < server.size())) {
        if (si == server.size() || (li < local.size() && local[li]->first >= server[si]->bill->createdAtMs)) {
            out.push_back(local[li++]->second);
        } else {
            out.push_back(*server[si++]);
        }
    }
    return out;
}

std::optional<SaleHistoryEntry> SalesHistoryRepository::sale(db::Db& d, const QString& key) {
    if (key.startsWith(kServerPrefix)) {
        const auto bill = d.selectOne(db::ServerBillsTable(), QStringLiteral("WHERE bill_id = ?"), {key.mid(kServerPrefix.size())});
        if (!bill) return std::nullopt;
        return serverEntry(ServerBillsRepository::billOf(*bill));
    }
    const auto e = d.selectOne(db::SyncOutboxQueueTable(), QStringLiteral("WHERE event_id = ? AND event_type = ?"),
                               {key, wireName(OutboxEventType::saleDelta)});
    if (!e) return std::nullopt;
    return localEntry(e->eventId, e->deviceSeq, e->status, e->ackVia, e->lastError, e->payloadJson, e->createdAtMs);
}

Subscription SalesHistoryRepository::watchSales(qint64 limit, std::function<void(const Entries&)> onValue,
                                                OnError onError) {
    return db_->watch<Entries>(
        {QStringLiteral("sync_outbox_queue"), QStringLiteral("server_bills")},
        [limit, cache = cache_](db::Db& d) { return sales(d, limit, *cache); }, std::move(onValue), std::move(onError));
}

Subscription SalesHistoryRepository::watchSale(QString key,
                                               std::function<void(const std::optional<SaleHistoryEntry>&)> onValue,
                                               OnError onError) {
    return db_->watch<std::optional<SaleHistoryEntry>>(
        {QStringLiteral("sync_outbox_queue"), QStringLiteral("server_bills")}, [key](db::Db& d) { return sale(d, key); },
        std::move(onValue), std::move(onError));
}

}  // namespace tavelko
