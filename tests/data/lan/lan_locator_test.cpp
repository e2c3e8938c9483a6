/*
 * Tests how LanLocator finds the shop's hub: it pings the saved address, then searches and pings
 * the announced hubs of its own shop, and saves the address that answers properly. Tests that can
 * end by themselves use runTask; the others keep the locate in a Started, wait for the search to
 * run, and then announce hubs, end the search or advance the timers. The list of pinged addresses
 * and the request count of each hub show who was contacted, and the settings show what was saved.
 */
#include "data/lan/lan_locator.h"

#include "lan_fixture.h"
#include "scripted_hub_fixture.h"
#include "support/fake_lan_mdns.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>

namespace tavelko {
// Failures show the case and what it carries.
inline void PrintTo(const LanLocateResult& result, std::ostream* os) {
    *os << std::visit(overloaded{
                          [](const LanHubReached& r) { return "reached " + r.address.text().toStdString(); },
                          [](const LanHubNotReached& r) { return "not reached " + std::to_string(int(r.reach)); },
                          [](const LanBadAddress& r) { return "bad address " + std::to_string(int(r.problem)); },
                      },
                      result);
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to be in the namespace of the
// printed type and not in the test namespace.
inline void PrintTo(const LanHubAddress& address, std::ostream* os) { *os << address.text().toStdString(); }
}  // namespace tavelko

namespace tavelko::test {
namespace {

const QString kShopId = QStringLiteral("shop-1");
// The scripted hubs are built with this same device key, so the answers they sign correctly are
// accepted by the clients.
const LanCredentials kCredentials{QStringLiteral("counter-1"), QStringLiteral("CASHIER"), QStringLiteral("C1"), 3,
                                  QString(64, QLatin1Char('c'))};

// A discovery whose listening fails at once.
class BrokenDiscovery final : public LanDiscovery {
public:
    // Throws from the call itself, unlike a search that starts and later reports its failure
    // through the callback.
    Subscription discover(std::function<void(LanFoundHub)>, std::function<void(bool)>) override {
        throw LanMdnsError("no daemon");
    }
};

// The locator over a real settings table, a scripted discovery and real clients on
// 127.0.0.1; the search time runs on fake timers, the clients' waits on Qt's.
class LocatorTest : public LanFixture {
protected:
    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>(&clock);
    std::shared_ptr<FakeLanDiscovery> discovery = std::make_shared<FakeLanDiscovery>();
    std::shared_ptr<LanSettingsRepository> settings = std::make_shared<LanSettingsRepository>(&database);
    std::optional<LanCredentials> credentials = kCredentials;
    // Built from the credentials, so identity and credentials name the same device unless a test
    // resets one of them.
    std::optional<DeviceIdentity> identity =
        DeviceIdentity{kShopId, kCredentials.deviceId, kCredentials.counterCode, kCredentials.role};
    // Addresses in the order clients were made for them. An address is listed even when nothing
    // answers there, which the request counts of hubs cannot show.
    std::vector<LanHubAddress> pinged;

    // Without an argument the scripted discovery is used. The closures read credentials and
    // identity at the time of use, so tests can change them after the locator was made.
    std::unique_ptr<LanLocator> makeLocator(std::shared_ptr<LanDiscovery> d = nullptr) {
        LanLocator::IdentityReader readIdentity = [this]() -> QCoro::Task<std::optional<DeviceIdentity>> {
            co_return std::optional<DeviceIdentity>(identity);  // a copy: the member stays
        };
        LanClientFactory clients = [this](const LanHubAddress& address) {
            pinged.push_back(address);
            return std::make_unique<LanHubClient>(address, [this] { return credentials; }, clock.function());
        };
        return std::make_unique<LanLocator>([this] { return credentials; }, settings, d ? d : discovery,
                                            std::move(readIdentity), std::move(clients), timers);
    }
    // Declared after the members that makeLocator() copies into it, which must be initialized
    // first.
    std::unique_ptr<LanLocator> locator = makeLocator();

    // Protocol 1 is the one the locator accepts; a test passes 2 for a hub that answers correctly
    // but cannot be used.
    std::unique_ptr<ScriptedHub> hubAnsweringPing(qint64 protocol = 1) {
        auto hub = std::make_unique<ScriptedHub>(kCredentials.deviceKey);
        hub->answerPing(protocol);
        return hub;
    }
    std::unique_ptr<ScriptedHub> hubAnswering(int status, const LanJson& body, AnswerSigning signing) {
        auto hub = std::make_unique<ScriptedHub>(kCredentials.deviceKey);
        hub->answerJson(status, body, signing);
        return hub;
    }
    // An announcement carries a tag computed from the shop id, and the locator matches hubs by
    // that tag.
    static LanFoundHub found(const LanHubAddress& address, const QString& shopId = kShopId) {
        return LanFoundHub{address, lanShopTag(shopId)};
    }
    static LanHubAddress nowhere() { return LanHubAddress{QStringLiteral("127.0.0.1"), closedPort()}; }

