/*
 * Checks what SessionRoleSwitchPort reports about the LAN hub, and that a RoleSheetModel bound to
 * the port shows its warning to match. The tests move the container's LanHubController through
 * resume and shutDown and then read the port, the sheet and the sheet's changed signal. The port
 * takes no arguments, so the fixture has to name its container with setUiContainer before a test
 * makes a port, and may withdraw it only once the port is gone.
 */
#include "data/lan/lan_key_service.h"
#include "providers/lan_providers.h"
#include "providers/ui_container.h"
#include "ui/roles/role_sheet_model.h"
#include "ui/roles/session_role_switch_port.h"

#include "support/container_shutdown.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/fake_lan_mdns.h"
#include "support/fake_refresh_token_store.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"
#include "support/temp_app_folder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

const DeviceIdentity kOwner{QStringLiteral("shop-1"), QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};

using test::MemoryLanSecretStore;

// The session's role switch port over a container of its own, on an owner device whose
// stored key set holds the shop secret and whose hub is switched on.
class SessionRoleSwitchPortTest : public ::testing::Test {
protected:
    // The overrides come before the first read, so that the repositories and the hub are built on
    // the fakes and the temporary database. The two saves at the end are reads too, and must stay
    // last.
    SessionRoleSwitchPortTest() {
        const QString path = folder.path();
        c->overrideWith(appDatabaseProvider,
                        [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        c->overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c->overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        // The empty deleter makes this a non-owning pointer: the timers are a member of the
        // fixture and must not be deleted by the container.
        c->overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        c->overrideWithValue<LanSecretStore>(lanSecretStoreProvider, secrets);
        c->overrideWithValue<LanAdvertiser>(lanAdvertiserProvider, std::make_shared<test::FakeLanAdvertiser>());
        test::overrideListenPorts(*c);
        setUiContainer(c.get());

        // Shop, device, role and counter are copied from kOwner, so the stored keys belong to the
        // identity saved below.
        secrets->text = LanStoredKeys{kOwner.shopId, kOwner.deviceId, kOwner.role, kOwner.counterCode, 1, std::nullopt,
                                      QStringLiteral("a-shop-secret-that-is-long-enough-to-sign")}
                            .toJsonText();
        test::runTask(c->read(deviceIdentityRepositoryProvider).save(kOwner));
        test::runTask(c->read(lanSettingsRepositoryProvider).setHubEnabled(true));
    }
    // The port goes first, while the hub still exists. The hub is shut down only if it was built,
    // because a plain read would build it here just to stop it.
    ~SessionRoleSwitchPortTest() override {
        port.reset();
        if (c->isBuilt(lanHubControllerProvider)) test::runTask(c->read(lanHubControllerProvider).shutDown());
        setUiContainer(nullptr);
        test::shutDownContainer(c);
    }

    LanHubController& hub() { return c->read(lanHubControllerProvider); }

    // Members are destroyed in reverse order, so the container goes before the timers, clock and
    // folder it points to. The timers take the clock's address and must follow it.
    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeTimerService timers{&clock};
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    std::unique_ptr<Container> c = std::make_unique<Container>();
    std::unique_ptr<SessionRoleSwitchPort> port;
};

TEST_F(SessionRoleSwitchPortTest, TheRoleSheetWarnsAboutTheHubWhileItIsOnAndNotOnceItIsOff) {
    port = std::make_unique<SessionRoleSwitchPort>();
    // The hub setting is already saved as on, yet the port says off until the hub is resumed.
    EXPECT_FALSE(port->hubOn());
    RoleSheetModel sheet;
    sheet.setPort(port.get());
    sheet.setStartRole(SignInRole::Shopkeeper);
    EXPECT_FALSE(sheet.hubWarningShown());

    QSignalSpy changes(&sheet, &RoleSheetModel::changed);
    test::runTask(hub().resume());
    ASSERT_EQ(hub().status().phase, LanHubPhase::running);
    EXPECT_TRUE(port->hubOn());
    EXPECT_TRUE(sheet.hubWarningShown());
    // At least one signal is asked for, not an exact count, as a start may pass through several
    // phases.
    EXPECT_GE(changes.count(), 1);

    // Only the shopkeeper's sheet warns: switching to the salesperson role is what stops the hub.
    sheet.setStartRole(SignInRole::Seller);
    EXPECT_FALSE(sheet.hubWarningShown());
    sheet.setStartRole(SignInRole::Shopkeeper);

    changes.clear();
    test::runTask(hub().shutDown());
    EXPECT_FALSE(port->hubOn());
    EXPECT_FALSE(sheet.hubWarningShown());
    EXPECT_GE(changes.count(), 1);
}

TEST_F(SessionRoleSwitchPortTest, AHubThatFailedToStartStillCountsAsSwitchedOn) {
    // The stored key set lost its shop secret: the start fails, and the switch stays on.
    secrets->text = LanStoredKeys{kOwner.shopId, kOwner.deviceId, kOwner.role, kOwner.counterCode, 1, std::nullopt,
                                  std::nullopt}
                        .toJsonText();
    port = std::make_unique<SessionRoleSwitchPort>();
    test::runTask(hub().resume());
    ASSERT_EQ(hub().status().phase, LanHubPhase::failed);
    EXPECT_TRUE(port->hubOn());
}

// Here the port is made after the hub has started, so it has to take the hub's current state when
// constructed and can't rely on hearing a later change.
TEST_F(SessionRoleSwitchPortTest, AHubAlreadyRunningIsOnFromTheStart) {
    test::runTask(hub().resume());
    ASSERT_EQ(hub().status().phase, LanHubPhase::running);
    port = std::make_unique<SessionRoleSwitchPort>();
    EXPECT_TRUE(port->hubOn());
}

}  // namespace
}  // namespace tavelko
