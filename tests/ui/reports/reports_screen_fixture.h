/*
 * Puts the reports screen on a test database and swaps only the network end of its refresh for a
 * script. The constructor sets clock, shop and device and overrides the refresher's provider, so
 * the real refresher runs with the real cache repositories. A test fills `answers` or calls
 * answerAll(), then load(), and reads `gets` or runs() to see what was asked. The static builders
 * make the JSON bodies, and saveBoard() and saveProfit() put such JSON in the caches without a
 * refresh.
 */
#pragma once

#include "data/api/api_result.h"
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "data/sync/reports_board_refresher.h"
#include "domain/report_range.h"
#include "providers/report_providers.h"
#include "providers/report_view_providers.h"
#include "support/coro_gate.h"
#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline const QByteArray kReportsHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    ReportsScreen { anchors.fill: parent }
}
)";

// The reports screen of a device of the shop over a real database file, its board refresh
// asking a scripted server: every GET is written down, held while `gate` is shut, and
// answered from `answers` by path (offline for a path without one). The clock stands at
// 2026-01-01 in the shop.
class ReportsScreenFixture : public UiFixture {
public:
    // The override is registered here, before load() creates the screen, so that the screen gets
    // the scripted refresher.
    explicit ReportsScreenFixture(const QString& role = QStringLiteral("OWNER")) {
        useFakeClock();
        setActiveShop();
        setDevice(role);
        // The closures below keep pointers to the container and to this fixture, so both must
        // outlive any refresh still under way.
        Container* c = &container();
        container().overrideWith(reportsBoardRefresherProvider, [this, c](Container&) {
            // Reads the identity when the refresher asks for it, not when the refresher is built.
            auto identity = [c]() -> QCoro::Task<std::optional<DeviceIdentity>> {
                co_return c->read(deviceIdentityProvider).get();
            };
            // Path and query are taken by value: the coroutine can be suspended at the gate, and
            // its frame must own them until it resumes.
            auto get = [this](QString path, std::optional<ApiQuery> query) -> QCoro::Task<ApiResult> {
                QString asked = path;
                // A query that is present but empty still adds the question mark, so a logged path
                // can end in one.
                if (query) asked += QLatin1Char('?') + queryText(*query);
                // Logged before the gate, so a test can see, and runs() counts, a request that is
                // still held.
                gets.append(asked);
                co_await gate;
                // Looked up after the gate, so an answer set while the request was held is the one
                // used. The match is by path alone; the function receives the query and can answer
                // by period.
                if (auto it = answers.find(path); it != answers.end()) co_return it->second(query.value_or(ApiQuery{}));
                co_return ApiOffline{};
            };
            return std::make_shared<ReportsBoardRefresher>(&c->read(reportsBoardCacheRepositoryProvider),
                                                           &c->read(profitCacheRepositoryProvider),
                                                           c->read(nowMillisProvider), identity, get);
        });
    }
    // Opens the gate first so that requests held there can finish before the pages and views
    // close. The log, gate and answers are destroyed right after this body, and a coroutine still
    // waiting would be left with dangling references to them.
    ~ReportsScreenFixture() {
        gate.openNow();
        closePages();
        closeViews();
    }

    static QString queryText(const ApiQuery& query);
    // Gives the first value under the key, or an empty string when the query lacks it.
    static QString valueOf(const ApiQuery& query, const char* key) {
        for (const auto& [k, v] : query) {
            if (k == QLatin1String(key)) return v;
        }
        return {};
    }

    bool load(QSize size = {1280, 800}) {
        const bool ok = h.loadSource(kReportsHost, size);
        // Records the QML errors as a failure and still returns false, so the caller can stop with
        // an ASSERT.
        if (!ok) ADD_FAILURE() << h.errors().toStdString();
        return ok;
    }
    // Refresh runs so far: each asks for the outlook once.
    int runs() const { return static_cast<int>(gets.filter(QStringLiteral("/reports/stock-outlook")).size()); }
    // Answers every report call with a readable, empty answer for the asked period.
    void answerAll() {
        // The period is echoed from the query, so the body matches whichever range was asked.
        // These entries replace earlier ones for the same paths; a test that wants a special
        // answer sets it after this call.
        answers[QStringLiteral("/reports/products")] = [](const ApiQuery& q) -> ApiResult {
            return ApiOk{products(valueOf(q, "from"), valueOf(q, "to")), {}};
        };
        answers[QStringLiteral("/reports/hours-and-payments")] = [](const ApiQuery& q) -> ApiResult {
            return ApiOk{hours(valueOf(q, "from"), valueOf(q, "to")), {}};
        };
        answers[QStringLiteral("/reports/stock-outlook")] = [](const ApiQuery&) -> ApiResult {
            return ApiOk{outlook(), {}};
        };
        answers[QStringLiteral("/reports/profit")] = [](const ApiQuery& q) -> ApiResult {
            return ApiOk{profit(valueOf(q, "from"), valueOf(q, "to")), {}};
        };
    }

