/*
 * Exercises the LAN settings repository against the fixture's database, pairing the typed setters
 * and getters with raw access to the keys. A typed setter is checked by the text it leaves under
 * its key, and a typed getter by planting text directly and seeing what it makes of it. Text that
 * does not fit its setting reads as off, as nothing or as zero, and no error reaches the caller.
 * GoogleTest builds a new fixture object for each test, so no test sees another's repository
 * object.
 */
#include "data/lan/lan_settings_repository.h"

#include "lan_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelko::test {
namespace {

class LanSettings : public LanFixture {
protected:
    LanSettingsRepository settings{&database};

    // Writes raw text past the typed setters, so a test can plant a value such as "70000" for a
    // getter to judge.
    void store(const QString& key, const QString& value) { runTask(settings.put(key, value)); }
    // Tells a missing key (nullopt) from one holding text, which the flag getters fold into the
    // same false.
    std::optional<QString> stored(const QString& key) { return runTask(settings.get(key)); }
};

// Switching a flag off deletes its key, so a missing key and an off flag are one state.
TEST_F(LanSettings, FlagsAreStoredAsOneAndRemovedRatherThanWrittenFalse) {
    EXPECT_FALSE(runTask(settings.hubEnabled()));
    EXPECT_FALSE(runTask(settings.hubClearPending()));
    runTask(settings.setHubEnabled(true));
    runTask(settings.setHubClearPending(true));
    EXPECT_EQ(stored(kLanHubEnabledKey), "1");
    EXPECT_EQ(stored(kLanHubClearPendingKey), "1");
    EXPECT_TRUE(runTask(settings.hubEnabled()));
    EXPECT_TRUE(runTask(settings.hubClearPending()));
    runTask(settings.setHubEnabled(false));
    runTask(settings.setHubClearPending(false));
    EXPECT_EQ(stored(kLanHubEnabledKey), std::nullopt);
    EXPECT_EQ(stored(kLanHubClearPendingKey), std::nullopt);
    // Only "1" counts as on.
    for (const QString& text : {QStringLiteral("true"), QStringLiteral("0"), QStringLiteral(" 1"), QString()}) {
        // Both flags get the same text, so both getters are held to an exact match; " 1" fails
        // because nothing is trimmed.
        store(kLanHubEnabledKey, text);
        store(kLanHubClearPendingKey, text);
        EXPECT_FALSE(runTask(settings.hubEnabled())) << text.toStdString();
        EXPECT_FALSE(runTask(settings.hubClearPending())) << text.toStdString();
    }
}

TEST_F(LanSettings, AStoredPortCountsOnlyFromOneTo65535) {
    EXPECT_EQ(runTask(settings.hubPort()), std::nullopt);
    runTask(settings.setHubPort(51234));
    EXPECT_EQ(stored(kLanHubPortKey), "51234");
    EXPECT_EQ(runTask(settings.hubPort()), 51234);
    struct Case {
        QString text;
        std::optional<int> port;
    };
    // "47831 " fails for its trailing space alone, and the long run of digits must be refused, not
    // wrapped into some valid port.
    const std::vector<Case> cases{
        {"1", 1},       {"65535", 65535}, {"0", std::nullopt},     {"70000", std::nullopt},
        {"65536", std::nullopt}, {"-1", std::nullopt}, {"port", std::nullopt}, {"", std::nullopt},
        {"47831 ", std::nullopt}, {"4.7e4", std::nullopt}, {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        store(kLanHubPortKey, c.text);
        EXPECT_EQ(runTask(settings.hubPort()), c.port) << c.text.toStdString();
    }
}

TEST_F(LanSettings, TheSavedAddressReadsBackAndAnUnreadableOneReadsAsNone) {
    EXPECT_EQ(runTask(settings.savedAddress()), std::nullopt);
    runTask(settings.saveAddress(LanHubAddress{"192.168.1.20", 51000}));
    EXPECT_EQ(stored(kLanHubAddressKey), "192.168.1.20:51000");
    EXPECT_EQ(runTask(settings.savedAddress()), (LanHubAddress{"192.168.1.20", 51000}));
    runTask(settings.saveAddress(LanHubAddress{"counter.local", 47831}));
    EXPECT_EQ(runTask(settings.savedAddress()), (LanHubAddress{"counter.local", 47831}));
    for (const QString& text : {QStringLiteral("8.8.8.8:47831"), QStringLiteral("192.168.1.20:0"), QStringLiteral("junk here")}) {
        store(kLanHubAddressKey, text);
        EXPECT_EQ(runTask(settings.savedAddress()), std::nullopt) << text.toStdString();
    }
    runTask(settings.saveAddress(LanHubAddress{"10.0.0.2", 47831}));
    runTask(settings.forgetAddress());
    EXPECT_EQ(stored(kLanHubAddressKey), std::nullopt);
}

TEST_F(LanSettings, NoticeMarksReadAsZeroWhenMissingOrNotAnInteger) {
    EXPECT_EQ(runTask(settings.noticeAfter()), 0);
    EXPECT_EQ(runTask(settings.noticeMark()), 0);
    store(kLanNoticeAfterKey, "412");
    // This is 2^53 + 1, which a double cannot hold: a getter going through one would answer
    // 9007199254740992.
    store(kLanNoticeSeqMarkKey, "9007199254740993");
    EXPECT_EQ(runTask(settings.noticeAfter()), 412);
    EXPECT_EQ(runTask(settings.noticeMark()), 9007199254740993LL);
    store(kLanNoticeAfterKey, "12a");
    store(kLanNoticeSeqMarkKey, "1.5");
    EXPECT_EQ(runTask(settings.noticeAfter()), 0);
    EXPECT_EQ(runTask(settings.noticeMark()), 0);
}

TEST_F(LanSettings, PutIsAnUpsertAndRemoveTouchesOnlyItsKey) {
    store(kLanHubPortKey, "1000");
    store(kLanHubPortKey, "2000");
    store(kLanNoticeAfterKey, "5");
    EXPECT_EQ(stored(kLanHubPortKey), "2000");
    runTask(settings.remove(kLanHubPortKey));
    EXPECT_EQ(stored(kLanHubPortKey), std::nullopt);
    EXPECT_EQ(stored(kLanNoticeAfterKey), "5");
    // A key with SQL in it is only a key.
    const QString odd = QStringLiteral("x'; DROP TABLE local_meta; --");
    store(odd, "v");
    EXPECT_EQ(stored(odd), "v");
    EXPECT_EQ(stored(kLanNoticeAfterKey), "5");
}

}  // namespace
}  // namespace tavelko::test
