/*
 * Tests how a device's LAN key set is parsed, fetched, held in memory, stored and deleted. The
 * fixture builds a LanKeyService over in-memory ports; a test sets the answer, identity or stored
 * entry, runs refresh, load or clear, and then compares what the service holds with what the store
 * holds. A gate shut before an operation starts stops it at a chosen await, so a clear can be
 * slipped in or the ports can be declared gone while it waits. The parsing tests need no fixture,
 * and the last two tests run the store and mark adapters over a scripted platform store and a
 * temporary database.
 */
#include "data/db/app_database.h"
#include "data/lan/lan_key_service.h"
#include "data/repositories/local_meta_store.h"
#include "support/coro_gate.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

// The parser accepts a device key of 64 characters in lower case; its cases below show 63
// characters and upper case refused. The two keys differ in their letter, so a test can tell which
// set it is looking at.
const QString kKey = QString(64, QLatin1Char('a'));
const QString kOtherKey = QString(64, QLatin1Char('b'));
// 40 characters lie inside the accepted secret length of 32 to 256.
const QString kSecret = QString(40, QLatin1Char('s'));

// The key set's storage, with switchable failures and a gate that can hold each operation.
class FakeSecretStore : public LanSecretStore {
public:
    // Empty means nothing is stored. Tests also assign it directly to plant a set left by an
    // earlier run.
    std::optional<QString> entry;
    bool failReads = false;
    bool failWrites = false;
    bool failClears = false;
    // Writes and clears are counted once past the gate and before the failure check, so a failed
    // attempt counts as well, while one still held does not.
    int writes = 0;
    int clears = 0;
    int calls = 0;  // operations asked for, held or not
    // All three operations wait on this one gate, so shutting it holds whichever the service asks
    // for first.
    Gate gate;

    QCoro::Task<std::optional<QString>> read() override {
        ++calls;
        co_await gate;
        if (failReads) throw LanSecretStoreFailure();
        // Builds a new optional rather than naming the member in co_return, so the entry is still
        // there after it has been read.
        co_return std::optional<QString>(entry);
    }
    // The text is taken by value because the coroutine may be suspended at the gate after the
    // caller's string is gone.
    QCoro::Task<void> write(QString text) override {
        ++calls;
        co_await gate;
        ++writes;
        if (failWrites) throw LanSecretStoreFailure();
        // Reached only when the write does not fail, so a failed write leaves the previous entry
        // in place. The store failure test relies on that older set surviving.
        entry = text;
    }
    QCoro::Task<void> clear() override {
        ++calls;
        co_await gate;
        ++clears;
        if (failClears) throw LanSecretStoreFailure();
        // A failed clear never gets here, which leaves the stale entry that the owed deletion
        // tests need.
        entry.reset();
    }
};

// Remembers in memory whether a deletion is still owed. It has no gate, so an operation is never
// held here.
class FlagClearMark : public LanClearMark {
public:
    bool value = false;
    // Counts both asking and setting, so portCalls() notices either use of the mark.
    int calls = 0;
    QCoro::Task<bool> pending() override {
        ++calls;
        co_return value;
    }
    QCoro::Task<void> setPending(bool pending) override {
        ++calls;
        value = pending;
        co_return;
    }
};

// Device id and role have to equal those in helperAnswer(), or refresh ends with wrongDevice. The
// shop id and the counter code H1 appear only here and not in the answer, so the stored set can
// get them only from the identity.
DeviceIdentity helperIdentity() {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("dev-helper"), QStringLiteral("H1"),
                          QStringLiteral("HELPER")};
}
// The device id is the one ownerAnswer() names as the hub, which makes this device the hub itself.
DeviceIdentity ownerIdentity() {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("dev-owner"), QStringLiteral("A"),
                          QStringLiteral("OWNER")};
}

Json hubOf(const char* deviceId) {
    return Json{{"deviceId", deviceId}, {"counterCode", "A"}, {"deviceName", "Front desk"}};
}

// The hub is another device than the one answered, so the material that fits is a device key and
// no shop secret. Key and version are parameters so that a later set can be told from an earlier
// one.
Json helperAnswer(const QString& key = kKey, qint64 version = 3) {
    return Json{{"deviceId", "dev-helper"}, {"role", "HELPER"}, {"keyVersion", version},
                {"hub", hubOf("dev-owner")}, {"deviceKey", key.toStdString()}};
}
// The device id and the hub's device id are the same, so the answer carries the shop secret in
// place of a device key.
Json ownerAnswer() {
    return Json{{"deviceId", "dev-owner"}, {"role", "OWNER"}, {"keyVersion", 3},
                {"hub", hubOf("dev-owner")}, {"shopSecret", kSecret.toStdString()}};
}