    // The identity under which the two save helpers write. Its role is OWNER whatever role the
    // constructor was given.
    DeviceIdentity owner() const {
        return DeviceIdentity{kUiShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};
    }
    // The save has finished when this returns, so a board stored before load() is there when the
    // screen opens. It is stamped with the fake clock's time.
    void saveBoard(ReportsBoard board, const Json& json, const QString& from = {}, const QString& to = {}) {
        runTask(container()
                    .read(reportsBoardCacheRepositoryProvider)
                    .save(owner(), board, QString::fromStdString(json.dump()), clock.now(), from, to));
    }
    // Takes no period of its own; the JSON from profit() carries its from and to.
    void saveProfit(const Json& json) {
        runTask(container()
                    .read(profitCacheRepositoryProvider)
                    .save(owner(), QString::fromStdString(json.dump()), clock.now()));
    }

    // Money is written as decimal strings, not numbers. slowCount is not derived from slowItems,
    // so a test that passes items must pass their count as well.
    static Json outlook(Json running = Json::array(), qint64 slowCount = 0, const char* tiedUp = "0.00",
                        Json slowItems = Json::array(), const char* stockValue = "0.00") {
        return Json{{"asOf", "2026-01-01"},
                    {"running", std::move(running)},
                    {"slow", Json{{"count", slowCount}, {"tiedUpAtCost", tiedUp}, {"items", std::move(slowItems)}}},
                    {"stockValueAtCost", stockValue}};
    }
    static Json hours(const QString& from, const QString& to) {
        Json grid = Json::array();
        // Seven rows of 24 zeros. The round brackets matter: with braces the vector would hold
        // just the two values 24 and 0.
        for (int d = 0; d < 7; ++d) grid.push_back(Json(std::vector<qint64>(24, 0)));
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"billCount", 0},
                    {"hours", grid},
                    {"payments", Json{{"cash", "0.00"}, {"upi", "0.00"}}}};
    }
    static Json figures(const char* net = "0.00") {
        return Json{{"billCount", 0},
                    {"cancelledCount", 0},
                    {"netSales", net},
                    {"billProfit", "0.00"},
                    {"cancellationReversal", "0.00"},
                    {"reconciliationAdjustment", "0.00"},
                    {"profit", "0.00"}};
    }
    // The net sales go into the totals only; the list of days stays empty.
    static Json profit(const QString& from, const QString& to, const char* net = "0.00") {
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"timezone", "Asia/Kolkata"},
                    {"totals", figures(net)},
                    {"days", Json::array()}};
    }
    // The same items stand under each measure and in the full list. total is separate and stays 0
    // unless given, even when items are passed.
    static Json products(const QString& from, const QString& to, qint64 total = 0, Json items = Json::array()) {
        return Json{{"from", from.toStdString()},
                    {"to", to.toStdString()},
                    {"total", total},
                    {"top", Json{{"quantity", items}, {"revenue", items}, {"profit", items}}},
                    {"items", items}};
    }

    // A product of the shop with its stock and low-stock alert in milli-units.
    void addProduct(qint64 code, const QString& name, qint64 stockMilli, qint64 alertMilli = 5000) {
        // The id comes from the code, so 7 becomes p7 and each code can be used once per test.
        // With the default alert of 5000, or 5 units, a stock of 3000 is below the alert.
        auto c =
            db::ShopProductsCompanion::insert(QStringLiteral("p%1").arg(code), kUiShop, code, name,
                                              QStringLiteral("staples"), QStringLiteral("PCS"), 1000, alertMilli, 100);
        c.isActive = true;
        c.totalAvailableMilli = stockMilli;
        insertProduct(c);
    }

    // Paths with their queries, in the order they were asked.
    QStringList gets;
    Gate gate;
    // Keyed by the path without its query.
    std::map<QString, std::function<ApiResult(const ApiQuery&)>> answers;
};

// Joins the pairs in the order given and without escaping, as in from=2026-01-01&to=2026-01-07.
// Text compared with a logged request must therefore list its parameters in the same order.
inline QString ReportsScreenFixture::queryText(const ApiQuery& query) {
    QStringList parts;
    for (const auto& [k, v] : query) parts << k + QLatin1Char('=') + v;
    return parts.join(QLatin1Char('&'));
}

}  // namespace tavelko::test
