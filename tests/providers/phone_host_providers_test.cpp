#include "providers/omni_search_fixture.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/scanned_card_controller.h"
#include "providers/session_state_providers.h"
#include "providers/shop_network_ports.h"
#include "support/free_port.h"
#include "support/phone_test_client.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavelko::test {
namespace {

const QString kSugarCode = QStringLiteral("8901000000011");

QByteArray body(const PhoneJson& json) { return encodePhoneJson(json); }

// The container as the billing screen has it: a real database with a catalogue, the real
// scanned card, customer display and phone host, on loopback.
class PhoneHostEntries : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<OmniSearchWorld>(*container);
        overrideListenPorts(*container);
        container->overrideWithValue<LocalAddressLister>(
            localAddressesProvider, std::make_shared<LocalAddressLister>([] {
                return QStringList{QStringLiteral("192.168.1.20")};
            }));
        signInAs(QStringLiteral("dev-1"));
        sugar = world->addProduct(7, QStringLiteral("Sugar"), 50000, kSugarCode, QStringLiteral("KG"));
    }
    void TearDown() override {
        container->read(phoneHostControllerProvider).dispose();
        world.reset();
        shutDownContainer(container);
    }

    void signInAs(const QString& deviceId) {
        container->read(deviceIdentityProvider)
            .set(DeviceIdentity{kSearchShop, deviceId, QStringLiteral("C1"), QStringLiteral("OWNER")});
    }
    PhoneHostController& host() { return container->read(phoneHostControllerProvider); }
    // A phone that joined by the code on screen and chose its job; waits for the next code.
    std::unique_ptr<PhoneTestClient> join(const QString& name, const char* job) {
        EXPECT_TRUE(waitUntil([&] { return host().state().code.has_value(); }, 5000));
        const QString code = *host().state().code;
        auto phone = std::make_unique<PhoneTestClient>(*host().state().port, systemNowMillis(), ++seeds * 1000);
        EXPECT_EQ(phone->joinByCode(code, name).status, 200);
        EXPECT_EQ(phone->call("POST", "/phone/v1/job", body({{"job", job}})).status, 200);
        // The used offer is renewed by the next tick.
        EXPECT_TRUE(waitUntil([&] { return host().state().code && *host().state().code != code; }, 5000));
        return phone;
    }
    PhoneJson poll(PhoneTestClient& phone) {
        const PhoneReply reply = phone.call("GET", "/phone/v1/display?since=0");
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }

    std::unique_ptr<Container> container = std::make_unique<Container>();
    std::unique_ptr<OmniSearchWorld> world;
    QString sugar;
    quint32 seeds = 0;
};

TEST_F(PhoneHostEntries, APhoneScanReachesTheScannedCardAndTheBillReachesTheDisplayPhone) {
    auto& display = container->read(customerDisplayProvider);
    runTask(host().startOffering());
    ASSERT_TRUE(host().state().port.has_value());

    auto scanner = join(QStringLiteral("Shelf phone"), "scanner");
    const PhoneReply scanned = scanner->call("POST", "/phone/v1/scan", body({{"code", kSugarCode.toStdString()}}));
    EXPECT_EQ(scanned.json().dump(), R"({"result":"found","name":"Sugar"})");
    const auto card = container->read(scannedCardProvider).card();
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->productId, sugar);
    EXPECT_EQ(card->phoneName, QStringLiteral("Shelf phone"));
    EXPECT_EQ(host().state().sessions.at(0).lastScanName, QStringLiteral("Sugar"));

    // No display phone yet: the card's product goes on the bill and the display stays idle.
    const auto product = runTask(container->read(productRepositoryProvider).byId(sugar));
    ASSERT_TRUE(product.has_value());
    runTask(container->read(addToCartProvider)(*product, 1500));
    ASSERT_TRUE(waitUntil([&] { return world->bill()[sugar] == 1500; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(display.current().state, DisplayState::idle);

    // A display phone joins: the display reads the bill and shows it.
    auto screen = join(QStringLiteral("Customer screen"), "display");
    ASSERT_TRUE(waitUntil([&] { return display.current().state == DisplayState::bill; }, 5000));
    const PhoneJson shown = poll(*screen);
    EXPECT_EQ(shown["state"], "bill");
    EXPECT_EQ(shown["counter"], "C1");
    EXPECT_EQ(shown["lines"].dump(),
              R"([{"name":"Sugar","qtyMilli":1500,"unitPricePaise":2500,"linePaise":3750,"unit":"KG"}])");
    EXPECT_EQ(shown["netPaise"], 3750);
}

TEST_F(PhoneHostEntries, AnotherSignedInDeviceEndsEveryPhoneAndStartsTheDisplayAgain) {
    auto& display = container->read(customerDisplayProvider);
    runTask(host().startOffering());
    auto screen = join(QStringLiteral("Customer screen"), "display");
    display.showSample(QStringLiteral("Sample"));
    ASSERT_GT(display.current().rev, 1);

    signInAs(QStringLiteral("dev-2"));
    EXPECT_EQ(host().state(), PhoneHostState{});
    EXPECT_EQ(screen->call("GET", "/phone/v1/ping").status, 0);  // the server went with the phones
    // The display begins again: the sample is gone and the revision counts from 1 anew.
    EXPECT_TRUE(waitUntil([&] { return display.current().state == DisplayState::idle; }, 5000));
    EXPECT_LE(display.current().rev, 3);
}

}  // namespace
}  // namespace tavelko::test
