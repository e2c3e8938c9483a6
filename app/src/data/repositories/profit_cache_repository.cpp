#include "data/repositories/profit_cache_repository.h"

namespace tavelko {

namespace {
const db::ProfitReportCacheTable kCache;
const QString kCacheName = QStringLiteral("profit_report_cache");
}  // namespace

QCoro::Task<void> ProfitCacheRepository::save(DeviceIdentity identity, QString reportJson, qint64 fetchedAtMs) {
    if (!identity.canViewProfit()) throw ProfitCacheRefused(RefusalCode::ownerKeepsProfit);
    const auto report = parseProfitReport(reportJson);
    if (!report) throw ProfitCacheRefused(RefusalCode::profitUnreadable);
    auto row = db::ProfitReportCacheCompanion::insert(identity.shopId, report->from, report->to, std::move(reportJson),
                                                      fetchedAtMs);
    auto task = db_->transaction([row = std::move(row)](db::Tx& tx) { tx.insertOrUpdate(kCache, row); });
    co_await std::move(task);
}

Subscription ProfitCacheRepository::watch(std::optional<DeviceIdentity> identity, QString from, QString to,
                                          OnSnapshot onValue, OnError onError) {
    if (!identity || !identity->canViewProfit())
        return singleValueStream<std::optional<ProfitSnapshot>>(db_, std::nullopt, std::move(onValue));
    const QString shopId = identity->shopId;
    return db_->watch<std::optional<ProfitSnapshot>>(
        {kCacheName},
        [shopId, from = std::move(from), to = std::move(to)](db::Db& d) -> std::optional<ProfitSnapshot> {
            const auto row = d.selectOne(kCache, QStringLiteral("WHERE shop_id = ? AND from_date = ? AND to_date = ?"),
                                         {shopId, from, to});
            if (!row) return std::nullopt;
            return ProfitSnapshot{parseProfitReport(row->reportJson), row->fetchedAtMs};
        },
        std::move(onValue), std::move(onError));
}

QCoro::Task<qint64> ProfitCacheRepository::pruneEndedBefore(QString date) {
    auto task = db_->transaction(
        [date = std::move(date)](db::Tx& tx) { return tx.deleteWhere(kCache, QStringLiteral("to_date < ?"), {date}); });
    co_return co_await std::move(task);
}

QCoro::Task<void> ProfitCacheRepository::clear() {
    auto task = db_->transaction([](db::Tx& tx) { tx.deleteAll(kCache); });
    co_await std::move(task);
}

}  // namespace tavelko
