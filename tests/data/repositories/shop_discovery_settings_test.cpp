/*
 * Checks how the owner's choice of whether the shop can be found, and where it is, is kept as text
 * rows in local_meta and agreed with the server. A local save marks a change as pending. A push
 * then reports back with the values it sent, through markPushed or markRefused, and these act only
 * if the same values are still stored. A pull takes nothing over while a change is pending. Most
 * tests are tables of rows before and after one call, and the last one goes through the
 * container's providers.
 */
#include "data/repositories/shop_discovery_settings_repository.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"

#include "records_fixture.h"
#include "support/container_shutdown.h"
#include "support/qstring_printer.h"

#include <map>

namespace tavelko::test {
namespace {

using Rows = std::map<QString, QString>;

// The keys are written out here instead of being taken from the repository, so that a renamed key,
// which would lose the choice already stored on a device, makes these tests fail.
const QString kDisc = QStringLiteral("shop_discoverable");
const QString kLoc = QStringLiteral("shop_location");
const QString kPending = QStringLiteral("shop_discovery_pending");
const QString kRefused = QStringLiteral("shop_discovery_push_refused");
const QString kSeen = QStringLiteral("shop_discovery_notice_seen");
const QString kUnknown = QStringLiteral("shop_location_unknown");

// The form a location is stored in: latitude first, six decimals, a comma and a space. However the
// text was typed, a save must end in exactly this.
const QString kDelhi = QStringLiteral("28.644800, 77.216700");
const QString kBengaluru = QStringLiteral("12.971600, 77.594600");

// Goes through the same parser that reads the stored rows, so an expected location and a read one
// are built the same way.
std::optional<ShopLocation> at(const QString& text) { return shopLocationFromStored(text); }

class DiscoveryTest : public RecordsTest {
protected:
    // Takes the address of the database in the base class, which is fully built before this
    // member.
    ShopDiscoverySettingsRepository discovery{&database};
    const DeviceIdentity owner = identityOf("OWNER");

