/*
 * Runs two app installations of one shop against the local server and compares what their history
 * lists and bill pages show. Stock links the steps: an item added on the first counter travels to
 * the server and on to the second counter, and each sale comes back as a lower server stock. The
 * lists are read before and after the server's bills are fetched, because the second read must add
 * the other counter's bill without repeating the device's own sale.
 */
#include "server/app_install.h"

#include "providers/history_providers.h"
#include "providers/report_providers.h"
#include "ui/history/bill_detail_page_model.h"
#include "ui/history/history_screen_model.h"

namespace tavelko::test {
namespace {

using HistoryEndToEnd = ServerFixture;

// Two counters of one shop sell through the local server; each one's History tab shows its
// own sale as a local sale once the server has it, and the other's as a server bill after
// the bills are refreshed, and both bills open.
TEST_F(HistoryEndToEnd, EachCounterSeesItsOwnSaleOnceAndTheOthersAsAServerBill) {
    AppInstall first(*this);
    runTask(first.ctl().requestOtp(QStringLiteral("9812345691"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(first.ctl().verifyOtp(
                             QStringLiteral("9812345691"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("History Stores");
    ASSERT_FALSE(runTask(first.ctl().createShop(form)).problem);
    ASSERT_TRUE(first.ready());
    const DeviceIdentity owner = first.ready()->identity;
    const QString productId = first.c.read(uuid7Provider).next();
    const NewItemInput item = teaItem(productId, QStringLiteral("Masala Tea"), 1);
    runTask(first.c.read(inventoryRepositoryProvider).addItem(owner, item));
    first.startBackgroundWork();
    // The server's stock proves the item has arrived there, which the second counter depends on:
    // it never adds the item itself and gets it by pairing and syncing.
    ASSERT_TRUE(waitUntil([&] { return stockOf(productId) == 20000 && first.idle(); }));

    const auto offer = runTask(first.c.read(deviceAdminServiceProvider)
                                   .createPairingOffer(QStringLiteral("CASHIER"), QStringLiteral("Counter two")));
    // `ok` points into `offer`, so `offer` has to stay alive until the payload has been used for
    // pairing.
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);
    AppInstall second(*this);
    ASSERT_FALSE(runTask(second.ctl().pairDevice(ok->value.qrPayload)).problem);
    ASSERT_TRUE(second.ready());
    const DeviceIdentity cashier = second.ready()->identity;
    second.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return second.localStock(productId) == 20000 && second.idle(); }));

    // One sale on each counter, both delivered to the server.
    const QString ownerDraft = runTask(
        first.c.read(draftBillRepositoryProvider).addItemToActiveDraft(2000, productId, item.sellingPricePaise));
    runTask(first.c.read(saleRepositoryProvider).completeSale(ownerDraft, owner));
    const QString cashierDraft = runTask(
        second.c.read(draftBillRepositoryProvider).addItemToActiveDraft(3000, productId, item.sellingPricePaise));
    runTask(second.c.read(saleRepositoryProvider).completeSale(cashierDraft, cashier));
    // Quantities are in thousandths of a unit: 20000 - 2000 - 3000 = 15000, a total the server
    // reaches only after counting both sales.
    ASSERT_TRUE(waitUntil([&] { return stockOf(productId) == 15000 && first.idle() && second.idle(); }));

    HistoryScreenModel ownerTab(first.c);
    HistoryScreenModel cashierTab(second.c);
    ASSERT_TRUE(waitUntil([&] { return ownerTab.rows()->rowCount() == 1 && cashierTab.rows()->rowCount() == 1; }));
    EXPECT_EQ(ownerTab.caption(), "Sales made on this device");

    // The bills as the server lists them, fetched on both counters.
    const auto always = [] { return true; };
    runTask(first.c.read(reportsRefresherProvider).refresh(always));
    runTask(second.c.read(reportsRefresherProvider).refresh(always));
    // Two rows are the device's own sale and the other counter's bill. A server copy listed beside
    // the own sale would make three.
    ASSERT_TRUE(waitUntil([&] { return ownerTab.rows()->rowCount() == 2 && cashierTab.rows()->rowCount() == 2; }));

    for (auto* tab : {&ownerTab, &cashierTab}) {
        SCOPED_TRACE(tab == &ownerTab ? "owner" : "cashier");
        const auto& rows = tab->rows()->rows();
        // A row without `bill` is the local sale and a row with one came from the server, so the
        // pair is found without relying on the list's order.
        const auto own = std::find_if(rows.begin(), rows.end(), [](const auto& e) { return !e.bill; });
        const auto other = std::find_if(rows.begin(), rows.end(), [](const auto& e) { return e.bill != nullptr; });
        ASSERT_NE(own, rows.end());
        ASSERT_NE(other, rows.end());
        EXPECT_EQ(own->syncState, SaleSyncState::synced);
        ASSERT_TRUE(own->summary);
        EXPECT_FALSE(other->key.contains(own->summary->billNumber));
        EXPECT_EQ(tab->caption(), "Recent sales");
        const bool isOwner = tab == &ownerTab;
        EXPECT_EQ(own->summary->lines.size(), 1u);
        EXPECT_EQ(own->summary->lines[0].qtySold, isOwner ? 2000 : 3000);
        EXPECT_EQ(other->bill->itemCount, 1);
        // Each tab expects the opposite counter's figures: the owner sees the cashier's 3 units
        // and the cashier sees the owner's 2, each times the selling price.
        EXPECT_EQ(other->bill->netPaise, (isOwner ? 3 : 2) * item.sellingPricePaise);
        EXPECT_EQ(other->bill->counterCode, isOwner ? cashier.counterCode : owner.counterCode);

        // Both bills open, the server's one with the server's figures.
        BillDetailPageModel local(tab == &ownerTab ? first.c : second.c);
        local.setEntryKey(own->key);
        BillDetailPageModel server(tab == &ownerTab ? first.c : second.c);
        server.setEntryKey(other->key);
        ASSERT_TRUE(waitUntil([&] { return local.available() && server.available(); }));
        EXPECT_EQ(local.title(), own->summary->billNumber);
        EXPECT_EQ(local.lines()->rowCount(), 1);
        EXPECT_EQ(server.title(), other->bill->billNumber);
        EXPECT_TRUE(server.serverBill());
        EXPECT_EQ(server.noLinesNote(), "1 item. The items of this bill are not kept on this device.");
    }
}

}  // namespace
}  // namespace tavelko::test
