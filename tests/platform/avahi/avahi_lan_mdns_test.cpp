#include "platform/avahi_lan_mdns.h"

#include "data/lan/lan_locator.h"
#include "data/lan/scripted_hub_fixture.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace tavelko::test {
namespace {

// Each test announces its own names and tags: a record withdrawn by one test stays in the
// daemon's cache for a moment, and must not be taken for another test's.
const QString kFoundTag = QStringLiteral("00112233445566a1");
const QString kFirstTag = QStringLiteral("00112233445566b1");
const QString kSecondTag = QStringLiteral("00112233445566b2");
const QString kUnreachedTag = QStringLiteral("00112233445566c1");

// The daemons come from tests/support/with-avahi; without them these tests say why.
class AvahiMdns : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* why = std::getenv("TAVELKO_AVAHI_SKIP")) GTEST_SKIP() << "avahi-daemon not started: " << why;
        if (!std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) GTEST_SKIP() << "no private system bus: run through with-avahi";
    }

    // Every hub a search reports within `ms`, or until `enough` holds.
    std::vector<LanFoundHub> search(MdnsLanDiscovery& discovery, int ms,
                                    std::function<bool(const std::vector<LanFoundHub>&)> enough = nullptr) {
        std::vector<LanFoundHub> found;
        bool ended = false;
        QEventLoop loop;
        Subscription sub = discovery.discover(
            [&](LanFoundHub hub) {
                found.push_back(hub);
                if (enough && enough(found)) loop.quit();
            },
            [&](bool) {
                ended = true;
                loop.quit();
            });
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        sub.reset();
        EXPECT_FALSE(ended) << "the search ended on its own";
        return found;
    }

    static bool hasTag(const std::vector<LanFoundHub>& hubs, const QString& tag) {
        return std::any_of(hubs.begin(), hubs.end(), [&](const LanFoundHub& h) { return h.shopTag == tag; });
    }

    MdnsLanDiscovery discovery;
};

TEST_F(AvahiMdns, TheDiscoveryFindsTheAnnouncedHubWithItsPortAndShopTag) {
    MdnsLanAdvertiser advertiser;
    runTask(advertiser.start(51831, QStringLiteral("zelvora-hub-00112233"), kFoundTag));
    const auto found = search(discovery, 8000, [](const auto& hubs) { return hasTag(hubs, kFoundTag); });
    ASSERT_TRUE(hasTag(found, kFoundTag));
    for (const LanFoundHub& hub : found) {
        if (hub.shopTag != kFoundTag) continue;
        EXPECT_EQ(hub.address.port, 51831);
        EXPECT_TRUE(isLocalIPv4(hub.address.host)) << hub.address.host.toStdString();
    }
    runTask(advertiser.stop());
}

TEST_F(AvahiMdns, StartingTwiceLeavesOneAnnouncementWithTheSecondValuesAndStopWithdrawsIt) {
    MdnsLanAdvertiser advertiser;
    runTask(advertiser.start(51832, QStringLiteral("zelvora-hub-44556677"), kFirstTag));
    runTask(advertiser.start(51833, QStringLiteral("zelvora-hub-44556677"), kSecondTag));
    const auto found = search(discovery, 4000);
    EXPECT_TRUE(hasTag(found, kSecondTag));
    EXPECT_FALSE(hasTag(found, kFirstTag));
    for (const LanFoundHub& hub : found)
        if (hub.shopTag == kSecondTag) EXPECT_EQ(hub.address.port, 51833);

    runTask(advertiser.stop());
    // The withdrawal's goodbye leaves the record in the daemon's cache for about a second.
    bool gone = false;
    for (int attempt = 0; attempt < 4 && !gone; ++attempt) {
        const auto later = search(discovery, 1500);
        gone = !hasTag(later, kFirstTag) && !hasTag(later, kSecondTag);
    }
    EXPECT_TRUE(gone) << "the stopped announcement is still found";
}

TEST_F(AvahiMdns, TheLocatorFindsAnAnnouncedHubOfItsShopBySearchAndSavesIt) {
    const QString shopId = QStringLiteral("shop-avahi");
    const LanCredentials credentials{QStringLiteral("counter-1"), QStringLiteral("CASHIER"), QStringLiteral("C1"), 3,
                                     QString(64, QLatin1Char('c'))};
    ScriptedHub hub(credentials.deviceKey);
    hub.answerPing();
    MdnsLanAdvertiser advertiser;
    runTask(advertiser.start(hub.port(), lanServiceName(shopId), lanShopTag(shopId)));

    TempAppFolder folder;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    auto settings = std::make_shared<LanSettingsRepository>(&database);
    LanLocator::IdentityReader identity = [shopId]() -> QCoro::Task<std::optional<DeviceIdentity>> {
        co_return DeviceIdentity{shopId, QStringLiteral("counter-1"), QStringLiteral("C1"), QStringLiteral("CASHIER")};
    };
    auto source = [credentials] { return std::optional<LanCredentials>(credentials); };
    LanClientFactory clients = [source](const LanHubAddress& address) {
        return std::make_unique<LanHubClient>(address, source, systemNowMillis());
    };
    LanLocator locator(source, settings, std::make_shared<MdnsLanDiscovery>(), identity, clients,
                       std::make_shared<QtTimerService>());

    const LanLocateResult result = runTask(locator.locate(), 15000);
    ASSERT_TRUE(std::holds_alternative<LanHubReached>(result));
    const LanHubAddress reached = std::get<LanHubReached>(result).address;
    EXPECT_EQ(reached.port, hub.port());
    EXPECT_GE(hub.requestCount(), 1);
    EXPECT_EQ(runTask(settings->savedAddress()), reached);

    runTask(advertiser.stop());
    runTask(database.close());
}

// What a process whose system bus leads nowhere sees: announcing fails with an error and a
// search ends failed. 0 when both hold; otherwise what went wrong is on stderr.
int announceAndSearchWithoutDaemon() {
    int faults = 0;
    MdnsLanAdvertiser advertiser;
    MdnsLanDiscovery discovery;
    try {
        runTask(advertiser.start(51834, QStringLiteral("zelvora-hub-8899aabb"), kUnreachedTag));
        std::fprintf(stderr, "announcing without a daemon did not fail\n");
        ++faults;
    } catch (const LanMdnsError&) {
    } catch (...) {
        std::fprintf(stderr, "announcing without a daemon failed with another error\n");
        ++faults;
    }
    std::optional<bool> failed;
    QEventLoop loop;
    Subscription sub = discovery.discover([](LanFoundHub) {},
                                          [&](bool f) {
                                              failed = f;
                                              loop.quit();
                                          });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (failed != true) {
        std::fprintf(stderr, "the search did not end failed\n");
        ++faults;
    }
    return faults == 0 ? 0 : 1;
}

// Apart from the fixture: the daemon is out of reach on purpose. The D-Bus library reads the
// system bus address once per process, at its first connection, so this runs in a process of
// its own that is given the unreachable address from its start.
TEST(AvahiMdnsWithoutDaemon, AnnouncingFailsWithAnErrorAndASearchEndsFailed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tavelko-no-bus");
    EXPECT_EXIT(std::_Exit(announceAndSearchWithoutDaemon()), ::testing::ExitedWithCode(0), "");
    if (saved.isNull()) {
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
    }
}

}  // namespace
}  // namespace tavelko::test
