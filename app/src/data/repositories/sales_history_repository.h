#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/sale_summary.h"
#include "domain/server_bill.h"
#include "domain/split_bill.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavelko {

struct SaleHistoryEntry {
    QString key;  // the event id, or "server:" + bill id
    qint64 seq = 0;
    SaleSyncState syncState = SaleSyncState::waiting;
    std::optional<QString> lastError;
    // Made once and never changed: every longer list, and every copy on its way to the
    // views, shares them, and equal pointers compare equal at once.
    std::shared_ptr<const SaleSummary> summary;  // none when the payload does not read, and for a server bill
    std::shared_ptr<const ServerBill> bill;      // set only for a server bill
    bool operator==(const SaleHistoryEntry& other) const;
};

// What the history query keeps between its runs on the database worker (only the worker
// touches it, inside its reads): the bill ids that this device's "SALE_DELTA" payloads name,
// the newest server bills it last read, and the summaries of the payloads it last showed.
// All of it stands while the connection has written nothing since.
struct SalesHistoryCache {
    const void* connection = nullptr;
    qint64 changes = -1;  // the connection's count of changed rows when the cache was made

    // The outbox as the bill ids were last read: its rows, its highest sequence and that
    // row's event id.
    qint64 rowCount = -1;
    qint64 maxSeq = 0;
    QString topEventId;
    QHash<QString, int> billIds;  // bill id -> how many local sales name it

    // Every server bill's row by time, newest first, and the bills read of them so far.
    std::optional<std::vector<std::pair<qint64, qint64>>> billOrder;  // (created at, row id)
    std::unordered_map<qint64, SaleHistoryEntry> billsByRow;          // by row id, as entries
    QHash<QString, std::shared_ptr<const SaleSummary>> summaries;     // by event id; null: does not read

    // The local sales read so far, newest sequence first, each with its creation time; a
    // longer list reads only the rows past the last one. `localEnd`: no sale lies past them.
    std::vector<std::pair<qint64, SaleHistoryEntry>> localRows;
    bool localEnd = false;
};

// The device's sales merged with the server's bills, newest first. Reads only.
class SalesHistoryRepository {
public:
    using Entries = std::vector<SaleHistoryEntry>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit SalesHistoryRepository(db::AppDatabase* database)
        : db_(database), cache_(std::make_shared<SalesHistoryCache>()) {}

    Subscription watchSales(qint64 limit, std::function<void(const Entries&)> onValue, OnError onError = {});
    Subscription watchSale(QString key, std::function<void(const std::optional<SaleHistoryEntry>&)> onValue,
                           OnError onError = {});

    static Entries sales(db::Db& d, qint64 limit);
    // The same, with what `cache` still holds of earlier runs.
    static Entries sales(db::Db& d, qint64 limit, SalesHistoryCache& cache);
    static std::optional<SaleHistoryEntry> sale(db::Db& d, const QString& key);

private:
    db::AppDatabase* db_;
    std::shared_ptr<SalesHistoryCache> cache_;
};

}  // namespace tavelko
