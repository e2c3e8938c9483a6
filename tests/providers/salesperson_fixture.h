/*
 * Gives the salesperson controller tests a signed-in API on a fake server, with the clock, timers
 * and positions under the test's control. A test sets answers for a path, makes a controller with
 * makeHome, and moves time or hands out a position to let it go on. The recorded requests then
 * show what was sent and in which order. The JSON helpers build shop pages whose ids are the only
 * varying part, and shopIds reads those ids back from the state.
 */
#pragma once

#include "data/api/io_http_transport.h"
#include "data/salesperson/salesperson_api.h"
#include "providers/salesperson_home_controller.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/scripted_positions.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline Json shopCardJson(const QString& id) {
    // In this brace form a list of pairs that each start with a string becomes a JSON object,
    // which is why location and latestLowStock have double braces.
    return Json{{"shopId", id.toStdString()},
                {"shopName", "Shop " + id.toStdString()},
                {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
                {"distanceMeters", 850},
                {"lowStockItemCount", 3},
                {"latestLowStock",
                 {{"productName", "Toor Dal"}, {"categoryCode", "pulses"}, {"lowStockSince", "2026-03-01T10:00:00Z"}}}};
}

inline Json shopsPage(const QStringList& ids, std::optional<QString> cursor = std::nullopt) {
    Json shops = Json::array();
    for (const auto& id : ids) shops.push_back(shopCardJson(id));
    return Json{{"shops", shops}, {"nextCursor", cursor ? Json(cursor->toStdString()) : Json(nullptr)}};
}

inline QStringList shopIds(const HomeState& s) {
    QStringList ids;
    for (const auto& shop : s.shops) ids << shop.shopId;
    return ids;
}

// The salesperson's calls against the fake API server, signed in; every controller test
// builds on it.
class SalespersonFixture : public ::testing::Test {
protected:
    SalespersonFixture() {
        // Lets a renewal succeed with access token a2 in place of the stored a1. Tests about the
        // end of a session route this path again with a 401.
        server.route("POST", "/auth/refresh", [](const FakeRequest&) {
            Json pair = testJson("auth/token_pair.json");
            pair["accessToken"] = "a2";
            return FakeResponse::json(200, pair);
        });
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }

    // Every request to `path`, in order of arrival.
    std::vector<FakeRequest> requestsTo(const QString& path) const {
        std::vector<FakeRequest> out;
        for (const auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Counts from the start of the test, so a test that loops over cases compares with a count
    // taken at the start of each case.
    int countOf(const QString& path) const { return static_cast<int>(requestsTo(path).size()); }

    // Answers `path` with the answers given, in turn; the last one stays.
    void answerInTurn(const QString& path, std::vector<FakeResponse> answers) {
        // The answers and the position in them are held by shared pointers, so copies of the
        // handler go on from the same place. Calling this again for a path starts a new series.
        auto queue = std::make_shared<std::vector<FakeResponse>>(std::move(answers));
        auto next = std::make_shared<size_t>(0);
        server.route("GET", path, [queue, next](const FakeRequest&) {
            // Stops at the last entry: with two answers the requests get 0, 1, 1 and so on. The
            // list must hold at least one answer, since size() - 1 wraps round for an empty one.
            const size_t i = std::min(*next, queue->size() - 1);
            ++*next;
            return (*queue)[i];
        });
    }

    std::shared_ptr<SalespersonHomeController> makeHome() {
        SalespersonHomeDeps deps;
        deps.api = api;
        deps.positions = positions;
        deps.timers = timers;
        deps.now = clock.function();
        deps.firstPaintWaitMs = 4000;
        // Captures the fixture itself, so a controller must not report a session's end after the
        // fixture is gone.
        deps.sessionEnded = [this] { ++sessionEndedCalls; };
        return std::make_shared<SalespersonHomeController>(std::move(deps));
    }

    // A position never given would keep the reads waiting for it, and their frames, for ever.
    ~SalespersonFixture() override { positions->answer(std::nullopt); }

    // The order is needed: timers point at the clock, auth is built from the server and the clock,
    // and api from auth.
    FakeApiServer server;
    FakeClock clock;
    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>(&clock);
    std::shared_ptr<ScriptedPositions> positions = std::make_shared<ScriptedPositions>();
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
            ApiConfig::resolve(server.baseUrl()).config),
        std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
    std::shared_ptr<SalespersonApi> api = std::make_shared<SalespersonApi>(auth);
    int sessionEndedCalls = 0;
};

}  // namespace tavelko::test
