#include "data/api/api_client.h"
#include "data/api/reply_verdict.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

TEST(ClassifyReply, EveryApiResultHasTheVerdictOfTheTable) {
    const struct {
        std::string name;
        ApiResult result;
        ReplyVerdict verdict;
    } cases[] = {
        {"ok with a body", ApiOk{Json{{"a", 1}}, {}}, Accepted{Json{{"a", 1}}}},
        {"ok without a body", ApiOk{}, Accepted{}},
        {"failed", ApiFailed{}, RetryLater{SyncPhase::serverProblem, "SERVER", std::nullopt}},
        {"offline", ApiOffline{}, RetryLater{SyncPhase::offline, "OFFLINE", std::nullopt}},
        {"rate limited without a wait", ApiRateLimited{}, RetryLater{SyncPhase::serverProblem, "BUSY", std::nullopt}},
        {"rate limited for 7 s", ApiRateLimited{7}, RetryLater{SyncPhase::serverProblem, "BUSY", 7}},
        {"unauthorised", ApiUnauthorized{}, SessionEnded{}},
        {"403", ApiRejected{403, QStringLiteral("DEVICE_BLOCKED"), {}}, DeviceBlocked{}},
        {"408", ApiRejected{408, {}, {}}, RetryLater{SyncPhase::serverProblem, "HTTP 408", std::nullopt}},
        {"425", ApiRejected{425, {}, {}}, RetryLater{SyncPhase::serverProblem, "HTTP 425", std::nullopt}},
        {"400", ApiRejected{400, {}, {}}, Refused{400}},
        {"404", ApiRejected{404, {}, {}}, Refused{404}},
        {"409 with its code and quantity", ApiRejected{409, QStringLiteral("X"), QStringLiteral("1.000")}, Refused{409}},
        {"410", ApiRejected{410, {}, {}}, Refused{410}},
        {"422", ApiRejected{422, {}, {}}, Refused{422}},
        {"499", ApiRejected{499, {}, {}}, Refused{499}},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyReply(c.result), c.verdict) << c.name;
}

TEST(ClassifyReply, AnAnswerThatCannotBeReadIsNeverTakenAsAccepted) {
    const struct {
        std::string name;
        HttpResponseData response;
    } cases[] = {
        {"2xx body that is not JSON", {200, std::nullopt, {}, QStringLiteral("<html>oops</html>")}},
        {"2xx body cut short", {200, std::nullopt, {}, QStringLiteral("{\"shopItemCode\": 4")}},
        {"a redirect status", {302, std::nullopt, {}, QString()}},
        {"5xx", {503, std::nullopt, {}, QStringLiteral("{}")}},
        {"an unknown status", {600, std::nullopt, {}, QString()}},
    };
    for (const auto& c : cases) {
        const ReplyVerdict v = classifyReply(ApiClient::mapResponse(c.response, false));
        EXPECT_EQ(v, (ReplyVerdict{RetryLater{SyncPhase::serverProblem, "SERVER", std::nullopt}})) << c.name;
    }
    // A 4xx whose body cannot be read is still that refusal.
    EXPECT_EQ(classifyReply(ApiClient::mapResponse({422, std::nullopt, {}, QStringLiteral("not json")}, false)),
              ReplyVerdict{Refused{422}});
}

TEST(RetryDelay, FollowsTheScheduleWithItsJitterFloorAndCaps) {
    const double absent = std::numeric_limits<double>::quiet_NaN();  // stands for no jitter given
    const struct {
        qint64 failures;
        std::optional<qint64> retryAfter;
        double jitter;
        qint64 ms;
    } cases[] = {
        {0, {}, absent, 5000},     {1, {}, absent, 15000},       {2, {}, absent, 45000},
        {3, {}, absent, 135000},   {4, {}, absent, 405000},      {5, {}, absent, 900000},
        {40, {}, absent, 900000},  {3, {}, 0, 108000},           {5, {}, 1, 1080000},
        {0, {}, 0, 4000},          {0, {}, 0.25, 4500},          {0, 30, 1, 30000},
        {5, 30, absent, 900000},   {0, 7200, absent, 3600000},   {2, 0, absent, 45000},
        {2, -5, absent, 45000},    {0, 6, 1, 6000},              {0, 7, 1, 7000},
        {1000000, {}, absent, 900000}, {0, std::numeric_limits<qint64>::max(), absent, 3600000},
        // A jitter outside 0..1 is clamped.
        {0, {}, 1.7, 6000},        {0, {}, -0.3, 4000},
    };
    for (const auto& c : cases) {
        const auto jitter = std::isnan(c.jitter) ? std::nullopt : std::optional<double>(c.jitter);
        EXPECT_EQ(retryDelayMs(c.failures, c.retryAfter, jitter), c.ms)
            << c.failures << " failures, retry-after " << c.retryAfter.value_or(-1) << ", jitter " << c.jitter;
    }
}

TEST(RetryDelay, ANegativeFailureCountIsAnArgumentError) {
    try {
        retryDelayMs(-1);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "failuresSoFar: must not be negative");
    }
}

TEST(RejectReason, IsHttpAndTheStatus) {
    EXPECT_EQ(RejectReason::http(500), QStringLiteral("HTTP 500"));
    EXPECT_EQ(RejectReason::http(422), QStringLiteral("HTTP 422"));
}

TEST(SyncPhaseText, IsTheTypeAndMemberName) {
    EXPECT_EQ(syncPhaseText(SyncPhase::serverProblem), QStringLiteral("SyncPhase.serverProblem"));
    EXPECT_EQ(syncPhaseText(SyncPhase::sessionExpired), QStringLiteral("SyncPhase.sessionExpired"));
}

}  // namespace
}  // namespace tavelko