    void save(const LanHubAddress& address) { runTask(settings->saveAddress(address)); }
    std::optional<LanHubAddress> saved() { return runTask(settings->savedAddress()); }

    // Locates, ending the search on its own once every found hub was handled.
    LanLocateResult locateUntilTheSearchEnds() {
        Started<LanLocateResult> locating(locator->locate());
        // The saved address is pinged before the search starts, so wait for the search, or for a
        // locate that finished without one.
        if (!waitUntil([&] { return locating.done() || discovery->runningCount() == 1; })) return {};
        discovery->end(false);
        EXPECT_TRUE(locating.wait());
        return locating.done() ? locating.value() : LanLocateResult{};
    }
};

// A missing key is noticed before both steps: the saved address is not pinged and no search
// begins.
TEST_F(LocatorTest, WithoutADeviceKeyNothingIsSentOrSearched) {
    credentials.reset();
    save(nowhere());
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubNotReached{LanReach::noKey}));
    EXPECT_TRUE(pinged.empty());
    EXPECT_EQ(discovery->searchCount(), 0);
}

TEST_F(LocatorTest, ASavedAddressThatAnswersMakesNoSearch) {
    auto hub = hubAnsweringPing();
    save(hub->address());
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubReached{hub->address()}));
    EXPECT_EQ(discovery->searchCount(), 0);
    EXPECT_EQ(hub->requestCount(), 1);
}

// The identity supplies the shop id that announcements are matched against, so without it no
// search is started and the answer is noneFound.
TEST_F(LocatorTest, WithoutAnIdentityTheSearchListensToNothing) {
    identity.reset();
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubNotReached{LanReach::noneFound}));
    EXPECT_EQ(discovery->searchCount(), 0);
}

// What the saved address answered is remembered during the search and becomes the result if
// nothing better turns up. A saved address that does not answer at all tells nothing, and the
// result is noneFound.
TEST_F(LocatorTest, TheSavedAddresssReachCountsWhenTheSearchFindsNothing) {
    struct Case {
        const char* name;
        std::optional<LanJson> hint;  // nothing: the saved address does not answer
        LanReach expected;
    };
    const Case cases[] = {
        {"key version", LanJson{{"error", "key_version"}, {"keyVersion", 4}}, LanReach::keyOutOfDate},
        {"stale time", LanJson{{"error", "stale_time"}}, LanReach::clockOff},
        {"replayed", LanJson{{"error", "replayed"}}, LanReach::unauthorized},
        {"no answer", std::nullopt, LanReach::noneFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ScriptedHub> hub;
        if (c.hint) {
            // The status is 409 for every hint, including stale_time, which comes with 401
            // elsewhere. The reach follows from the error text.
            hub = hubAnswering(409, *c.hint, AnswerSigning::none);
            save(hub->address());
        } else {
            save(nowhere());
        }
        EXPECT_EQ(locateUntilTheSearchEnds(), LanLocateResult(LanHubNotReached{c.expected}));
    }
}

// The saved address alone would give clockOff. The hub found by the search wins, and its address
// replaces the saved one.
TEST_F(LocatorTest, AHubFoundBySearchIsSavedAndBeatsTheSavedAddresssReach) {
    auto stale = hubAnswering(401, LanJson{{"error", "stale_time"}}, AnswerSigning::none);
    auto good = hubAnsweringPing();
    save(stale->address());
    discovery->hubs = {found(good->address())};
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubReached{good->address()}));
    EXPECT_EQ(saved(), good->address());
}

// One ping for the saved address and none for its two announcements, so the hub sees a single
// request and the first reach stands.
TEST_F(LocatorTest, TheSavedAddressAnnouncedAgainIsNotPingedTwice) {
    auto hub = hubAnswering(409, LanJson{{"error", "key_version"}, {"keyVersion", 4}}, AnswerSigning::none);
    save(hub->address());
    discovery->hubs = {found(hub->address()), found(hub->address())};
    EXPECT_EQ(locateUntilTheSearchEnds(), LanLocateResult(LanHubNotReached{LanReach::keyOutOfDate}));
    EXPECT_EQ(hub->requestCount(), 1);
}

