#include "server/app_install.h"

namespace tavelko::test {
namespace {

using TwoCounters = ServerFixture;

TEST_F(TwoCounters, ASaleOnOneCounterLowersTheStockOnTheOtherAfterOneNoticeAndOnePull) {
    // The owner's counter opens the shop and adds an item with 20 in stock.
    AppInstall first(*this);
    runTask(first.ctl().requestOtp(QStringLiteral("9812345690"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(first.ctl().verifyOtp(QStringLiteral("9812345690"), lastCode(), [] {}, WelcomeRole::Shopkeeper)).problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Two Counter Stores");
    ASSERT_FALSE(runTask(first.ctl().createShop(form)).problem);
    ASSERT_TRUE(first.ready());
    const DeviceIdentity owner = first.ready()->identity;
    const QString productId = first.c.read(uuid7Provider).next();
    const NewItemInput item = teaItem(productId, QStringLiteral("Masala Tea"), 1);
    runTask(first.c.read(inventoryRepositoryProvider).addItem(owner, item));
    first.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return stockOf(productId) == 20000 && first.idle(); }));

    // A second counter pairs with the shop, pulls the catalogue once and listens.
    const auto offer = runTask(first.c.read(deviceAdminServiceProvider).createPairingOffer(QStringLiteral("CASHIER"),
                                                                                            QStringLiteral("Counter two")));
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);
    AppInstall second(*this);
    ASSERT_FALSE(runTask(second.ctl().pairDevice(ok->value.qrPayload)).problem);
    ASSERT_TRUE(second.ready());
    second.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return second.c.read(realtimeConnectedProvider).get() && second.idle(); }));
    ASSERT_TRUE(waitUntil([&] { return second.localStock(productId) == 20000; }));
    const int pullsBefore = *second.pulls;
    const int noticesBefore = *second.stockNotices;

    // The first counter sells 3; its worker sends the sale while both apps keep running.
    const QString draft =
        runTask(first.c.read(draftBillRepositoryProvider).addItemToActiveDraft(3000, productId, item.sellingPricePaise));
    runTask(first.c.read(saleRepositoryProvider).completeSale(draft, owner));
    ASSERT_TRUE(waitUntil([&] { return stockOf(productId) == 17000; }));

    // The second counter hears one notice, pulls once and shows the lower stock.
    ASSERT_TRUE(waitUntil([&] { return second.localStock(productId) == 17000 && second.idle(); }));
    drainEvents(100);
    EXPECT_EQ(*second.stockNotices - noticesBefore, 1);
    EXPECT_EQ(*second.pulls - pullsBefore, 1);
    EXPECT_EQ(second.timers.elapsed(), 0);  // no periodic pass brought it
}

}  // namespace
}  // namespace tavelko::test