    // Adds or replaces the rows given and removes none, which is why the tables below empty
    // local_meta before each case.
    void setRows(const Rows& rows) {
        runTask(database.transaction([rows](db::Tx& tx) {
            for (const auto& [k, v] : rows) ShopDiscoverySettingsRepository::put(tx, k, v);
        }));
    }
    // The six rows as stored (every other key of local_meta left out).
    Rows rows() {
        Rows out;
        // A key with no row is left out of the map, so a missing row and a row with an empty value
        // compare as different.
        for (const auto& k : {kDisc, kLoc, kPending, kRefused, kSeen, kUnknown})
            if (auto v = meta(k)) out[k] = *v;
        return out;
    }
};

TEST_F(DiscoveryTest, StoredRowsReadAsTheRecord) {
    struct Case {
        const char* name;
        Rows rows;
        ShopDiscoverySettings expected;
    };
    // The switch is off for exactly "0" and a mark is set for exactly "1". Other text falls back
    // to the default: discoverable, and no mark. The point 45, 77 is a valid coordinate and is
    // dropped only for lying outside India.
    const std::vector<Case> cases = {
        {"no rows: discoverable, no location, no marks", {}, {}},
        {"\"0\" is the only off", {{kDisc, "0"}}, {.discoverable = false}},
        {"\"no\" reads as on", {{kDisc, "no"}}, {}},
        {"an empty value reads as on", {{kDisc, ""}}, {}},
        {"a stored location", {{kLoc, kDelhi}}, {.location = at(kDelhi)}},
        {"a location that no longer parses reads as none", {{kLoc, "somewhere"}}, {}},
        {"a location outside India reads as none", {{kLoc, "45.000000, 77.000000"}}, {}},
        {"marks stored as \"0\" or \"true\" are not set",
         {{kPending, "0"}, {kRefused, "true"}, {kSeen, "0"}, {kUnknown, "yes"}},
         {}},
        {"every mark set",
         {{kPending, "1"}, {kRefused, "1"}, {kSeen, "1"}, {kUnknown, "1"}},
         {.pending = true, .pushRefused = true, .noticeSeen = true, .locationUnknown = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and rows left by the case before would be read as part of
        // this one.
        runTask(database.transaction([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DELETE FROM local_meta")); }));
        setRows(c.rows);
        EXPECT_EQ(runTask(discovery.read()), c.expected);
    }
}

TEST_F(DiscoveryTest, UnsentOnlyWhilePendingAndNotRefused) {
    EXPECT_FALSE((ShopDiscoverySettings{}).isUnsent());
    EXPECT_TRUE((ShopDiscoverySettings{.pending = true}).isUnsent());
    // A refused change keeps its pending mark but no longer counts as unsent, so a push that goes
    // by isUnsent does not send the same values again and again.
    EXPECT_FALSE((ShopDiscoverySettings{.pending = true, .pushRefused = true}).isUnsent());
}

TEST_F(DiscoveryTest, SaveWritesTheChoiceAndMarksOnlyAChangeOrARetryPending) {
    struct Case {
        const char* name;
        Rows before;
        bool discoverable;
        const char* text;
        // Asks for a location that only the server knows to be removed. An empty text cannot say
        // this by itself, because the field is also empty when the owner left the hidden location
        // alone.
        bool removeSaved;
        Rows after;
    };
    // A save compares the new values with the stored ones as they are read, defaults included. The
    // pending mark is set if the switch or the location differs, or if the last push was refused,
    // and the refusal mark goes. So saving "on" over no rows writes "1" with no pending mark,
    // while saving "off" over no rows sets one. A pending mark that is already there stays even
    // when nothing differs, since the earlier change has still not been sent.
    const std::vector<Case> cases = {
        {"first choice on a clean device", {}, false, "28.6448, 77.2167", false,
         {{kDisc, "0"}, {kLoc, kDelhi}, {kPending, "1"}}},
        {"the stored values again set no pending mark", {{kDisc, "1"}, {kLoc, kDelhi}}, true, "28.644800, 77.216700", false,
         {{kDisc, "1"}, {kLoc, kDelhi}}},
        {"never stored, saved as the defaults", {}, true, "", false, {{kDisc, "1"}}},
        {"the stored values after a refusal are sent once more",
         {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}, {kRefused, "1"}}, true, "28.6448 77.2167", false,
         {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}}},
        {"no change leaves an existing pending mark", {{kDisc, "0"}, {kPending, "1"}}, false, " ", false,
         {{kDisc, "0"}, {kPending, "1"}}},
        {"a text of spaces removes the stored location", {{kDisc, "1"}, {kLoc, kDelhi}, {kSeen, "1"}}, true, "   ",
         false, {{kDisc, "1"}, {kPending, "1"}, {kSeen, "1"}}},
        {"a new location replaces the old", {{kDisc, "1"}, {kLoc, kDelhi}}, true, "12.9716N 77.5946E", false,
         {{kDisc, "1"}, {kLoc, kBengaluru}, {kPending, "1"}}},
        {"hidden server location, empty field, same switch: kept, nothing to send",
         {{kDisc, "1"}, {kUnknown, "1"}}, true, "", false, {{kDisc, "1"}, {kUnknown, "1"}}},
        {"hidden server location, only the switch changed: kept, the switch pending",
         {{kDisc, "1"}, {kUnknown, "1"}}, false, "", false, {{kDisc, "0"}, {kUnknown, "1"}, {kPending, "1"}}},
        {"hidden server location kept after a refusal: pending again",
         {{kDisc, "1"}, {kUnknown, "1"}, {kPending, "1"}, {kRefused, "1"}}, true, "", false,
         {{kDisc, "1"}, {kUnknown, "1"}, {kPending, "1"}}},
        {"removing the hidden server location is a change", {{kDisc, "1"}, {kUnknown, "1"}}, true, "", true,
         {{kDisc, "1"}, {kPending, "1"}}},
        {"a typed location replaces the hidden one", {{kDisc, "1"}, {kUnknown, "1"}}, true, "28.6448,77.2167", false,
         {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}}},
        {"removal asked with nothing hidden changes nothing", {{kDisc, "1"}}, true, "", true, {{kDisc, "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTask(database.transaction([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DELETE FROM local_meta")); }));
        setRows(c.before);
        runTask(discovery.save(owner, c.discoverable, QString::fromUtf8(c.text), c.removeSaved));
        // All six rows are compared, so a mark that was set or removed by mistake fails the case
        // as well.
        EXPECT_EQ(rows(), c.after);
    }
}

TEST_F(DiscoveryTest, RefusedSavesWriteNothing) {
    struct Case {
        const char* name;
        DeviceIdentity identity;
        const char* text;
        RefusalCode code;
        const char* sentence;
    };
    // The checks run in a fixed order, and the first that fails gives the answer: the role, then
    // the form of the text, the range, and the country. A helper with the text "nowhere" is told
    // about the role, and 95, 77 is reported as out of range although it is outside India too.
    const std::vector<Case> cases = {
        {"a cashier", identityOf("CASHIER"), "28.6448, 77.2167", RefusalCode::ownerDiscovery,
         "Only the owner can change who finds the shop"},
        {"a helper, even with a bad text", identityOf("HELPER"), "nowhere", RefusalCode::ownerDiscovery,
         "Only the owner can change who finds the shop"},
        {"not two coordinates", owner, "28.6448; 77.2167", RefusalCode::pasteCoordinates,
         "Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude)."},
        {"out of range", owner, "95, 77", RefusalCode::coordinateRange,
         "Latitude must be between -90 and 90, and longitude between -180 and 180."},
        {"outside India", owner, "45, 77", RefusalCode::outsideIndia,
         "This point is outside India. Check that latitude (about 8 to 37) comes first, then longitude (about 68 to "
         "97)."},
    };
    // Each row here would be altered by a save that went through: the switch turned off, the
    // location replaced, the refusal mark removed. A partial write therefore shows in the
    // snapshot.
    setRows({{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}, {kRefused, "1"}});
    const QString before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = refusalOf<SettingsRefused>(discovery.save(c.identity, false, QString::fromUtf8(c.text), true));
        EXPECT_EQ(r.code(), c.code);
        EXPECT_EQ(r.message(), QString::fromUtf8(c.sentence));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(DiscoveryTest, OnlyTheOwnerRecordsTheNoticeAsSeen) {
    const QString before = snapshot();
    EXPECT_EQ(refusalOf<SettingsRefused>(discovery.acknowledgeNotice(identityOf("CASHIER"))).code(),
              RefusalCode::ownerDiscovery);
    EXPECT_EQ(snapshot(), before);
    runTask(discovery.acknowledgeNotice(owner));
    // Only the mark is written. No pending mark appears, so having seen the notice is nothing to
    // send.
    EXPECT_EQ(rows(), (Rows{{kSeen, "1"}}));
    EXPECT_TRUE(runTask(discovery.read()).noticeSeen);
}

TEST_F(DiscoveryTest, PulledValuesNeverOverwriteALocalChangeOrAStoredLocation) {
    struct Case {
        const char* name;
        Rows before;
        bool discoverable;
        // Whether the pull carried a location at all. True with no location beside it means that
        // one came but could not be parsed.
        bool hasLocation;
        std::optional<ShopLocation> location;
        // Whether the server says that it holds a location, which it can do without handing it
        // over.
        bool locationSet;
        bool changed;
        Rows after;
    };
    // A pending change, refused or not, blocks the whole pull. Otherwise the switch is taken over,
    // and the location follows the server's word: none set removes both the stored one and the
    // unknown mark; one set leaves a stored location alone; with none stored, a carried one is
    // stored and one that is missing or unreadable leaves the unknown mark. A pulled "on" over no
    // switch row writes no row, as it already reads as on.
    const std::vector<Case> cases = {
        {"pending: nothing taken", {{kDisc, "1"}, {kPending, "1"}}, false, true, at(kDelhi), true, false,
         {{kDisc, "1"}, {kPending, "1"}}},
        {"refused: nothing taken", {{kDisc, "0"}, {kPending, "1"}, {kRefused, "1"}}, true, false, std::nullopt, false,
         false, {{kDisc, "0"}, {kPending, "1"}, {kRefused, "1"}}},
        {"the same values change nothing", {{kDisc, "1"}, {kLoc, kDelhi}}, true, true, at(kDelhi), true, false,
         {{kDisc, "1"}, {kLoc, kDelhi}}},
        {"a new switch value", {{kDisc, "1"}}, false, false, std::nullopt, false, true, {{kDisc, "0"}}},
        {"a carried location is stored", {{kUnknown, "1"}}, true, true, at(kDelhi), true, true, {{kLoc, kDelhi}}},
        {"a location set but not carried is marked unknown", {}, true, false, std::nullopt, true, true,
         {{kUnknown, "1"}}},
        {"a location key that did not parse is marked unknown", {{kDisc, "1"}}, true, true, std::nullopt, true, true,
         {{kDisc, "1"}, {kUnknown, "1"}}},
        {"already marked unknown: a second identical pull changes nothing", {{kUnknown, "1"}}, true, false,
         std::nullopt, true, false, {{kUnknown, "1"}}},
        {"a stored location stays whatever the server holds", {{kDisc, "1"}, {kLoc, kBengaluru}}, true, true,
         at(kDelhi), true, false, {{kDisc, "1"}, {kLoc, kBengaluru}}},
        {"the server has no location any more", {{kDisc, "1"}, {kLoc, kDelhi}}, true, false, std::nullopt, false,
         true, {{kDisc, "1"}}},
        {"the server has no location: the unknown mark goes", {{kUnknown, "1"}}, true, false, std::nullopt, false,
         true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTask(database.transaction([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DELETE FROM local_meta")); }));
        setRows(c.before);
        // The answer is true in exactly the cases where the rows differ afterwards, so a repeated
        // identical pull answers false.
        EXPECT_EQ(runTask(discovery.adoptFromPull(owner, c.discoverable, c.hasLocation, c.location, c.locationSet)),
                  c.changed);
        EXPECT_EQ(rows(), c.after);
    }
    EXPECT_EQ(refusalOf<SettingsRefused>(discovery.adoptFromPull(identityOf("CASHIER"), false, false, {}, false)).code(),
              RefusalCode::ownerDiscovery);
}

TEST_F(DiscoveryTest, ServerValuesOfANewShopReplaceEverythingAndCountTheNoticeSeen) {
    // The pending mark would stop adoptFromPull. adoptServerValues goes over it, and also drops
    // the refusal and unknown marks.
    setRows({{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}, {kRefused, "1"}, {kUnknown, "1"}});
    runTask(discovery.adoptServerValues(owner, false, std::nullopt));
    // No location from the server removes the stored one; it does not mean "leave it as it is".
    EXPECT_EQ(rows(), (Rows{{kDisc, "0"}, {kSeen, "1"}}));
    runTask(discovery.adoptServerValues(owner, true, at(kBengaluru)));
    EXPECT_EQ(rows(), (Rows{{kDisc, "1"}, {kLoc, kBengaluru}, {kSeen, "1"}}));

    // Taken after the two successful calls, so the refused one has a real choice it could have
    // overwritten.
    const QString before = snapshot();
    EXPECT_EQ(refusalOf<SettingsRefused>(discovery.adoptServerValues(identityOf("HELPER"), false, std::nullopt)).code(),
              RefusalCode::ownerDiscovery);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DiscoveryTest, PushResultsMarkOnlyTheValuesStillStored) {
    struct Case {
        const char* name;
        Rows before;
        bool sentDiscoverable;
        std::optional<ShopLocation> sentLocation;
        bool pushed;          // markPushed's answer
        Rows afterPushed;     // after markPushed
        Rows afterRefused;    // after markRefused (from `before`)
    };
    // Both calls compare the values sent with those stored now. On a match, markPushed removes the
    // pending mark and answers true, while markRefused keeps it and adds the refusal mark. If the
    // switch or the location has changed since, neither touches a row. With a hidden location the
    // stored one reads as none, so having sent none is a match and the unknown mark stays. A lone
    // pending row matches "on" with no location, the defaults.
    const std::vector<Case> cases = {
        {"the values sent are the stored ones", {{kDisc, "0"}, {kLoc, kDelhi}, {kPending, "1"}}, false, at(kDelhi), true,
         {{kDisc, "0"}, {kLoc, kDelhi}}, {{kDisc, "0"}, {kLoc, kDelhi}, {kPending, "1"}, {kRefused, "1"}}},
        {"the switch changed meanwhile", {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}}, false, at(kDelhi), false,
         {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}}, {{kDisc, "1"}, {kLoc, kDelhi}, {kPending, "1"}}},
        {"the location changed meanwhile", {{kDisc, "1"}, {kLoc, kBengaluru}, {kPending, "1"}}, true, at(kDelhi), false,
         {{kDisc, "1"}, {kLoc, kBengaluru}, {kPending, "1"}}, {{kDisc, "1"}, {kLoc, kBengaluru}, {kPending, "1"}}},
        {"the switch alone, sent while the server's location is hidden", {{kDisc, "0"}, {kUnknown, "1"}, {kPending, "1"}},
         false, std::nullopt, true, {{kDisc, "0"}, {kUnknown, "1"}},
         {{kDisc, "0"}, {kUnknown, "1"}, {kPending, "1"}, {kRefused, "1"}}},
        {"never stored reads as the defaults", {{kPending, "1"}}, true, std::nullopt, true, {},
         {{kPending, "1"}, {kRefused, "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTask(database.transaction([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DELETE FROM local_meta")); }));
        setRows(c.before);
        runTask(discovery.markRefused(c.sentDiscoverable, c.sentLocation));
        EXPECT_EQ(rows(), c.afterRefused);
        // markRefused has altered the rows, so the case is set up again for markPushed to start
        // from the same state.
        runTask(database.transaction([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DELETE FROM local_meta")); }));
        setRows(c.before);
        EXPECT_EQ(runTask(discovery.markPushed(c.sentDiscoverable, c.sentLocation)), c.pushed);
        EXPECT_EQ(rows(), c.afterPushed);
    }
}

TEST_F(DiscoveryTest, ASaveDuringAPushStaysPendingForTheNextPass) {
    // "Off" differs from the default "on", so this first save is pending.
    runTask(discovery.save(owner, false, QString(), false));
    // A push has to keep the values it read, because they are what its result is later compared
    // with.
    const auto sent = runTask(discovery.read());
    runTask(discovery.save(owner, true, QString(), false));  // while the push is on its way
    // "Off" was sent and "on" is stored now. Removing the pending mark here would leave the server
    // with the old choice and nothing to show that a newer one waits.
    EXPECT_FALSE(runTask(discovery.markPushed(sent.discoverable, sent.location)));
    EXPECT_TRUE(runTask(discovery.read()).isUnsent());
    // The refusal of the old values does not stick to the new ones.
    runTask(discovery.markRefused(sent.discoverable, sent.location));
    // If it stuck, isUnsent would turn false and the newer choice would not be sent.
    EXPECT_FALSE(runTask(discovery.read()).pushRefused);
}

TEST_F(DiscoveryTest, WatchGivesTheCurrentSettingsThenEveryChange) {
    std::vector<ShopDiscoverySettings> seen;
    // The subscription is held in a local until the test ends, so it covers the save below as
    // well.
    Subscription sub = discovery.watch([&](const ShopDiscoverySettings& s) { seen.push_back(s); });
    waitUntil([&] { return seen.size() == 1; });
    EXPECT_EQ(seen.back(), ShopDiscoverySettings{});
    runTask(discovery.save(owner, true, kDelhi, false));
    // Waits for the location itself and not just for a second call, as a call could come that does
    // not have it yet.
    waitUntil([&] { return seen.size() >= 2 && seen.back().location; });
    // The switch was saved as "on", which it read as before. The pending mark comes from the new
    // location alone.
    EXPECT_EQ(seen.back(), (ShopDiscoverySettings{.location = at(kDelhi), .pending = true}));
}

TEST(DiscoveryEntries, TheStreamEntryFollowsTheContainersRepository) {
    TempAppFolder folder;
    auto c = std::make_unique<Container>();
    const QString path = folder.path();
    // The override is in place before the first read from the container, so the repository and the
    // stream are both built on the database in this folder.
    c->overrideWith(appDatabaseProvider,
                    [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    // Two reads must give the same object and not a new repository each time.
    EXPECT_EQ(&c->read(shopDiscoverySettingsRepositoryProvider), &c->read(shopDiscoverySettingsRepositoryProvider));
    {
        // The block ends the live watch before the container is shut down.
        auto live = watchLive(*c, shopDiscoverySettingsProvider);
        ASSERT_TRUE(waitUntil([&] { return live->value().has_value(); }));
        EXPECT_TRUE(live->value()->discoverable);
        // The write goes through the container's repository and must arrive in the stream, which
        // shows that both work on the same database.
        runTask(c->read(shopDiscoverySettingsRepositoryProvider).acknowledgeNotice(identityOf("OWNER")));
        EXPECT_TRUE(waitUntil([&] { return live->value()->noticeSeen; }));
    }
    // Runs before the test returns, while the folder with the database file still exists.
    shutDownContainer(c);
}

}  // namespace
}  // namespace tavelko::test
