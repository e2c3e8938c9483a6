/*
 * Follows an owner who also sells from salesperson mode back to the shop, by way of the
 * waiting-sales banner and the role choice it opens. The identity, both seller flags and the token
 * are stored before the gate starts, because the start picks the shell from them.
 */
#include "ui/gate/gate_fixture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

TEST(RoleSwitch, AnOwnerInSalespersonModeSeesTheWaitingSalesAndSwitchesBackToTheShop) {
    GateDevice d;
    const DeviceIdentity owner{"shop-1", "dev-1", "C1", "OWNER"};
    auto& ids = d.container().read(deviceIdentityRepositoryProvider);
    runTask(ids.save(owner));
    runTask(ids.setHasSellerProfile(true));
    runTask(ids.setSalespersonMode(true));
    d.store->token = "r1";
    // One pending sale in the outbox is what brings up the banner and its count of 1.
    runTask(d.container().read(appDatabaseProvider).transaction([](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                                    "created_at_ms, status) VALUES ('e1', 'SALE_DELTA', '{}', 1, 1, 'PENDING')"),
                     {}, {QStringLiteral("sync_outbox_queue")});
    }));
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("salesperson-shell"));
    ASSERT_TRUE(d.waitShown("waiting-sales-banner"));
    EXPECT_EQ(d.h.text("waiting-sales-text"), "1 sale is waiting to be sent. Switch to Shopkeeper to send it.");
    ASSERT_TRUE(d.h.click("waiting-sales-banner"));
    d.h.settle(300);
    ASSERT_TRUE(d.h.isShown("role-shopkeeper"));
    ASSERT_TRUE(d.h.click("role-shopkeeper"));
    EXPECT_TRUE(d.waitShown("home-shell"));
    // Read from the repository, so the switch is known to be stored and not only shown.
    EXPECT_FALSE(runTask(ids.salespersonMode()));
}

}  // namespace
}  // namespace tavelko
