/*
 * Gives the salesperson tests a signed-in session on a fake server and a way to compare results as
 * text. The caseOf overloads turn a result into a short name that fits in a table row. The fixture
 * wires the real client, transport and auth service to the server's address and certificate, with
 * a fake clock and an in-memory token store. Sign-in hands out a1 and a refresh hands out a2, so
 * the header of a request tells which token it used.
 */
#pragma once

#include "core/overloaded.h"
#include "data/api/io_http_transport.h"
#include "data/salesperson/salesperson_api.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavelko::test {

// The name of a result's case, so tables can say which one they expect.
template <class T>
std::string caseOf(const FeedResult<T>& r) {
    // There is no catch-all branch, so adding a case to the result type stops the tests from
    // compiling until it gets a name here. Every branch must return std::string, which is why the
    // literals are wrapped.
    return std::visit(overloaded{[](const FeedData<T>&) { return std::string("data"); },
                                 [](const FeedOffline&) { return std::string("offline"); },
                                 [](const FeedRateLimited& l) {
                                     // A wait of 12 seconds reads "rateLimited:12"; without one
                                     // the text ends in a dash.
                                     return "rateLimited:" +
                                            (l.retryAfterSeconds ? std::to_string(*l.retryAfterSeconds) : "-");
                                 },
                                 [](const FeedSessionEnded&) { return std::string("sessionEnded"); },
                                 [](const FeedNotSalesperson&) { return std::string("notSalesperson"); },
                                 [](const FeedNotFound&) { return std::string("notFound"); },
                                 [](const FeedUnavailable&) { return std::string("unavailable"); }},
                      r);
}

// Uses the same names as the feed version apart from ok in place of data, and adds conflict, which
// feed results don't have.
template <class T>
std::string caseOf(const QuoteCall<T>& r) {
    return std::visit(overloaded{[](const QuoteOk<T>&) { return std::string("ok"); },
                                 [](const QuoteOffline&) { return std::string("offline"); },
                                 [](const QuoteRateLimited& l) {
                                     return "rateLimited:" +
                                            (l.retryAfterSeconds ? std::to_string(*l.retryAfterSeconds) : "-");
                                 },
                                 [](const QuoteSessionEnded&) { return std::string("sessionEnded"); },
                                 [](const QuoteNotSalesperson&) { return std::string("notSalesperson"); },
                                 [](const QuoteNotFound&) { return std::string("notFound"); },
                                 [](const QuoteConflict&) { return std::string("conflict"); },
                                 [](const QuoteUnavailable&) { return std::string("unavailable"); }},
                      r);
}

// A salesperson signed in against a scripted server: each test routes the answers it needs
// and reads what the app sent.
class SignedInCalls : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the server and the auth service
    // can be used here.
    SignedInCalls() {
        server.route("POST", "/auth/refresh", [](const FakeRequest&) {
            nlohmann::ordered_json pair = testJson("auth/token_pair.json");
            // A different access token makes a request sent after a refresh distinguishable from
            // one sent before it.
            pair["accessToken"] = "a2";
            return FakeResponse::json(200, pair);
        });
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    // The response is copied into the route and returned on every hit. A routed 401 therefore
    // meets both the first request and its retry after the refresh.
    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }
    // Needs at least one recorded request, since back() on an empty list is undefined.
    const FakeRequest& last() const { return server.requests().back(); }

    // Keep the server and clock above auth: members are initialised in this order, and auth reads
    // the server's certificate and address and the clock.
    FakeApiServer server;
    FakeClock clock;
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
            ApiConfig::resolve(server.baseUrl()).config),
        std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
};

}  // namespace tavelko::test