// The set expected after a refresh with helperAnswer() of the same key and version under
// helperIdentity(). Tests compare it whole, both in memory and as stored text.
LanStoredKeys helperKeys(const QString& key = kKey, qint64 version = 3) {
    return LanStoredKeys{QStringLiteral("shop-1"), QStringLiteral("dev-helper"), QStringLiteral("HELPER"),
                         QStringLiteral("H1"), version, key, std::nullopt};
}

// The default members let a bare refresh() succeed, and each test changes only what it is about.
// The ports read answer, identity and alive through this at call time, so a change takes effect in
// the next operation. The service is declared after the members it uses, because its initializer
// copies store and mark, and it is destroyed before them.
class LanKeyServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeSecretStore> store = std::make_shared<FakeSecretStore>();
    std::shared_ptr<FlagClearMark> mark = std::make_shared<FlagClearMark>();
    std::optional<DeviceIdentity> identity = helperIdentity();
    ApiResult answer = ApiOk{helperAnswer(), {}};
    // Raised before the fetch gate, so a fetch that is being held has already been counted.
    int fetches = 0;
    Gate fetchGate;
    // Like fetches, counted before the gate is awaited.
    int identityReads = 0;
    Gate identityGate;
    // False once the container that made the ports is gone.
    bool alive = true;

    LanKeyService service{[this]() -> QCoro::Task<ApiResult> {
                              ++fetches;
                              co_await fetchGate;
                              co_return ApiResult(answer);  // a copy: QCoro moves from a named lvalue
                          },
                          store,
                          [this]() -> QCoro::Task<std::optional<DeviceIdentity>> {
                              ++identityReads;
                              co_await identityGate;
                              // A copy as well, so that one identity serves several operations in
                              // the same test.
                              co_return std::optional<DeviceIdentity>(identity);
                          },
                          mark, [this] { return alive; }};

    // Total of requests made to the fetch, the identity reader, the store and the mark. Each is
    // counted as it is asked for, so a total taken while an operation is held rises only if the
    // operation goes on to make another request. Asking whether the ports are alive is not
    // counted.
    int portCalls() const { return fetches + identityReads + store->calls + mark->calls; }

    // Runs to the end before returning. Tests that need to act in the middle call
    // service.refresh() themselves and keep the task.
    LanKeysResult refresh() { return runTask(service.refresh()); }
    // Gives nothing for a successful result, so comparing it with a problem also fails when the
    // refresh unexpectedly succeeded.
    static std::optional<LanKeyProblem> problemOf(const LanKeysResult& r) {
        if (const auto* f = std::get_if<LanKeysFailed>(&r)) return f->problem;
        return std::nullopt;
    }
};

