/*
 * Checks what the pair-again question does to a paired counter, from the home shell to the welcome
 * screen. The fixture stores an identity, tokens and one product before the gate starts, so the
 * session opens as ready. The test first backs out in two ways and finds everything in place, then
 * confirms and finds the identity and products gone. Order matters: the confirmed round wipes the
 * state that the cancelled rounds compare against.
 */
#include "data/session/session_state.h"
#include "providers/repository_providers.h"
#include "providers/sync_sheets.h"
#include "ui/gate/gate_fixture.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const DeviceIdentity kCashier{"shop-1", "dev-2", "C2", "CASHIER"};

// A paired counter in its home shell, as the unlinked banner finds it.
class PairAgain : public ::testing::Test {
protected:
    PairAgain() {
        d.me = shopDevice("CASHIER");
        // Every pull fails with a 503, so no server rows can change the product count the test
        // relies on.
        d.server.route("GET", "/sync/pull", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
        runTask(d.container().read(deviceIdentityRepositoryProvider).save(kCashier));
        runTask(d.container().read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
        auto product =
            db::ShopProductsCompanion::insert(QStringLiteral("p-1"), kCashier.shopId, 1, QStringLiteral("Dal"),
                                              QStringLiteral("staples"), QStringLiteral("PCS"), 1000, 0, 1);
        d.insertProduct(product);
    }
    bool ready() { return d.ctl().state()->is<SessionReady>(); }
    // Reads the repository, not the live provider, so it shows what a later start would find.
    std::optional<DeviceIdentity> storedIdentity() {
        return runTask(d.container().read(deviceIdentityRepositoryProvider).read());
    }
    size_t products() {
        return runTask(d.database().read([this](db::Db& dd) { return dd.select(d.database().shopProducts()).size(); }));
    }

    GateDevice d;
};

TEST_F(PairAgain, CancelledNothingChangesAndConfirmedTheCounterIsWipedAndBackAtPairing) {
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("sync-host"));
    SyncSheets& sheets = d.container().read(syncSheetsProvider);

    // The button and the Escape key must both count as a no. "escape" is only a marker for the key
    // press; the other entry is the key of a real button.
    for (const char* close : {"pair-again-cancel", "escape"}) {
        SCOPED_TRACE(close);
        auto asked = sheets.confirmPairAgain(2);
        ASSERT_TRUE(d.waitShown("pair-again-dialog"));
        if (QByteArray(close) == "escape") d.h.pressKey(Qt::Key_Escape);
        else ASSERT_TRUE(d.press(QString::fromLatin1(close)));
        // The task finishes once the dialog is answered, so the checks below see the state after
        // the answer.
        runTask(std::move(asked));
        EXPECT_FALSE(d.h.isShown("pair-again-dialog"));
        EXPECT_TRUE(ready());
        EXPECT_EQ(storedIdentity(), kCashier);
        EXPECT_EQ(products(), 1u);
        EXPECT_EQ(d.server.count("POST", "/auth/logout"), 0);
    }

    // With nothing waiting the device is wiped all the same.
    auto asked = sheets.confirmPairAgain(0);
    ASSERT_TRUE(d.waitShown("pair-again-dialog"));
    EXPECT_EQ(d.h.text("pair-again-text"),
              "The data on this device is removed so you can pair it again with a new code from the owner.");
    ASSERT_TRUE(d.press("pair-again-confirm"));
    runTask(std::move(asked));
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("sync-host"));
    const auto* out = d.ctl().state()->as<SessionSignedOut>();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->message, QStringLiteral("Ask the shop owner for a new pairing code."));
    EXPECT_EQ(d.h.text("welcome-notice"), "Ask the shop owner for a new pairing code.");
    EXPECT_EQ(storedIdentity(), std::nullopt);
    // The live provider must drop the identity too, not just the stored copy.
    EXPECT_EQ(d.container().read(deviceIdentityProvider).get(), std::nullopt);
    EXPECT_EQ(products(), 0u);
    // The count runs from the start of the test. It was 0 after both cancelled rounds, so this one
    // logout belongs to the confirmed round.
    EXPECT_EQ(d.server.count("POST", "/auth/logout"), 1);
}

}  // namespace
}  // namespace tavelko
