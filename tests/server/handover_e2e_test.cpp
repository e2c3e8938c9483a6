// A helper's cart on its way through the local server in this process: two app
// installations, each with its own database folder and container, driven through what their
// screens call. The helper sends a cart, the counter's inbox shows it, a double tap on
// "Bill it" makes one draft, and the completed sale reaches the server once.

#include "data/repositories/handover_repository.h"
#include "data/repositories/incoming_handover_repository.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "server/app_install.h"
#include "ui/handover/handover_inbox_model.h"
#include "ui/handover/token_dialog_model.h"

namespace tavelko::test {
namespace {

class HandoverE2e : public ServerFixture {
protected:
    // Passes of the device's worker, each after its fast wait on the shop's clock, until
    // `done` holds.
    template <class Pred>
    bool passUntil(AppInstall& device, Pred done, int passes = 40) {
        constexpr qint64 kFastTimerMs = 5000;
        for (int i = 0; i < passes && !done(); ++i) {
            clock.advance(kFastTimerMs);
            device.timers.advance(kFastTimerMs);
            runTask(device.c.read(syncWorkerProvider).kick());
            drainEvents(20);
        }
        return done();
    }
    qint64 serverCount(const char* sql, const QString& id) { return server->api().store().scalar(sql, {id}); }
};

TEST_F(HandoverE2e, AHelpersCartReachesTheCountersInboxIsBilledOnceAndTheSaleReachesTheServerOnce) {
    // The owner's counter opens the shop with a tea in stock.
    AppInstall counter(*this);
    runTask(counter.ctl().requestOtp(QStringLiteral("9812345690"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(counter.ctl().verifyOtp(
                             QStringLiteral("9812345690"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Handover Stores");
    ASSERT_FALSE(runTask(counter.ctl().createShop(form)).problem);
    ASSERT_TRUE(counter.ready());
    const DeviceIdentity owner = counter.ready()->identity;
    const QString teaId = counter.c.read(uuid7Provider).next();
    runTask(
        counter.c.read(inventoryRepositoryProvider).addItem(owner, teaItem(teaId, QStringLiteral("Masala Tea"), 1)));
    counter.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return stockOf(teaId) == 20000 && counter.idle(); }));

    // A helper pairs and pulls the catalogue.
    const auto offer = runTask(counter.c.read(deviceAdminServiceProvider)
                                   .createPairingOffer(QStringLiteral("HELPER"), QStringLiteral("Aisle phone")));
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);
    AppInstall helper(*this);
    ASSERT_FALSE(runTask(helper.ctl().pairDevice(ok->value.qrPayload)).problem);
    ASSERT_TRUE(helper.ready());
    const DeviceIdentity helperId = helper.ready()->identity;
    ASSERT_EQ(helperId.role, QStringLiteral("HELPER"));
    helper.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return helper.localStock(teaId) == 20000 && helper.idle(); }));

    // The helper sends three teas; its token dialog shows the server's token.
    const QString draft = runTask(helper.c.read(draftBillRepositoryProvider).addItemToActiveDraft(3000, teaId, 1000));
    const db::HandoverCartRow cart = runTask(helper.c.read(handoverRepositoryProvider).sendCart(draft, helperId));
    TokenDialogModel token(helper.c);
    token.setBillId(cart.billId);
    ASSERT_TRUE(passUntil(helper, [&] { return token.content() == TokenDialogModel::Content::Token; }));
    EXPECT_EQ(token.tokenLabel(), QStringLiteral("Token #1"));
    EXPECT_EQ(serverCount("SELECT COUNT(*) FROM handovers WHERE bill_id = ?1 AND status = 'WAITING'", cart.billId), 1);

    // The counter's inbox shows it, with the helper's counter code and the line.
    HandoverInboxModel inbox(counter.c);
    ASSERT_TRUE(passUntil(counter, [&] { return inbox.carts()->rowCount() == 1; }));
    const CartCardRow card = inbox.carts()->rows().front();
    EXPECT_EQ(card.billId, cart.billId);
    EXPECT_EQ(card.tokenLabel, QStringLiteral("Token #1"));
    EXPECT_EQ(card.fromText, QStringLiteral("from ") + helperId.counterCode);
    ASSERT_EQ(card.lines.size(), 1);
    EXPECT_EQ(card.lines.front(), QStringLiteral("3 pcs Masala Tea · ₹30.00"));

    // A double tap on "Bill it" makes one draft of the cart's lines.
    int billed = 0;
    QObject::connect(&inbox, &HandoverInboxModel::billed, [&] { ++billed; });
    inbox.bill(cart.billId);
    inbox.bill(cart.billId);
    ASSERT_TRUE(waitUntil([&] { return billed > 0 && !inbox.carts()->rows().front().busy; }));
    drainEvents(50);
    EXPECT_EQ(billed, 1);
    const auto items = runTask(counter.c.read(draftBillRepositoryProvider).items(cart.billId));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().qtyMilli, 3000);

    // The sale completes at the counter and reaches the server once, as the helper's bill.
    runTask(counter.c.read(saleRepositoryProvider).completeSale(cart.billId, owner));
    ASSERT_TRUE(passUntil(counter, [&] { return stockOf(teaId) == 17000 && counter.idle(); }));
    passUntil(
        counter, [] { return false; }, 3);
    EXPECT_EQ(serverCount("SELECT COUNT(*) FROM bills WHERE id = ?1", cart.billId), 1);
    EXPECT_EQ(serverCount("SELECT COUNT(*) FROM handovers WHERE bill_id = ?1 AND status = 'COLLECTED'", cart.billId),
              1);
    EXPECT_TRUE(passUntil(counter, [&] { return inbox.carts()->rowCount() == 0; }));
}

}  // namespace
}  // namespace tavelko::test