// A device whose id equals the hub's must get a shop secret and no device key; any other device,
// or one with no hub, must get a device key and no secret. A null member counts as absent, so a
// null beside the right material does no harm.
TEST(ParseLanSetup, KeepsOnlyTheKeyMaterialThatFitsThisDevicesPlaceInTheShop) {
    struct Case {
        const char* name;
        Json value;
        // Nothing means the whole answer must be refused; no partly filled setup is expected
        // anywhere.
        std::optional<LanSetup> expected;
    };
    // Takes the base by value, so each case alters its own copy. It also works on the nested hub
    // object, as in the hub name cases.
    auto with = [](Json base, const char* key, Json value) {
        base[key] = std::move(value);
        return base;
    };
    auto without = [](Json base, const char* key) {
        base.erase(key);
        return base;
    };
    // Only the hub's device id is kept in the setup. The hub's counter code and name are still
    // checked, as the refused hub cases show.
    const LanSetup helper{QStringLiteral("dev-helper"), QStringLiteral("HELPER"), 3, QStringLiteral("dev-owner"), kKey,
                          std::nullopt};
    const LanSetup owner{QStringLiteral("dev-owner"), QStringLiteral("OWNER"), 3, QStringLiteral("dev-owner"),
                         std::nullopt, kSecret};
    // The lengths sit on both sides of each limit: 32 and 256 are accepted, 31 and 257 refused.
    const std::string secret32(32, 'x'), secret256(256, 'x'), secret31(31, 'x'), secret257(257, 'x');
    auto ownerWith = [&](const std::string& s) {
        auto v = owner;
        v.shopSecret = QString::fromStdString(s);
        return v;
    };
    // A missing hub and a null hub must both give this same setup, with the device key kept.
    auto noHub = helper;
    noHub.hubDeviceId.reset();

    // Accepted answers come first, refused ones after the blank line. Limits are tested in pairs:
    // key versions 1 and 1000000 pass while 0 and 1000001 fail, and a hub name of 80 passes while
    // 81 fails. Version 3.0 equals 3 in value but is a floating-point number in JSON, and is
    // refused.
    const std::vector<Case> cases{
        {"counter with device key", helperAnswer(), helper},
        {"hub device with secret", ownerAnswer(), owner},
        {"no hub, device key", without(helperAnswer(), "hub"), noHub},
        {"null hub, device key", with(helperAnswer(), "hub", nullptr), noHub},
        {"hub device, secret of 32", with(ownerAnswer(), "shopSecret", secret32), ownerWith(secret32)},
        {"hub device, secret of 256", with(ownerAnswer(), "shopSecret", secret256), ownerWith(secret256)},
        {"hub device, null device key", with(ownerAnswer(), "deviceKey", nullptr), owner},
        {"counter, null shop secret", with(helperAnswer(), "shopSecret", nullptr), helper},
        {"key version 1", with(helperAnswer(), "keyVersion", 1), [&] { auto v = helper; v.keyVersion = 1; return v; }()},
        {"key version 1000000", with(helperAnswer(), "keyVersion", 1000000),
         [&] { auto v = helper; v.keyVersion = 1000000; return v; }()},
        {"hub name of 80", with(helperAnswer(), "hub", with(hubOf("dev-owner"), "deviceName", std::string(80, 'n'))),
         helper},

        {"hub device carrying a device key too", with(ownerAnswer(), "deviceKey", kKey.toStdString()), std::nullopt},
        {"hub device with only a device key", with(without(ownerAnswer(), "shopSecret"), "deviceKey", kKey.toStdString()),
         std::nullopt},
        {"other hub, secret too", with(helperAnswer(), "shopSecret", kSecret.toStdString()), std::nullopt},
        {"no hub, secret instead of key", with(without(without(helperAnswer(), "hub"), "deviceKey"), "shopSecret",
                                               kSecret.toStdString()),
         std::nullopt},
        {"secret of 31", with(ownerAnswer(), "shopSecret", secret31), std::nullopt},
        {"secret of 257", with(ownerAnswer(), "shopSecret", secret257), std::nullopt},
        {"secret not text", with(ownerAnswer(), "shopSecret", 12345), std::nullopt},
        {"device key upper case", with(helperAnswer(), "deviceKey", std::string(64, 'A')), std::nullopt},
        {"device key of 63", with(helperAnswer(), "deviceKey", std::string(63, 'a')), std::nullopt},
        {"key version 0", with(helperAnswer(), "keyVersion", 0), std::nullopt},
        {"key version 1000001", with(helperAnswer(), "keyVersion", 1000001), std::nullopt},
        {"key version 3.0", with(helperAnswer(), "keyVersion", 3.0), std::nullopt},
        {"key version as text", with(helperAnswer(), "keyVersion", "3"), std::nullopt},
        {"unknown role", with(helperAnswer(), "role", "MANAGER"), std::nullopt},
        {"device id with a space", with(helperAnswer(), "deviceId", "dev helper"), std::nullopt},
        {"device id of 65", with(helperAnswer(), "deviceId", std::string(65, 'd')), std::nullopt},
        {"hub not an object", with(helperAnswer(), "hub", "dev-owner"), std::nullopt},
        {"hub name of 81", with(helperAnswer(), "hub", with(hubOf("dev-owner"), "deviceName", std::string(81, 'n'))),
         std::nullopt},
        {"hub counter code lower case", with(helperAnswer(), "hub", with(hubOf("dev-owner"), "counterCode", "a1")),
         std::nullopt},
        {"hub without name", with(helperAnswer(), "hub", without(hubOf("dev-owner"), "deviceName")), std::nullopt},
        {"not an object", Json::array({helperAnswer()}), std::nullopt},
    };
    // EXPECT with the case name lets the remaining cases run after a failure and says which one it
    // was.
    for (const auto& c : cases) EXPECT_EQ(parseLanSetup(c.value), c.expected) << c.name;
}

