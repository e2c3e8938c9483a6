#include "data/lan/lan_hub_access.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelko {
namespace {

// The case of an answer as one text, so tables compare whole answers.
template <class T>
std::string caseOf(const hub::R<T>& r) {
    if (std::holds_alternative<hub::Ok<T>>(r)) return "Ok";
    if (std::holds_alternative<hub::Busy>(r)) return "Busy";
    if (std::holds_alternative<hub::Down>(r)) return "Down";
    const auto& no = std::get<hub::No>(r);
    return "No " + no.error.toStdString() + (no.reason ? " " + no.reason->toStdString() : std::string());
}

TEST(HubAnswers, StoreOutcomesMapToTheSameCasesAsSignedAnswers) {
    struct Case {
        QString error;
        std::optional<QString> reason;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"hub_full", std::nullopt, "Busy"},
        {"rate_limited", std::nullopt, "Busy"},
        {"server_error", std::nullopt, "Busy"},
        {"conflict", QStringLiteral("different_cart"), "No conflict different_cart"},
        {"conflict", QStringLiteral("held"), "No conflict held"},
        {"not_found", std::nullopt, "No not_found"},
        {"forbidden", std::nullopt, "No forbidden"},
        {"bad_request", std::nullopt, "No bad_request"},
    };
    for (const auto& c : cases) {
        const auto local = hub::fromOutcome<int>(HubRefused{c.error, c.reason});
        const auto remote = hub::fromLanResult<int>(LanHubError{LanError{c.error, c.reason, std::nullopt}});
        EXPECT_EQ(caseOf(local), c.expected) << c.error.toStdString();
        EXPECT_EQ(caseOf(remote), c.expected) << c.error.toStdString();
    }
    // Created or replayed, the value comes through.
    EXPECT_EQ(hub::fromOutcome<int>(HubOk<int>{7, true}), (hub::R<int>{hub::Ok<int>{7}}));
    EXPECT_EQ(hub::fromLanResult<int>(LanSuccess<int>{7}), (hub::R<int>{hub::Ok<int>{7}}));
}

TEST(HubAnswers, UnsignedHintsAreBusyButARefusedSignatureAndUntrustedAnswersAreDown) {
    const std::vector<std::pair<LanResult<int>, std::string>> cases = {
        {LanHint{LanError{"unauthorized", std::nullopt, std::nullopt}}, "Down"},
        {LanHint{LanError{"stale_time", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"replayed", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"too_large", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"key_version", std::nullopt, 4}}, "Busy"},
        {LanHint{LanError{"conflict", QStringLiteral("held"), std::nullopt}}, "Busy"},  // unsigned: not a refusal
        {LanUnreachable{"timed out"}, "Down"},
        {LanUntrusted{"bad signature"}, "Down"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(caseOf(hub::fromLanResult<int>(result)), expected) << expected;
}

}  // namespace
}  // namespace tavelko
