#include "data/repositories/sales_history_repository.h"

#include "data/repositories/server_bills_repository.h"
#include "domain/outbox_event_type.h"

#include <nlohmann/json.hpp>

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;
const QString kServerPrefix = QStringLiteral("server:");

const QString kHistorySql = QStringLiteral(
    "SELECT * FROM (SELECT 'L' AS src, event_id AS k, device_seq AS seq, created_at_ms AS at, status AS s1, ack_via "
    "AS s2, last_error AS s3, payload_json AS s4, 0 AS n1, 0 AS n2, 0 AS n3, 0 AS n4, NULL AS s5 FROM (SELECT * FROM "
    "sync_outbox_queue WHERE event_type = ?2 ORDER BY device_seq DESC LIMIT ?1) UNION ALL SELECT 'S', "
    "bill_id, 0, created_at_ms, status, payment_method, counter_code, bill_number, item_count, gross_paise, "
    "discount_paise, net_paise, payment_parts FROM (SELECT * FROM server_bills WHERE bill_id NOT IN (SELECT CASE WHEN "
    "json_valid(payload_json) THEN json_extract(payload_json, '$.billId') END FROM sync_outbox_queue WHERE event_type "
    "= ?2 AND CASE WHEN json_valid(payload_json) THEN json_extract(payload_json, '$.billId') END IS NOT "
    "NULL) ORDER BY created_at_ms DESC LIMIT ?1)) ORDER BY at DESC LIMIT ?1");

SaleHistoryEntry localEntry(const QString& eventId, qint64 seq, const QString& status,
                            const std::optional<QString>& ackVia, const std::optional<QString>& lastError,
                            const QString& payload, qint64 createdAtMs) {
    return SaleHistoryEntry{eventId,   seq, saleSyncState(status, ackVia), lastError, parseSaleSummary(payload, createdAtMs),
                            std::nullopt};
}

SaleHistoryEntry serverEntry(ServerBill bill) {
    return SaleHistoryEntry{kServerPrefix + bill.billId, 0, SaleSyncState::synced, std::nullopt, std::nullopt,
                            std::move(bill)};
}
}  // namespace

SaleSyncState saleSyncState(const QString& status, const std::optional<QString>& ackVia) {
    if (status == QLatin1String("ACKED")) {
        return ackVia == QStringLiteral("LAN_HUB") ? SaleSyncState::sentToHub : SaleSyncState::synced;
    }
    if (status == QLatin1String("REJECTED")) return SaleSyncState::rejected;
    return SaleSyncState::waiting;
}

SalesHistoryRepository::Entries SalesHistoryRepository::sales(db::Db& d, qint64 limit) {
    Entries out;
    for (const auto& r : d.rawSelect(kHistorySql, {limit, wireName(OutboxEventType::saleDelta)})) {
        if (r.text(QStringLiteral("src")) == QLatin1String("L")) {
            out.push_back(localEntry(r.text(QStringLiteral("k")), r.integer(QStringLiteral("seq")),
                                     r.text(QStringLiteral("s1")), r.optText(QStringLiteral("s2")),
                                     r.optText(QStringLiteral("s3")), r.text(QStringLiteral("s4")),
                                     r.integer(QStringLiteral("at"))));
            continue;
        }
        out.push_back(serverEntry(ServerBill{r.text(QStringLiteral("k")), r.text(QStringLiteral("s4")),
                                             r.integer(QStringLiteral("at")), r.text(QStringLiteral("s1")),
                                             r.optText(QStringLiteral("s2")), r.text(QStringLiteral("s3")),
                                             r.integer(QStringLiteral("n1")), r.integer(QStringLiteral("n2")),
                                             r.integer(QStringLiteral("n3")), r.integer(QStringLiteral("n4")),
                                             decodePaymentParts(r.optText(QStringLiteral("s5")))}));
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
    return db_->watch<Entries>({QStringLiteral("sync_outbox_queue"), QStringLiteral("server_bills")},
                               [limit](db::Db& d) { return sales(d, limit); }, std::move(onValue), std::move(onError));
}

Subscription SalesHistoryRepository::watchSale(QString key,
                                               std::function<void(const std::optional<SaleHistoryEntry>&)> onValue,
                                               OnError onError) {
    return db_->watch<std::optional<SaleHistoryEntry>>(
        {QStringLiteral("sync_outbox_queue"), QStringLiteral("server_bills")}, [key](db::Db& d) { return sale(d, key); },
        std::move(onValue), std::move(onError));
}

}  // namespace tavelko
