#include "data/lan/lan_rate_limiter.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const QString kDevice = QStringLiteral("device-a");

// Sends `n` requests for the key and answers how many were allowed.
int allowedOf(LanRateLimiter& limiter, const QString& key, int n) {
    int allowed = 0;
    for (int i = 0; i < n; ++i) allowed += limiter.allow(key) ? 1 : 0;
    return allowed;
}

TEST(LanRateLimiterTest, AllowsHundredTwentyInAWindowAndRefusesTheRestUntilTenSecondsAfterItsStart) {
    FakeClock clock;
    LanRateLimiter limiter(clock.function());
    const qint64 start = clock.now();
    EXPECT_EQ(allowedOf(limiter, kDevice, 120), 120);
    EXPECT_FALSE(limiter.allow(kDevice));

    // Refusals neither count nor move the window: it still ends 10 s after its first request.
    clock.set(start + 9999);
    EXPECT_EQ(allowedOf(limiter, kDevice, 50), 0);

    clock.set(start + 10000);
    EXPECT_TRUE(limiter.allow(kDevice));  // a new window, counting this one
    EXPECT_EQ(allowedOf(limiter, kDevice, 120), 119);
    clock.set(start + 19999);
    EXPECT_FALSE(limiter.allow(kDevice));
    clock.set(start + 20000);
    EXPECT_TRUE(limiter.allow(kDevice));
}

TEST(LanRateLimiterTest, WindowStartsAtTheKeysFirstRequestAndKeysCountApart) {
    FakeClock clock;
    LanRateLimiter limiter(clock.function());
    const qint64 start = clock.now();
    EXPECT_TRUE(limiter.allow(kDevice));
    clock.set(start + 6000);
    EXPECT_EQ(allowedOf(limiter, kDevice, 119), 119);
    EXPECT_FALSE(limiter.allow(kDevice));

    // Another key opens its own window now and is not held back by the first one's count.
    EXPECT_EQ(allowedOf(limiter, QStringLiteral("device-b"), 120), 120);
    EXPECT_FALSE(limiter.allow(QStringLiteral("device-b")));

    clock.set(start + 10000);
    EXPECT_TRUE(limiter.allow(kDevice));
    EXPECT_FALSE(limiter.allow(QStringLiteral("device-b")));  // its window began at +6000
    clock.set(start + 16000);
    EXPECT_TRUE(limiter.allow(QStringLiteral("device-b")));
}

TEST(LanRateLimiterTest, SweepsAtMostOnceAWindowSoManyDevicesAreNotWalkedForEveryNewWindow) {
    FakeClock clock;
    LanRateLimiter limiter(clock.function());
    for (int i = 0; i < 600; ++i) limiter.allow(QStringLiteral("a-%1").arg(i));
    clock.advance(LanRateLimiter::kWindowMs);
    EXPECT_TRUE(limiter.allow(QStringLiteral("first")));  // swept: only the new key is left
    EXPECT_EQ(limiter.trackedKeys(), 1);
    for (int i = 0; i < 600; ++i) limiter.allow(QStringLiteral("b-%1").arg(i));
    clock.advance(LanRateLimiter::kWindowMs - 1);
    EXPECT_TRUE(limiter.allow(QStringLiteral("second")));  // within the window of that sweep: none
    EXPECT_EQ(limiter.trackedKeys(), 602);
    clock.advance(1);
    EXPECT_TRUE(limiter.allow(QStringLiteral("third")));  // a window later: the ended ones go
    EXPECT_EQ(limiter.trackedKeys(), 2);
    // Every window still counts as before: the keys of the latest windows are refused at 120.
    for (int i = 1; i < LanRateLimiter::kMaxPerWindow; ++i) EXPECT_TRUE(limiter.allow(QStringLiteral("third")));
    EXPECT_FALSE(limiter.allow(QStringLiteral("third")));
}

TEST(LanRateLimiterTest, SweepsEndedWindowsOnlyWhenMoreThanFiveHundredKeysAreHeld) {
    struct Case {
        int keysHeld;      // keys in the map when a new key arrives; one of them still in its window
        int expectedKeys;  // keys in the map after the new one was added
    };
    const Case cases[] = {
        {500, 501},  // at the threshold nothing is swept
        {501, 2},    // above it the ended windows go; the live one and the new key stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keysHeld);
        FakeClock clock;
        LanRateLimiter limiter(clock.function());
        for (int i = 0; i < c.keysHeld - 1; ++i) limiter.allow(QStringLiteral("old-%1").arg(i));
        clock.advance(5000);
        EXPECT_EQ(allowedOf(limiter, QStringLiteral("live"), 120), 120);
        clock.advance(5000);
        EXPECT_TRUE(limiter.allow(QStringLiteral("new")));
        EXPECT_EQ(limiter.trackedKeys(), c.expectedKeys);
        // The sweep never forgets a running window: the live key stays refused.
        EXPECT_FALSE(limiter.allow(QStringLiteral("live")));
        EXPECT_TRUE(limiter.allow(QStringLiteral("old-0")));
    }
}

}  // namespace
}  // namespace tavelko::test
