#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/sale_summary.h"
#include "domain/server_bill.h"
#include "domain/split_bill.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// Where a local sale stands with the server.
enum class SaleSyncState { waiting, sentToHub, synced, rejected };
SaleSyncState saleSyncState(const QString& status, const std::optional<QString>& ackVia);

struct SaleHistoryEntry {
    QString key;  // the event id, or "server:" + bill id
    qint64 seq = 0;
    SaleSyncState syncState = SaleSyncState::waiting;
    std::optional<QString> lastError;
    std::optional<SaleSummary> sale;
    std::optional<ServerBill> serverBill;
    bool operator==(const SaleHistoryEntry&) const = default;
};

// The device's sales merged with the server's bills, newest first, in one query. Reads only.
class SalesHistoryRepository {
public:
    using Entries = std::vector<SaleHistoryEntry>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit SalesHistoryRepository(db::AppDatabase* database) : db_(database) {}

    Subscription watchSales(qint64 limit, std::function<void(const Entries&)> onValue, OnError onError = {});
    Subscription watchSale(QString key, std::function<void(const std::optional<SaleHistoryEntry>&)> onValue,
                           OnError onError = {});

    static Entries sales(db::Db& d, qint64 limit);
    static std::optional<SaleHistoryEntry> sale(db::Db& d, const QString& key);

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
