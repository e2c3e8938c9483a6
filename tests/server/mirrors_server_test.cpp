/*
 * Creates bills, shifts, carts, devices and settings on the local server, then passes the raw
 * answers to the app's own parsers. Each parser returns an optional, so an answer it cannot read
 * shows up as an empty value and fails the test. The figures are chosen so that totals can be
 * worked out by hand, and several requests are repeated with a role that the server must refuse.
 */
#include "server/server_fixture.h"

#include "data/repositories/handover_records.h"
#include "data/shop/low_stock_sharing_service.h"
#include "domain/server_bill.h"
#include "domain/server_shift.h"
#include "domain/shop_device.h"

namespace tavelko::test {
namespace {

const QString kOwnerPhone = QStringLiteral("+919812345680");

// The local server's answers that the app mirrors or shows are read whole by the app's own
// readers: the server and the readers agree on every shape.
using ServerAnswers = ServerFixture;

TEST_F(ServerAnswers, BillsAndShiftsPagesReadWholeWithSplitsCursorsAndTallies) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Biscuits", 1);
    const QString shift = newId();
    // The opening cash of 100.00 is the base of the expected cash at closing, and both bills carry
    // this shift's id so that they count towards its tallies.
    ASSERT_EQ(post("/shifts/open", event(o.shopId, o.deviceId, Json{{"shiftId", shift.toStdString()}, {"openingCash", "100.00"}}),
                   o.token)
                  .status,
              200);
    Json cash = sale(o, p, "1.000", "C1-0001");
    cash["shiftId"] = shift.toStdString();
    ASSERT_EQ(post("/bills/settle", cash, o.token).status, 200);
    Json split = sale(o, p, "2.000", "C1-0002");
    split["shiftId"] = shift.toStdString();
    split["paymentMethod"] = "SPLIT";
    // The parts add up to the bill: 5.00 + 15.00 = 20.00 for two units at 10.00.
    split["payments"] = Json::array({Json{{"method", "CASH"}, {"amount", "5.00"}}, Json{{"method", "UPI_DIRECT"}, {"amount", "15.00"}}});
    ASSERT_EQ(post("/bills/settle", split, o.token).status, 200);

    // A page size of 1 with two bills forces a cursor, and the second page must then end the list
    // by having none.
    const Answer first = get("/bills?limit=1", o.token);
    ASSERT_EQ(first.status, 200);
    const auto page1 = parseServerBillsPage(first.body);
    ASSERT_TRUE(page1) << first.body.dump();
    ASSERT_TRUE(page1->nextCursor);
    const auto page2 = parseServerBillsPage(get("/bills?limit=1&before=" + *page1->nextCursor, o.token).body);
    ASSERT_TRUE(page2);
    EXPECT_FALSE(page2->nextCursor);
    std::vector<ServerBill> bills = page1->items;
    bills.insert(bills.end(), page2->items.begin(), page2->items.end());
    ASSERT_EQ(bills.size(), 2u);
    // The bills are told apart by number, so the checks hold whichever of them the server lists
    // first.
    const auto& splitBill = bills[0].billNumber == "C1-0002" ? bills[0] : bills[1];
    const auto& cashBill = bills[0].billNumber == "C1-0002" ? bills[1] : bills[0];
    EXPECT_EQ(splitBill.netPaise, 2000);
    EXPECT_EQ(splitBill.payments,
              (std::vector<PaymentPart>{{PaymentMethod::cash, 500}, {PaymentMethod::upiDirect, 1500}}));
    // A bill paid in one way has no parts at all, so readers must fall back on its payment method.
    EXPECT_FALSE(cashBill.payments);
    EXPECT_EQ(cashBill.paymentMethod, QStringLiteral("CASH"));

    const auto open = parseServerShiftsPage(get("/shifts", o.token).body);
    ASSERT_TRUE(open);
    ASSERT_EQ(open->items.size(), 1u);
    EXPECT_FALSE(open->items[0].isClosed());
    EXPECT_EQ(open->items[0].openingPaise, 10000);

