#include "data/session/session_ports.h"

#include "data/lan/lan_attention_repository.h"
#include "data/repositories/bill_numbers.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/sync_outbox_repository.h"

#include <algorithm>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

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

QCoro::Task<SellerFeedAnswer> probeFeed(std::shared_ptr<AuthService> auth) {
    auto request =
        auth->authedGet(QStringLiteral("/salesperson/shops"), ApiQuery{{QStringLiteral("limit"), QStringLiteral("1")}});
    const ApiResult r = co_await std::move(request);
    if (const auto* ok = std::get_if<ApiOk>(&r))
        co_return ok->value && ok->value->is_object() ? SellerFeedAnswer::data : SellerFeedAnswer::unavailable;
    if (std::holds_alternative<ApiOffline>(r)) co_return SellerFeedAnswer::offline;
    if (std::holds_alternative<ApiRateLimited>(r)) co_return SellerFeedAnswer::rateLimited;
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return SellerFeedAnswer::sessionEnded;
    if (const auto* j = std::get_if<ApiRejected>(&r)) {
        if (j->status == 403) co_return SellerFeedAnswer::notSalesperson;
        if (j->status == 404) co_return SellerFeedAnswer::notFound;
    }
    co_return SellerFeedAnswer::unavailable;
}

QCoro::Task<void> putCoverage(std::shared_ptr<AuthService> auth, std::set<QString> categories,
                              std::optional<SellerPoint> point, std::optional<qint64> radius) {
    Json body = Json::object();
    if (point) body["location"] = Json{{"lat", point->latitude}, {"lng", point->longitude}};
    if (radius) body["radiusKm"] = *radius;
    Json list = Json::array();
    for (const auto& c : categories) list.push_back(c.toStdString());  // a std::set is sorted
    body["categories"] = list;
    co_await auth->authedPut(QStringLiteral("/salesperson/coverage"), body);
}

QCoro::Task<void> nothing() { co_return; }

// The repository (and the database it works on) live as long as the adoption runs.
QCoro::Task<void> adoptDiscovery(std::shared_ptr<db::AppDatabase> database,
                                 std::shared_ptr<ShopDiscoverySettingsRepository> discovery, DeviceIdentity identity,
                                 bool discoverable, std::optional<ShopLocation> location) {
    co_await discovery->adoptServerValues(std::move(identity), discoverable, std::move(location));
    (void)database;
}

bool sellerLineProblem(const QString& text, int maxLength, bool required) {
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 32 || (u >= 127 && u <= 159)) return true;
    }
    const QString cleaned = text.simplified();
    if (cleaned.contains(QLatin1Char('<')) || cleaned.contains(QLatin1Char('>'))) return true;
    if (cleaned.toUcs4().size() > maxLength) return true;
    return required && cleaned.isEmpty();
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
    p.probeSellerFeed = [auth] { return probeFeed(auth); };
    p.saveCoverage = [auth](std::set<QString> c, std::optional<SellerPoint> pt, std::optional<qint64> r) {
        return putCoverage(auth, std::move(c), pt, r);
    };
    auto discovery = std::make_shared<ShopDiscoverySettingsRepository>(database.get());
    p.adoptDiscoverySettings = [database, discovery](DeviceIdentity identity, bool discoverable,
                                                     std::optional<ShopLocation> location) {
        return adoptDiscovery(database, discovery, std::move(identity), discoverable, std::move(location));
    };
    p.adoptPaymentSettings = [](DeviceIdentity, QString, QString) { return nothing(); };
    p.cleanSellerLine = [](const QString& s) { return s.simplified(); };
    p.sellerTextProblem = sellerLineProblem;
    return p;
}

}  // namespace tavelko
