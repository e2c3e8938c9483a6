#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/report_cache_refusals.h"
#include "domain/device_identity.h"
#include "domain/profit_report.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace tavelko {

// One stored profit report, read again; `report` is nothing when the stored text no
// longer reads.
struct ProfitSnapshot {
    std::optional<ProfitReportData> report;
    qint64 fetchedAtMs = 0;
    bool operator==(const ProfitSnapshot&) const = default;
};

// The server's profit reports as fetched, one row per shop and period; the owner's only.
// Raises ProfitCacheRefused.
class ProfitCacheRepository {
public:
    using OnSnapshot = std::function<void(const std::optional<ProfitSnapshot>&)>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit ProfitCacheRepository(db::AppDatabase* database) : db_(database) {}

    // Keeps the report under its own "from" and "to" (insert or replace).
    QCoro::Task<void> save(DeviceIdentity identity, QString reportJson, qint64 fetchedAtMs);
    // The stored report of the shop and period, again after every change of the cache;
    // nothing while none is stored. For no identity or another role: one single nothing.
    Subscription watch(std::optional<DeviceIdentity> identity, QString from, QString to, OnSnapshot onValue,
                       OnError onError = {});
    // Deletes the reports whose period ended before `date` (year-month-day text).
    QCoro::Task<qint64> pruneEndedBefore(QString date);
    QCoro::Task<void> clear();

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
