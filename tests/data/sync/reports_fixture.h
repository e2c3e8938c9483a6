/*
 * Sets up what tests of the report caches share: a signed-in AuthService that talks to a fake
 * server, a database in a temporary folder and a clock that the test moves by hand. A test
 * registers replies with answer, hands get and readIdentity to the code under test, then compares
 * the requests through asked and the stored rows through profitRows or boardRows. The JSON
 * builders give replies that a test can use whole or spoil in one field. The members depend on
 * each other, so the order of their declarations matters.
 */
#pragma once

#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/db/app_database.h"
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "data/sync/report_fetch.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace tavelko::test {

// A real database file with the report caches, and the authenticated GET against the fake
// HTTPS API server.
class ReportsFixture : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    // Members are initialized in declaration order, so server and clock already exist when auth
    // takes the TLS settings, the base URL and the clock function from them.
    ReportsFixture()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(
                  std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                  ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)) {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    void TearDown() override { runTask(database.close()); }

    // Moves the clock on; a signed-in device holds a fresh token by then.
    void advance(qint64 ms) {
        clock.advance(ms);
        // The pair is kept again after the step, not before it, so that its lifetime counts from
        // the new time.
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }

    static DeviceIdentity identityOf(const char* role) {
        return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"),
                              QString::fromUtf8(role)};
    }
    // Taking the identity by value puts a copy in the coroutine frame, so a later change of the
    // member cannot reach a read already begun.
    static QCoro::Task<std::optional<DeviceIdentity>> readIdentityOf(std::optional<DeviceIdentity> id) {
        co_return id;
    }
    ReadIdentity readIdentity() {
        // Captures the fixture and not the identity, so a test can change or reset the member and
        // code built earlier sees that on its next read.
        return [this] { return readIdentityOf(identity); };
    }
    AuthedGet get() {
        // The copied shared_ptr keeps the service alive for as long as the returned function
        // exists.
        auto a = auth;
        return [a](QString path, std::optional<ApiQuery> query) { return a->authedGet(std::move(path), std::move(query)); };
    }
    void answer(const QString& path, std::function<FakeResponse(const FakeRequest&)> handler) {
        server.route("GET", path, std::move(handler));
    }
    // Every GET as its path and raw query, in order.
    std::vector<std::string> asked() const {
        std::vector<std::string> out;
        // The question mark is added even when the query is empty, so a bare "/x" reads "/x?".
        for (const auto& r : server.requests()) out.push_back(r.path.toStdString() + '?' + r.query.toStdString());
        return out;
    }

    // Server answers that the readers accept.
    static Json profitJson(const QString& from, const QString& to, const char* profit = "10.00") {
        // With the reversal and the adjustment at 0.00, billProfit and profit carry the same
        // amount, so the figures agree.
        const Json figures{{"billCount", 1},          {"cancelledCount", 0},
                           {"netSales", "100.00"},    {"billProfit", profit},
                           {"cancellationReversal", "0.00"}, {"reconciliationAdjustment", "0.00"},
                           {"profit", profit}};
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"timezone", "Asia/Kolkata"},
                    {"totals", figures},
                    {"days", Json::array()}};
    }
    static Json productsJson(const QString& from, const QString& to) {
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"total", 0},
                    {"top", Json{{"quantity", Json::array()}, {"revenue", Json::array()}, {"profit", Json::array()}}},
                    {"items", Json::array()}};
    }
    static Json hoursJson(const QString& from, const QString& to, qint64 bills = 0) {
        Json hours = Json::array();
        // Seven rows of 24 zeros, 168 cells in all; the bills argument changes billCount alone.
        for (int d = 0; d < 7; ++d) hours.push_back(Json(std::vector<qint64>(24, 0)));
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"billCount", bills},
                    {"hours", hours},
                    {"payments", Json{{"cash", "0.00"}, {"upi", "0.00"}}}};
    }
    static Json outlookJson() {
        return Json{{"asOf", "2026-01-01T00:00:00Z"},
                    {"running", Json::array()},
                    {"slow", Json{{"count", 0}, {"tiedUpAtCost", "0.00"}, {"items", Json::array()}}},
                    {"stockValueAtCost", "0.00"}};
    }
    static QString text(const Json& j) { return QString::fromStdString(j.dump()); }

    // The rows as stored, one text per row.
    std::vector<std::string> profitRows() {
        return runTask(database.read([this](db::Db& d) {
            std::vector<std::string> out;
            // Sorting by dates makes the result independent of the order in which the periods were
            // stored.
            for (const auto& r : d.select(database.profitReportCache(), QStringLiteral("ORDER BY from_date, to_date")))
                out.push_back((r.shopId + u' ' + r.fromDate + u' ' + r.toDate).toStdString());
            return out;
        }));
    }
    std::vector<std::string> boardRows() {
        return runTask(database.read([this](db::Db& d) {
            std::vector<std::string> out;
            for (const auto& r :
                 d.select(database.reportsBoardCache(), QStringLiteral("ORDER BY board, from_date, to_date")))
                out.push_back((r.board + u' ' + r.fromDate + u' ' + r.toDate + u' ' + r.sortKey).toStdString());
            return out;
        }));
    }

    // The folder comes before the database, so it is destroyed after the database whose file it
    // holds.
    TempAppFolder folder;
    FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    ProfitCacheRepository profits{&database};
    ReportsBoardCacheRepository boards{&database};
    std::optional<DeviceIdentity> identity = identityOf("OWNER");
};

}  // namespace tavelko::test