// The hub of the other shop is announced first and would answer a ping, so only the tag can keep
// it from being contacted.
TEST_F(LocatorTest, OnlyHubsOfThisShopArePinged) {
    auto other = hubAnsweringPing();
    auto ours = hubAnsweringPing();
    discovery->hubs = {found(other->address(), QStringLiteral("shop-2")), found(ours->address())};
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubReached{ours->address()}));
    EXPECT_EQ(other->requestCount(), 0);
    EXPECT_EQ(pinged, std::vector<LanHubAddress>{ours->address()});
}

// Three hubs give unreachable, untrusted and clockOff in that order. The first is passed over, the
// second becomes the answer and the third does not replace it. All three are pinged, because a bad
// reach does not end the search.
TEST_F(LocatorTest, TheFirstReachThatIsNotUnreachableIsTheSearchsAnswer) {
    auto otherProtocol = hubAnsweringPing(2);
    auto stale = hubAnswering(401, LanJson{{"error", "stale_time"}}, AnswerSigning::none);
    discovery->hubs = {found(nowhere()), found(otherProtocol->address()), found(stale->address())};
    EXPECT_EQ(locateUntilTheSearchEnds(), LanLocateResult(LanHubNotReached{LanReach::untrusted}));
    EXPECT_EQ(pinged.size(), 3u);
    EXPECT_EQ(saved(), std::nullopt);
}

TEST_F(LocatorTest, AFailingSearchAnswersWhatItKnows) {
    auto stale = hubAnswering(401, LanJson{{"error", "stale_time"}}, AnswerSigning::none);
    discovery->hubs = {found(stale->address())};
    Started<LanLocateResult> locating(locator->locate());
    ASSERT_TRUE(waitUntil([&] { return discovery->runningCount() == 1; }));
    // Ends the search as failed, where false is a plain end. The reach learned from the announced
    // hub still counts.
    discovery->end(true);
    ASSERT_TRUE(locating.wait());
    EXPECT_EQ(locating.value(), LanLocateResult(LanHubNotReached{LanReach::clockOff}));

    // With no saved address and a search that cannot start there is nothing to report, and the
    // exception must not leave locate().
    locator = makeLocator(std::make_shared<BrokenDiscovery>());
    EXPECT_EQ(runTask(locator->locate()), LanLocateResult(LanHubNotReached{LanReach::noneFound}));
}

// The search is still running at 5000 ms and over at 6000, so kSearchMs has to lie between them.
// The ping begun before the end may finish and be the answer at 8000, while the address queued
// behind it is never contacted.
TEST_F(LocatorTest, APingRunningWhenTheSearchTimeEndsMayStillAnswer) {
    auto late = hubAnsweringPing();
    late->setHold(true);
    auto never = hubAnsweringPing();
    Started<LanLocateResult> locating(locator->locate());
    ASSERT_TRUE(waitUntil([&] { return discovery->runningCount() == 1; }));

    timers->advance(5000);
    discovery->announce(found(late->address()));
    discovery->announce(found(never->address()));  // queued behind the running ping
    ASSERT_TRUE(waitUntil([&] { return late->heldCount() == 1; }));
    timers->advance(1000);  // the search time ends while the ping runs
    EXPECT_EQ(discovery->runningCount(), 0);
    // Gives a locate that wrongly ended with the search the chance to finish before the check.
    drainEvents(50);
    EXPECT_FALSE(locating.done());

    timers->advance(2000);
    late->release();
    ASSERT_TRUE(locating.wait());
    EXPECT_EQ(locating.value(), LanLocateResult(LanHubReached{late->address()}));
    EXPECT_EQ(timers->elapsed(), 8000);
    EXPECT_EQ(never->requestCount(), 0);
}

TEST_F(LocatorTest, TheSearchTimeEndsASearchThatFindsNothing) {
    Started<LanLocateResult> locating(locator->locate());
    ASSERT_TRUE(waitUntil([&] { return discovery->runningCount() == 1; }));
    // One millisecond before the limit the locate must still be waiting; the next millisecond ends
    // it.
    timers->advance(LanLocator::kSearchMs - 1);
    drainEvents(20);
    EXPECT_FALSE(locating.done());
    timers->advance(1);
    ASSERT_TRUE(locating.wait());
    EXPECT_EQ(locating.value(), LanLocateResult(LanHubNotReached{LanReach::noneFound}));
    EXPECT_EQ(discovery->runningCount(), 0);
    // No timer may be left behind once the locate has ended.
    EXPECT_EQ(timers->pendingCount(), 0);
}

