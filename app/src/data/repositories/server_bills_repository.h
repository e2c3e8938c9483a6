#pragma once

#include "data/db/app_database.h"
#include "domain/server_bill.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace tavelko {

// The local cache of the shop's bills as the server holds them (table server_bills). The
// reports refresh fills it; the sales history and the outbox purge read it.
class ServerBillsRepository {
public:
    explicit ServerBillsRepository(db::AppDatabase* database) : db_(database) {}

    // Writes every bill (each row replaced whole) in one transaction; answers how many were
    // new, or changed their status, net amount or shop.
    QCoro::Task<qint64> upsertAll(QString shopId, std::vector<ServerBill> bills, qint64 nowMs);
    // Whether the first bills refresh has run ("bills_backfilled" is "1").
    QCoro::Task<bool> backfillDone();
    QCoro::Task<void> setBackfillDone();
    // Deletes the bills made before `cutoffMs`; answers how many.
    QCoro::Task<qint64> pruneOlderThan(qint64 cutoffMs);

    static qint64 upsertAll(db::Tx& tx, const QString& shopId, const std::vector<ServerBill>& bills, qint64 nowMs);
    // The cached bill as the record, with its stored payment parts read back.
    static ServerBill billOf(const db::ServerBillRow& row);

    static constexpr int kChunk = 500;

private:
    db::AppDatabase* db_;
};

inline const QString kBillsBackfilledKey = QStringLiteral("bills_backfilled");

}  // namespace tavelko
