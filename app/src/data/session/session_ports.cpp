#include "data/session/session_ports.h"

#include "data/lan/lan_attention_repository.h"
#include "data/repositories/bill_numbers.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/salesperson/salesperson_api.h"

namespace tavelko {

namespace {

QCoro::Task<void> raiseBillNumber(std::shared_ptr<db::AppDatabase> database, qint64 n) {
    if (n <= 0) co_return;
    auto task = database->transaction([n](db::Tx& tx) { raiseNextBillNumberTo(tx, n); });
    co_await std::move(task);
}

QCoro::Task<void> clearTable(std::shared_ptr<db::AppDatabase> database, bool profit) {
    auto task = database->transaction([database, profit](db::Tx& tx) {
        if (profit) {
            tx.deleteAll(database->profitReportCache());
        } else {
            tx.deleteAll(database->reportsBoardCache());
        }
    });
    co_await std::move(task);
}

QCoro::Task<void> putCoverage(std::shared_ptr<SalespersonApi> api, std::optional<std::set<QString>> categories,
                              std::optional<SellerPoint> point, std::optional<qint64> radius) {
    co_await api->saveCoverage(std::move(categories), point, radius);
}

QCoro::Task<void> nothing() { co_return; }

// The repository (and the database it works on) live as long as the adoption runs.
QCoro::Task<void> adoptDiscovery(std::shared_ptr<db::AppDatabase> database,
                                 std::shared_ptr<ShopDiscoverySettingsRepository> discovery, DeviceIdentity identity,
                                 bool discoverable, std::optional<ShopLocation> location) {
    co_await discovery->adoptServerValues(std::move(identity), discoverable, std::move(location));
    (void)database;
}

}  // namespace

SessionPorts defaultSessionPorts(std::shared_ptr<db::AppDatabase> database, std::shared_ptr<AuthService> auth) {
    SessionPorts p;
    p.countUnsent = [](db::Db& d) { return SyncOutboxRepository::countUnsent(d); };
    p.countNeedsAttention = [](db::Db& d) { return SyncOutboxRepository::countNeedsAttention(d); };
    p.countLanUnreviewed = [](db::Db& d) { return LanAttentionRepository::countUnreviewed(d); };
    p.paymentSettingsUnsent = [](db::Db& d) { return ShopPaymentSettingsRepository::read(d).isUnsent(); };
    p.discoverySettingsUnsent = [](db::Db& d) { return ShopDiscoverySettingsRepository::read(d).isUnsent(); };
    p.raiseNextBillNumberTo = [database](qint64 n) { return raiseBillNumber(database, n); };
    p.clearProfitCache = [database] { return clearTable(database, true); };
    p.clearReportsBoardCache = [database] { return clearTable(database, false); };
    p.shutDownHub = [] { return nothing(); };
    p.clearLanKeys = [] { return nothing(); };
    auto seller = std::make_shared<SalespersonApi>(auth);
    p.probeSellerFeed = [seller] { return seller->shopCards(false, std::nullopt, 1); };
    p.saveCoverage = [seller](std::optional<std::set<QString>> c, std::optional<SellerPoint> pt,
                              std::optional<qint64> r) { return putCoverage(seller, std::move(c), pt, r); };
    auto discovery = std::make_shared<ShopDiscoverySettingsRepository>(database.get());
    p.adoptDiscoverySettings = [database, discovery](DeviceIdentity identity, bool discoverable,
                                                     std::optional<ShopLocation> location) {
        return adoptDiscovery(database, discovery, std::move(identity), discoverable, std::move(location));
    };
    p.adoptPaymentSettings = [](DeviceIdentity, QString, QString) { return nothing(); };
    return p;
}

}  // namespace tavelko