TEST_F(LocatorTest, APingAnswerMapsToItsReachAndOnlyProtocolOneIsSaved) {
    struct Case {
        const char* name;
        int status;
        LanJson body;
        AnswerSigning signing;
        LanReach expected;
    };
    // Signed correctly in its case below, so the protocol number alone makes it untrusted.
    const LanJson ping2{{"hub", true}, {"protocol", 2}, {"keyVersion", 3}, {"nowMs", 1}};
    const Case cases[] = {
        {"key version", 409, {{"error", "key_version"}, {"keyVersion", 4}}, AnswerSigning::none, LanReach::keyOutOfDate},
        {"stale time", 401, {{"error", "stale_time"}}, AnswerSigning::none, LanReach::clockOff},
        {"unauthorized", 401, {{"error", "unauthorized"}}, AnswerSigning::none, LanReach::unauthorized},
        {"replayed", 401, {{"error", "replayed"}}, AnswerSigning::none, LanReach::unauthorized},
        {"another hint", 413, {{"error", "too_large"}}, AnswerSigning::none, LanReach::untrusted},
        {"a signed refusal", 429, {{"error", "rate_limited"}}, AnswerSigning::right, LanReach::untrusted},
        {"another protocol", 200, ping2, AnswerSigning::right, LanReach::untrusted},
        {"an unsigned ping", 200, {{"hub", true}, {"protocol", 1}, {"keyVersion", 3}, {"nowMs", 1}},
         AnswerSigning::none, LanReach::untrusted},
    };
    // Unsigned refusals with a known hint map to their own reach. Any other hint, a signed refusal
    // or an unsigned ping is untrusted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hub = hubAnswering(c.status, c.body, c.signing);
        EXPECT_EQ(runTask(locator->ping(hub->address())), LanLocateResult(LanHubNotReached{c.expected}));
    }
    // A direct ping reports unreachable, where a locate over the same address would end with
    // noneFound.
    EXPECT_EQ(runTask(locator->ping(nowhere())), LanLocateResult(LanHubNotReached{LanReach::unreachable}));
    EXPECT_EQ(saved(), std::nullopt);
}

// The text is checked first, so a public address or blanks give a bad address rather than a reach.
// A typed address that answers is saved without any search, and forget() removes it.
TEST_F(LocatorTest, ATypedAddressIsCheckedPingedSavedAndForgotten) {
    EXPECT_EQ(runTask(locator->tryTyped(QStringLiteral("8.8.8.8"))),
              LanLocateResult(LanBadAddress{LanAddressProblem::notLocal}));
    EXPECT_EQ(runTask(locator->tryTyped(QStringLiteral("  "))), LanLocateResult(LanBadAddress{LanAddressProblem::empty}));

    auto hub = hubAnsweringPing();
    // The spaces around the address have to be ignored, as the result is compared with the hub's
    // plain address.
    const QString typed = QStringLiteral(" 127.0.0.1:%1 ").arg(hub->port());
    credentials.reset();
    EXPECT_EQ(runTask(locator->tryTyped(typed)), LanLocateResult(LanHubNotReached{LanReach::noKey}));
    EXPECT_EQ(hub->requestCount(), 0);

    credentials = kCredentials;
    EXPECT_EQ(runTask(locator->tryTyped(typed)), LanLocateResult(LanHubReached{hub->address()}));
    EXPECT_EQ(saved(), hub->address());
    EXPECT_EQ(discovery->searchCount(), 0);

    runTask(locator->forget());
    EXPECT_EQ(saved(), std::nullopt);
}

// Nothing is saved at first, and both tasks start before either is waited for. Neither may take
// the other's search or ping as a reason to give up.
TEST_F(LocatorTest, TwoLocatesAtOnceEachFindTheHub) {
    auto hub = hubAnsweringPing();
    discovery->hubs = {found(hub->address())};
    Started<LanLocateResult> first(locator->locate());
    Started<LanLocateResult> second(locator->locate());
    ASSERT_TRUE(first.wait());
    ASSERT_TRUE(second.wait()) << hub->requestCount() << " " << pinged.size() << " " << discovery->searchCount();
    EXPECT_EQ(first.value(), LanLocateResult(LanHubReached{hub->address()}));
    EXPECT_EQ(second.value(), LanLocateResult(LanHubReached{hub->address()}));
    EXPECT_EQ(saved(), hub->address());
}

}  // namespace
}  // namespace tavelko::test
