#include "platform/avahi_lan_mdns.h"

#include "data/lan/lan_locator.h"
#include "data/lan/scripted_hub_fixture.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tavelko::test {
namespace {

const QString kTagA = QStringLiteral("00112233445566aa");
const QString kTagB = QStringLiteral("00112233445566bb");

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
    runTask(advertiser.start(51831, QStringLiteral("zelvora-hub-00112233"), kTagA));
    const auto found = search(discovery, 8000, [](const auto& hubs) { return hasTag(hubs, kTagA); });
    ASSERT_TRUE(hasTag(found, kTagA));
    for (const LanFoundHub& hub : found) {
        if (hub.shopTag != kTagA) continue;
        EXPECT_EQ(hub.address.port, 51831);
        EXPECT_TRUE(isLocalIPv4(hub.address.host)) << hub.address.host.toStdString();
    }
    runTask(advertiser.stop());
}

TEST_F(AvahiMdns, StartingTwiceLeavesOneAnnouncementWithTheSecondValuesAndStopWithdrawsIt) {
    MdnsLanAdvertiser advertiser;
    runTask(advertiser.start(51832, QStringLiteral("zelvora-hub-00112233"), kTagA));
    runTask(advertiser.start(51833, QStringLiteral("zelvora-hub-00112233"), kTagB));
    const auto found = search(discovery, 4000);
    EXPECT_TRUE(hasTag(found, kTagB));
    EXPECT_FALSE(hasTag(found, kTagA));
    for (const LanFoundHub& hub : found) EXPECT_EQ(hub.address.port, 51833);

    runTask(advertiser.stop());
    // The withdrawal's goodbye leaves the record in the daemon's cache for about a second.
    bool gone = false;
    for (int attempt = 0; attempt < 4 && !gone; ++attempt) gone = search(discovery, 1500).empty();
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

// Apart from the fixture: the daemon is out of reach on purpose.
TEST(AvahiMdnsWithoutDaemon, AnnouncingFailsWithAnErrorAndASearchEndsFailed) {
    const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tavelko-no-bus");
    {
        MdnsLanAdvertiser advertiser;
        MdnsLanDiscovery discovery;
        EXPECT_THROW(runTask(advertiser.start(51834, QStringLiteral("zelvora-hub-00112233"), kTagA)), LanMdnsError);
        std::optional<bool> failed;
        QEventLoop loop;
        Subscription sub = discovery.discover([](LanFoundHub) {},
                                              [&](bool f) {
                                                  failed = f;
                                                  loop.quit();
                                              });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(failed, true);
    }
    if (saved.isNull()) {
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
    }
}

}  // namespace
}  // namespace tavelko::test