    ASSERT_EQ(post("/shifts/close",
                   event(o.shopId, o.deviceId,
                         Json{{"shiftId", shift.toStdString()}, {"declaredCash", "110.00"}, {"declaredUpi", "15.00"}}),
                   o.token)
                  .status,
              200);
    const auto closed = parseServerShiftsPage(get("/shifts", o.token).body);
    ASSERT_TRUE(closed);
    const ServerShift& s = closed->items.at(0);
    EXPECT_TRUE(s.isClosed());
    // Cash sales are 10.00 from the first bill plus 5.00 of the split one. With the opening 100.00
    // the drawer should hold 115.00, and the declared 110.00 gives a variance of -500 paise. The
    // declared UPI matches the split's 15.00, so its variance is zero.
    EXPECT_EQ(s.cashSalesPaise, 1500);
    EXPECT_EQ(s.upiSalesPaise, 1500);
    EXPECT_EQ(s.expectedCashPaise, 11500);
    EXPECT_EQ(s.cashVariancePaise, -500);
    EXPECT_EQ(s.upiVariancePaise, 0);
    EXPECT_EQ(s.billCount, 2);
}

TEST_F(ServerAnswers, HandoversDevicesPairingOffersAndSharingReadWhole) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Tea", 1);
    // The owner's device and these two make the three listed below. The pairing order matters,
    // because the list is expected to show the owner first and the helper second.
    const Counter helper = pairCounter(o, "HELPER");
    const Counter cashier = pairCounter(o, "CASHIER");
    const Answer handed = post("/bills/handover",
                               event(o.shopId, helper.deviceId,
                                     Json{{"billId", newId().toStdString()},
                                          {"billNumber", (helper.counterCode + "-0001").toStdString()},
                                          {"items", Json::array({Json{{"shopProductId", p.toStdString()},
                                                                      {"qtySold", "2.000"},
                                                                      {"unitSellingPrice", "10.00"}}})}}),
                               helper.token);
    ASSERT_EQ(handed.status, 200) << handed.body.dump();
    const Answer waiting = get("/handovers", cashier.token);
    ASSERT_EQ(waiting.status, 200);
    const auto carts = parseWaitingCarts(waiting.body);
    ASSERT_TRUE(carts) << waiting.body.dump();
    ASSERT_EQ(carts->size(), 1u);
    EXPECT_EQ(carts->at(0).grossPaise, 2000);
    EXPECT_EQ(carts->at(0).fromCounterCode, helper.counterCode);
    // A helper may send a cart but not read the waiting list, which the cashier just could.
    EXPECT_EQ(get("/handovers", helper.token).status, 403);

    const auto devices = ShopDevice::parseList(get("/devices", o.token).body);
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->size(), 3u);
    EXPECT_TRUE(devices->at(0).isOwner());
    EXPECT_EQ(devices->at(1).role, "HELPER");
    EXPECT_EQ(get("/devices", cashier.token).status, 403);

    const Answer offered = post("/devices/pairing-tokens", Json{{"role", "CASHIER"}}, o.token);
    // The parser is given the arrival time, and the expiry is expected 600 seconds after it. The
    // same test clock serves both sides, so the comparison can be exact.
    const qint64 arrived = clock.now();
    const auto offer = PairingOffer::parse(offered.body, arrived);
    ASSERT_TRUE(offer) << offered.body.dump();
    EXPECT_EQ(offer->role, "CASHIER");
    EXPECT_EQ(offer->expiresAt.toMSecsSinceEpoch(), arrived + 600 * 1000);

    const auto before = parseLowStockSharing(get("/shops/me/low-stock-sharing", o.token).body);
    // Comparing the optional directly also covers a failed read, since an empty one never equals a
    // value.
    EXPECT_EQ(before, (LowStockSharing{false, false}));
    const Answer changed = put("/shops/me/low-stock-sharing", buildSharingChange(true), o.token);
    EXPECT_EQ(parseLowStockSharing(changed.body), (LowStockSharing{true, false}));
    EXPECT_EQ(put("/shops/me/low-stock-sharing", Json{{"shareLowStock", "yes"}}, o.token).status, 400);
    EXPECT_EQ(put("/shops/me/low-stock-sharing", buildSharingChange(false), cashier.token).status, 403);
    // Neither refused change may leave a trace: the cashier tried to turn sharing off, so a write
    // that slipped through would show as false here.
    EXPECT_EQ(parseLowStockSharing(get("/shops/me/low-stock-sharing", o.token).body), (LowStockSharing{true, false}));
}

}  // namespace
}  // namespace tavelko::test