// The first check compares exact text, so the order of the members and the leaving out of the
// absent shopSecret are part of the tested form. Entries already stored on devices have to stay
// readable, so a change of this text needs care.
TEST(LanStoredKeysText, WritesTheEntryFormAndReadsBackOnlyWellFormedSets) {
    const auto keys = helperKeys();
    EXPECT_EQ(keys.toJsonText(), QStringLiteral("{\"v\":1,\"shopId\":\"shop-1\",\"deviceId\":\"dev-helper\","
                                                "\"role\":\"HELPER\",\"counterCode\":\"H1\",\"keyVersion\":3,"
                                                "\"deviceKey\":\"") + kKey + QStringLiteral("\"}"));
    EXPECT_EQ(LanStoredKeys::fromJsonText(keys.toJsonText()), keys);
    // The other kind of set, with a secret and no device key, must survive the round trip too.
    const LanStoredKeys hub{QStringLiteral("shop-1"), QStringLiteral("dev-owner"), QStringLiteral("OWNER"),
                            QStringLiteral("A"), 4, std::nullopt, kSecret};
    EXPECT_EQ(LanStoredKeys::fromJsonText(hub.toJsonText()), hub);

    // The members common to most cases, without braces, v, key version or key material. Each case
    // adds those around it, so that it is wrong in one respect only.
    const QString base = QStringLiteral(R"("shopId":"s","deviceId":"d","role":"HELPER","counterCode":"H1")");
    struct Case {
        const char* name;
        // An empty optional is what the store's read gives when there is no entry.
        std::optional<QString> text;
        bool reads;
    };
    // Null is treated as absent here too: two nulls are refused like two missing members, while a
    // null key beside a secret is read. That last case has a secret of one character, so the
    // length limits of parseLanSetup are not applied when reading back.
    const std::vector<Case> cases{
        {"nothing", std::nullopt, false},
        {"not JSON", QStringLiteral("{\"v\":1,"), false},
        {"not an object", QStringLiteral("[1]"), false},
        {"version 2", QStringLiteral("{\"v\":2,") + base + QStringLiteral(",\"keyVersion\":1,\"deviceKey\":\"k\"}"), false},
        {"version missing", QStringLiteral("{") + base + QStringLiteral(",\"keyVersion\":1,\"deviceKey\":\"k\"}"), false},
        {"both key and secret",
         QStringLiteral("{\"v\":1,") + base + QStringLiteral(",\"keyVersion\":1,\"deviceKey\":\"k\",\"shopSecret\":\"s\"}"),
         false},
        {"neither key nor secret", QStringLiteral("{\"v\":1,") + base + QStringLiteral(",\"keyVersion\":1}"), false},
        {"both null", QStringLiteral("{\"v\":1,") + base +
                          QStringLiteral(",\"keyVersion\":1,\"deviceKey\":null,\"shopSecret\":null}"),
         false},
        {"key not text", QStringLiteral("{\"v\":1,") + base + QStringLiteral(",\"keyVersion\":1,\"deviceKey\":7}"), false},
        {"key version 0", QStringLiteral("{\"v\":1,") + base + QStringLiteral(",\"keyVersion\":0,\"deviceKey\":\"k\"}"),
         false},
        {"counter code missing",
         QStringLiteral(R"({"v":1,"shopId":"s","deviceId":"d","role":"HELPER","keyVersion":1,"deviceKey":"k"})"), false},
        {"null key beside a secret",
         QStringLiteral("{\"v\":1,") + base + QStringLiteral(",\"keyVersion\":1,\"deviceKey\":null,\"shopSecret\":\"s\"}"),
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(LanStoredKeys::fromJsonText(c.text).has_value(), c.reads) << c.name;
}

// After one refresh the result, the set in memory, the stored text and the credentials must all
// agree. The second refresh changes both key and version, so a mixture of old and new would show.
TEST_F(LanKeyServiceTest, RefreshKeepsAndStoresTheSetAndHandsOutItsCredentials) {
    const auto result = refresh();
    ASSERT_TRUE(std::holds_alternative<LanKeysOk>(result));
    EXPECT_EQ(std::get<LanKeysOk>(result).setup.deviceKey, kKey);
    EXPECT_EQ(service.stored(), helperKeys());
    EXPECT_EQ(store->entry, helperKeys().toJsonText());
    EXPECT_EQ(service.credentials(),
              (LanCredentials{QStringLiteral("dev-helper"), QStringLiteral("HELPER"), QStringLiteral("H1"), 3, kKey}));

    // A later set replaces the earlier whole.
    answer = ApiOk{helperAnswer(kOtherKey, 4), {}};
    refresh();
    EXPECT_EQ(service.stored(), helperKeys(kOtherKey, 4));
    EXPECT_EQ(store->entry, helperKeys(kOtherKey, 4).toJsonText());
}

// Every round first makes a good refresh, so there is a set that the failing one could damage. It
// also restores the identity that the first case took away.
TEST_F(LanKeyServiceTest, AFailedRefreshChangesNeitherMemoryNorTheStoredEntry) {
    struct Case {
        const char* name;
        ApiResult answer;
        std::optional<DeviceIdentity> identity;
        LanKeyProblem problem;
    };
    // Changes only the role, to one that still parses. An unknown role would make the answer
    // unreadable and give unavailable instead of wrongDevice.
    auto cashierAnswer = helperAnswer();
    cashierAnswer["role"] = "CASHIER";
    auto otherDevice = helperAnswer();
    otherDevice["deviceId"] = "dev-other";
    // Refusals 403 and 404 both mean notAllowed, while 409 falls in with server failures, rate
    // limits and unreadable bodies as unavailable. An answer that parses but names another device
    // or role is wrongDevice.
    const std::vector<Case> cases{
        {"no identity", ApiOk{helperAnswer(), {}}, std::nullopt, LanKeyProblem::notAllowed},
        {"offline", ApiOffline{}, helperIdentity(), LanKeyProblem::offline},
        {"signed out", ApiUnauthorized{}, helperIdentity(), LanKeyProblem::sessionEnded},
        {"403", ApiRejected{403, {}, {}}, helperIdentity(), LanKeyProblem::notAllowed},
        {"404", ApiRejected{404, {}, {}}, helperIdentity(), LanKeyProblem::notAllowed},
        {"409", ApiRejected{409, {}, {}}, helperIdentity(), LanKeyProblem::unavailable},
        {"server failed", ApiFailed{}, helperIdentity(), LanKeyProblem::unavailable},
        {"rate limited", ApiRateLimited{5}, helperIdentity(), LanKeyProblem::unavailable},
        {"empty body", ApiOk{std::nullopt, {}}, helperIdentity(), LanKeyProblem::unavailable},
        {"unreadable answer", ApiOk{Json{{"deviceId", "dev-helper"}}, {}}, helperIdentity(), LanKeyProblem::unavailable},
        {"role differs from the identity", ApiOk{cashierAnswer, {}}, helperIdentity(), LanKeyProblem::wrongDevice},
        {"device differs from the identity", ApiOk{otherDevice, {}}, helperIdentity(), LanKeyProblem::wrongDevice},
    };
    for (const auto& c : cases) {
        answer = ApiOk{helperAnswer(), {}};
        identity = helperIdentity();
        refresh();
        // Taken after the good refresh, which writes once itself, so any further write belongs to
        // the failing one.
        const int writesBefore = store->writes;
        answer = c.answer;
        identity = c.identity;
        EXPECT_EQ(problemOf(refresh()), c.problem) << c.name;
        EXPECT_EQ(service.stored(), helperKeys()) << c.name;
        EXPECT_EQ(store->entry, helperKeys().toJsonText()) << c.name;
        EXPECT_EQ(store->writes, writesBefore) << c.name;
    }
}

// The identity is read before the fetch, and without one the server is not asked at all.
TEST_F(LanKeyServiceTest, WithoutAnIdentityNothingIsFetched) {
    identity.reset();
    EXPECT_EQ(problemOf(refresh()), LanKeyProblem::notAllowed);
    EXPECT_EQ(fetches, 0);
}

// Storage holds version 2 and the server answers version 3. The write fails, so refresh reports
// storeFailed, yet version 3 is in use while version 2 stays in storage.
TEST_F(LanKeyServiceTest, AStoreFailureKeepsTheNewSetInMemoryForTheRestOfTheRun) {
    store->entry = helperKeys(kOtherKey, 2).toJsonText();
    store->failWrites = true;
    EXPECT_EQ(problemOf(refresh()), LanKeyProblem::storeFailed);
    // ASSERT, because the next line dereferences the credentials.
    ASSERT_TRUE(service.credentials());
    EXPECT_EQ(service.credentials()->deviceKey, kKey);
    EXPECT_EQ(store->entry, helperKeys(kOtherKey, 2).toJsonText());

    // Loading again before use does not bring the older stored set back.
    runTask(service.load());
    EXPECT_EQ(service.credentials()->deviceKey, kKey);

    // After a restart the storage's set is what there is.
    LanKeyService restarted([]() -> QCoro::Task<ApiResult> { co_return ApiOffline{}; }, store,
                            []() -> QCoro::Task<std::optional<DeviceIdentity>> { co_return helperIdentity(); });
    // This service shares only the store with the first one and its fetch would answer offline, so
    // version 2 can come only from the entry.
    runTask(restarted.load());
    EXPECT_EQ(restarted.stored(), helperKeys(kOtherKey, 2));
}

// Credentials need a device key. The hub's set has only the secret, so a held set does not imply
// that credentials are available.
TEST_F(LanKeyServiceTest, TheHubDevicesSetHoldsTheSecretAndSignsNothing) {
    identity = ownerIdentity();
    answer = ApiOk{ownerAnswer(), {}};
    ASSERT_TRUE(std::holds_alternative<LanKeysOk>(refresh()));
    ASSERT_TRUE(service.stored());
    EXPECT_EQ(service.stored()->shopSecret, kSecret);
    EXPECT_EQ(service.stored()->deviceKey, std::nullopt);
    EXPECT_EQ(service.credentials(), std::nullopt);
}

// A set taken from storage is not kept against a later load: once the entry no longer reads, the
// next load leaves nothing in memory. This differs from a set that came from a refresh whose write
// failed, which load leaves alone.
TEST_F(LanKeyServiceTest, LoadTakesTheStoredSetOrNothing) {
    store->entry = helperKeys().toJsonText();
    runTask(service.load());
    EXPECT_EQ(service.stored(), helperKeys());

    store->entry = QStringLiteral("{\"v\":2}");
    runTask(service.load());
    EXPECT_EQ(service.stored(), std::nullopt);

    store->entry = helperKeys().toJsonText();
    // The entry itself is well formed here, so only the failed read can explain the empty result.
    // The failure must not escape from load either, as runTask would pass it on.
    store->failReads = true;
    runTask(service.load());
    EXPECT_EQ(service.stored(), std::nullopt);
    EXPECT_EQ(service.credentials(), std::nullopt);
}

TEST_F(LanKeyServiceTest, ClearForgetsAtOnceAndDeletesTheEntry) {
    refresh();
    // Shut only after the refresh, whose write goes through the same gate.
    store->gate.shut();
    // A QCoro task starts at once, so this call runs clear up to the shut gate and returns with
    // the deletion still waiting.
    auto clearing = service.clear();
    // Memory is empty before the storage has even answered.
    EXPECT_EQ(service.stored(), std::nullopt);
    EXPECT_EQ(service.credentials(), std::nullopt);
    store->gate.openNow();
    runTask(std::move(clearing));
    EXPECT_EQ(store->entry, std::nullopt);
    // The deletion went through, so none is owed.
    EXPECT_FALSE(mark->value);
}

// A deletion that fails leaves the mark set, and the mark has two effects: load tries the deletion
// again and takes nothing from the entry, and refresh tries it before writing. The mark goes once
// the stale entry is deleted or overwritten.
TEST_F(LanKeyServiceTest, AFailedDeletionIsOwedAndRetriedAtLoadAndBeforeTheNextWrite) {
    refresh();
    store->failClears = true;
    runTask(service.clear());  // the failure does not reach the caller
    EXPECT_EQ(service.stored(), std::nullopt);
    EXPECT_TRUE(mark->value);
    ASSERT_TRUE(store->entry);  // still there, stale

    // Next start: the deletion fails again, and the stale set is not loaded.
    runTask(service.load());
    EXPECT_EQ(service.stored(), std::nullopt);
    EXPECT_TRUE(mark->value);

    // Next start with a working store: deleted, mark gone, nothing loaded.
    store->failClears = false;
    // Counted from here, so the check sees only the attempt made by this load.
    const int clearsBefore = store->clears;
    runTask(service.load());
    EXPECT_EQ(store->clears, clearsBefore + 1);
    EXPECT_EQ(store->entry, std::nullopt);
    EXPECT_FALSE(mark->value);
    EXPECT_EQ(service.stored(), std::nullopt);

    // Before a write: the owed deletion is tried first.
    store->entry = helperKeys(kOtherKey, 1).toJsonText();
    // Sets up by hand an owed deletion over a stale version 1. The store keeps refusing to clear,
    // so only the write can settle it.
    mark->value = true;
    store->failClears = true;
    const int clears = store->clears;
    // A failed deletion does not stop the write, and the refresh still succeeds.
    ASSERT_TRUE(std::holds_alternative<LanKeysOk>(refresh()));
    EXPECT_EQ(store->clears, clears + 1);
    // The new set replaced the stale one whole, so nothing is owed any more.
    EXPECT_EQ(store->entry, helperKeys().toJsonText());
    EXPECT_FALSE(mark->value);
}

// Clear has to win over a refresh already under way, at two points: while the fetch is running and
// while the set is being written.
TEST_F(LanKeyServiceTest, ASetArrivingAfterClearIsNotKeptOrStored) {
    fetchGate.shut();
    auto refreshing = service.refresh();
    // Makes sure the refresh really is waiting in the fetch, as otherwise the clear would not
    // overlap with it and the test would prove nothing.
    ASSERT_TRUE(fetchGate.holding());
    runTask(service.clear());
    fetchGate.openNow();
    // The fetch did return a good answer, but the refresh reports unavailable because the set was
    // cleared in the meantime.
    EXPECT_EQ(problemOf(runTask(std::move(refreshing))), LanKeyProblem::unavailable);
    EXPECT_EQ(service.stored(), std::nullopt);
    EXPECT_EQ(store->entry, std::nullopt);

    // A clear asked for while the set is being written runs after the write, so the entry
    // ends deleted.
    store->gate.shut();
    // The fetch gate is open again and no deletion is owed, so this refresh runs on until its
    // write is held at the store.
    auto second = service.refresh();
    auto clearing = service.clear();
    EXPECT_EQ(service.stored(), std::nullopt);
    store->gate.openNow();
    // The result is left unchecked, since what matters is the state after both tasks have
    // finished.
    runTask(std::move(second));
    runTask(std::move(clearing));
    EXPECT_EQ(store->entry, std::nullopt);
    EXPECT_EQ(service.stored(), std::nullopt);
}

// Each round holds an operation at one await, declares the ports gone, and lets it resume. The
// call already made may finish, but no new one may follow.
TEST_F(LanKeyServiceTest, AnOperationResumedAfterItsPortsWentTouchesNoneOfThemAgain) {
    using Start = QCoro::Task<void> (*)(LanKeyService&);
    // Without captures these lambdas convert to plain function pointers, and their coroutines
    // depend on no closure object. The service is a fixture member and outlives every task.
    const Start load = [](LanKeyService& s) -> QCoro::Task<void> { co_await s.load(); };
    // Drops the refresh result so that all three operations have the same type.
    const Start refresh = [](LanKeyService& s) -> QCoro::Task<void> { co_await s.refresh(); };
    const Start clear = [](LanKeyService& s) -> QCoro::Task<void> { co_await s.clear(); };
    // Where the operation waits when the container that made its ports goes.
    struct Case {
        const char* name;
        Start start;
        Gate* held;
        // When true, load and refresh try the deletion first, so the store gate holds that
        // deletion and not the later read or write.
        bool deletionOwed;
    };
    const Case cases[] = {
        {"load, deleting an owed set", load, &store->gate, true},
        {"load, reading the set", load, &store->gate, false},
        {"refresh, reading the identity", refresh, &identityGate, false},
        {"refresh, fetching", refresh, &fetchGate, false},
        {"refresh, deleting an owed set before the write", refresh, &store->gate, true},
        {"clear, deleting", clear, &store->gate, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The previous round left this false, and a held deletion may have emptied the entry, so
        // both are set up again.
        alive = true;
        store->entry = helperKeys().toJsonText();
        mark->value = k.deletionOwed;
        k.held->shut();
        auto running = k.start(service);
        ASSERT_TRUE(k.held->holding());
        // The held call is already in this total, because the ports count before they wait.
        const int calls = portCalls();
        const int writes = store->writes;

        alive = false;
        k.held->openNow();
        runTask(std::move(running));
        EXPECT_EQ(portCalls(), calls);
        // In no case is the held call a write, so any rise here would be a write begun after the
        // ports went.
        EXPECT_EQ(store->writes, writes);
        // Where an owed deletion goes through after the gate opens, the mark still stays set,
        // since removing it would be another port call. The next start would then simply delete
        // again.
        EXPECT_EQ(mark->value, k.deletionOwed);
        // In the reading case the held read does return the planted set, and load has to drop it.
        if (k.start == load) EXPECT_EQ(service.stored(), std::nullopt);
    }
}

// The platform store under the LAN store: every failure becomes LanSecretStoreFailure.
class ScriptedKeyStore : public SecureKeyStore {
public:
    std::map<QString, QString> values;
    // Run first in every operation when set, and expected to throw, so the map stays unchanged.
    // The exception reaches the caller when the task is awaited.
    std::function<void()> fault;
    QCoro::Task<std::optional<QString>> read(QString key) override {
        if (fault) fault();
        // Looks the key up with find, because operator[] would add an empty entry and upset the
        // size check in the test below.
        const auto it = values.find(key);
        co_return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    QCoro::Task<void> write(QString key, QString value) override {
        if (fault) fault();
        values[key] = value;
        co_return;
    }
    QCoro::Task<void> remove(QString key) override {
        if (fault) fault();
        values.erase(key);
        co_return;
    }
};

TEST(SecureLanSecretStoreTest, UsesItsEntryAndTurnsEveryPlatformErrorIntoItsOwnFailure) {
    auto platform = std::make_shared<ScriptedKeyStore>();
    // An unrelated entry in the same platform store; it has to survive the clear.
    platform->values[QStringLiteral("zelvora.refresh_token")] = QStringLiteral("other");
    SecureLanSecretStore store(platform);
    runTask(store.write(QStringLiteral("set")));
    EXPECT_EQ(platform->values[QStringLiteral("zelvora.lan_keys")], QStringLiteral("set"));
    EXPECT_EQ(runTask(store.read()), QStringLiteral("set"));
    runTask(store.clear());
    EXPECT_EQ(runTask(store.read()), std::nullopt);
    // Only the unrelated entry is left, so clear removed its own entry and nothing else.
    EXPECT_EQ(platform->values.size(), 1u);

    // The last fault is not one of the platform store's own exception types, so the adapter has to
    // catch more than those two.
    const std::vector<std::pair<const char*, std::function<void()>>> faults{
        {"unavailable", [] { throw SecureStoreFailure(); }},
        {"timed out", [] { throw SecureStoreTimeout(); }},
        {"anything else", [] { throw std::runtime_error("keyring said no"); }},
    };
    for (const auto& [name, fault] : faults) {
        platform->fault = fault;
        EXPECT_THROW(runTask(store.read()), LanSecretStoreFailure) << name;
        EXPECT_THROW(runTask(store.write(QStringLiteral("x"))), LanSecretStoreFailure) << name;
        EXPECT_THROW(runTask(store.clear()), LanSecretStoreFailure) << name;
    }
}

TEST(LocalMetaLanClearMarkTest, IsALocalMetaKeyThatOutlivesTheShopWipe) {
    // Declared before the database, so the folder is destroyed after it.
    TempAppFolder folder;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    LocalMetaLanClearMark mark(&database);
    EXPECT_FALSE(runTask(mark.pending()));
    runTask(mark.setPending(true));
    EXPECT_TRUE(runTask(mark.pending()));
    // Reads the key past the mark, fixing its name and the value 1 in local meta, since an owed
    // deletion has to be found again at a later start.
    EXPECT_EQ(runTask(database.read([](db::Db& d) { return readMeta(d, QStringLiteral("lan_keys_clear_pending")); })),
              QStringLiteral("1"));

    // Sign-out clears the keys and then wipes the shop's data: the owed deletion survives it.
    runTask(database.wipeShopData());
    EXPECT_TRUE(runTask(mark.pending()));

    // Setting false leaves no value under the key, rather than a second value meaning no.
    runTask(mark.setPending(false));
    EXPECT_FALSE(runTask(mark.pending()));
    EXPECT_EQ(runTask(database.read([](db::Db& d) { return readMeta(d, QStringLiteral("lan_keys_clear_pending")); })),
              std::nullopt);
    runTask(database.close());
}

}  // namespace
}  // namespace tavelko::test
