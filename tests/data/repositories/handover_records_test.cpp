/*
 * Follows a cart from a helper device to the cash counter, where it arrives by the shop's server
 * or by a hub on the local network, and then checks payment settings, sales history and refusal
 * texts. On the helper, a draft becomes a sent cart with an event for the server and a queued
 * action for the hub. On the counter, both sources feed one table of incoming carts, and billing
 * turns a row into a draft and then a sale. Both kinds of list are applied to the same database,
 * so the order of the calls decides which flags and values a row holds.
 */
#include "data/lan/lan_cart_receipt.h"
#include "data/repositories/bill_numbers.h"
#include "l10n/refusal_text.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/stock_short_text.h"
#include "records_fixture.h"
#include "support/qstring_printer.h"

namespace tavelko::test {
namespace {

// The hub's carts come in beside the server's.
class HandoverTest : public RecordsTest {
protected:
    // Works on the fixture's own database, so the carts it writes land in the table that incoming
    // reads. The base class is constructed first, so the database exists by then.
    LanCartReceipt lanCarts{&database};
};
using SettingsTest = RecordsTest;
using HistoryTest = RecordsTest;

// The default is consistent: 2000 thousandths at 5000 paise make 10000. The total stays at 10000
// when another quantity is passed.
CartLine lineOf(const QString& productId, qint64 qty = 2000) {
    return CartLine{productId, QStringLiteral("Rice"), QStringLiteral("KG"), qty, 5000, 10000};
}

qint64 countOf(db::AppDatabase& database, const char* table) {
    // A table name cannot be a bound argument in SQL, so it is joined to the text; pass literals.
    // COUNT returns a row even for an empty table, so front() has one to read.
    return runTask(database.read([t = QString::fromUtf8(table)](db::Db& d) {
        return d.rawSelect(QStringLiteral("SELECT COUNT(*) AS n FROM ") + t).front().integer(QStringLiteral("n"));
    }));
}

TEST_F(HandoverTest, HelperSendsACartInOneStepAndAShortCartChangesNothing) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 1000);
    // Twice the stock of 1000, which the draft accepts; the shortage is found when the cart is
    // sent.
    const QString draft = runTask(drafts.addItemToActiveDraft(2000, rice, 5000));
    EXPECT_EQ(refusalOf<HandoverRefused>(handovers.sendCart(draft, identityOf("CASHIER"))).message(),
              QStringLiteral("Only a helper device sends a cart to the cash counter"));
    const QString before = snapshot();
    const auto shortCart = refusalOf<HandoverRefused>(handovers.sendCart(draft, identityOf("HELPER", "H1")));
    EXPECT_EQ(shortCart.shorts().size(), 1u);
    EXPECT_EQ(snapshot(), before);

    // Now the quantity equals the stock and the cart can go. The gross is 1000 thousandths at 5000
    // paise, which is 5000, and the bill number starts with the helper's code.
    runTask(drafts.setItemQty(draft, rice, 1000));
    const auto row = runTask(handovers.sendCart(draft, identityOf("HELPER", "H1")));
    EXPECT_EQ(row.billNumber, QStringLiteral("H1-0001"));
    EXPECT_EQ(row.state, QStringLiteral("WAITING"));
    EXPECT_EQ(row.grossPaise, 5000);
    // The draft is used up by sending, while its id lives on as the id of the cart.
    EXPECT_FALSE(runTask(drafts.draft(draft)).has_value());
    EXPECT_EQ(keysOf(payload(events().back())),
              (std::vector<std::string>{"eventId", "shopId", "deviceId", "billId", "billNumber", "occurredAt", "items"}));
    EXPECT_EQ(countOf(database, "lan_actions"), 1);

    // Taken back while the SUBMIT is still queued: the hub never heard of it.
    runTask(handovers.takeBack(draft, identityOf("HELPER", "H1")));
    EXPECT_EQ(countOf(database, "lan_actions"), 0);
    EXPECT_EQ(events().back().eventType, QStringLiteral("BILL_HANDOVER_CANCEL"));
    EXPECT_EQ(refusalOf<HandoverRefused>(handovers.takeBack(draft, identityOf("HELPER", "H1"))).message(),
              QStringLiteral("That cart can no longer be taken back"));
    // A late answer from the server must not revive a cart that was taken back, so no row changes.
    EXPECT_EQ(runTask(handovers.markAcknowledged(draft, 5)), 0);
    runTask(handovers.lanSubmitted(draft, 3));  // the hub took it meanwhile: it must hear the cancel
    // The token is still stored on the cancelled cart, and a new action is queued so that the
    // cancel reaches the hub.
    EXPECT_EQ(runTask(handovers.cart(draft))->lanToken, 3);
    EXPECT_EQ(countOf(database, "lan_actions"), 1);
    EXPECT_EQ(runTask(handovers.markLanAccepted(draft, 9)), 0);
    EXPECT_EQ(runTask(handovers.markCollected(draft)), 1);
}

TEST_F(HandoverTest, ACartIsOneRowWhicheverRoadBringsItAndItsSaleKeepsTheHelperNumber) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    const QString billId = ids.next();
    const LanCartView hubCart{billId, QStringLiteral("H1-0007"), 3, QStringLiteral("H1"), QStringLiteral("WAITING"),
                              1000, 1000, 10000, std::nullopt, std::nullopt, {lineOf(rice)}};
    // The same bill as the hub's, but with token 12 instead of 3 and a quantity of 3000 instead of
    // 2000, so each field shows which source it came from.
    const WaitingCart serverCart{billId, QStringLiteral("H1-0007"), 12, QStringLiteral("H1"), 1000, 10000,
                                 {lineOf(rice, 3000)}};
    const auto counter = identityOf("CASHIER");
    // The result counts carts that are new to the counter: the hub's list brings one, and the
    // server's list then finds the row already there.
    EXPECT_EQ(runTask(lanCarts.applyLanCarts(counter, {hubCart}, clock.now())), 1);
    EXPECT_EQ(runTask(incoming.replaceAll(counter, {serverCart}, clock.now())), 0);
    auto row = *runTask(incoming.byId(billId));
    // The token and source of the first arrival stay, while the lines are taken from the later
    // list, hence 3000. Both flags are set because both sources know the cart.
    EXPECT_EQ(row.token, 3);
    EXPECT_EQ(row.source, QStringLiteral("LAN"));
    EXPECT_TRUE(row.inCloud && row.inLan);
    EXPECT_EQ(parseCartLinesJson(row.linesJson)->front().qtyMilli, 3000);
    EXPECT_EQ(countOf(database, "incoming_handovers"), 1);

    LanCartView claimed = hubCart;
    claimed.state = QStringLiteral("CLAIMED");
    claimed.claimedByCounterCode = QStringLiteral("C9");
    runTask(lanCarts.applyLanCarts(counter, {claimed}, clock.now()));
    EXPECT_EQ(runTask(incoming.byId(billId))->claimedBy, QStringLiteral("C9"));
    // The hub lists the cart as waiting again, which must clear the claim by C9; otherwise it
    // would go on showing as taken.
    runTask(lanCarts.applyLanCarts(counter, {hubCart}, clock.now()));
    EXPECT_FALSE(runTask(incoming.byId(billId))->claimedBy.has_value());

    EXPECT_EQ(runTask(incoming.billCart(billId)), billId);
    // Billing twice returns the same draft with its single line, and the actions checked at the
    // end contain one CLAIM.
    EXPECT_EQ(runTask(incoming.billCart(billId)), billId);
    EXPECT_EQ(runTask(drafts.items(billId)).size(), 1u);
    const auto sale = runTask(sales.completeSale(billId, counter));
    EXPECT_EQ(sale.billNumber, QStringLiteral("H1-0007"));
    // The sale kept the number given by the helper, so the counter's own number series was not
    // started.
    EXPECT_FALSE(meta(kNextBillNumberKey).has_value());
    EXPECT_EQ(countOf(database, "incoming_handovers"), 0);
    const auto actions = runTask(database.read([this](db::Db& d) { return d.select(database.lanActions()); }));
    std::vector<QString> kinds;
    for (const auto& a : actions) kinds.push_back(a.kind);
    EXPECT_EQ(kinds, (std::vector<QString>{QStringLiteral("CLAIM"), QStringLiteral("COMPLETE")}));
}

TEST_F(HandoverTest, EachListDropsOnlyWhatItKnewAndRefusalsChangeNothing) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 1000);
    const auto counter = identityOf("OWNER");
    const QString a = ids.next(), b = ids.next();
    runTask(incoming.replaceAll(counter, {{a, QStringLiteral("H1-1"), 4, QStringLiteral("H1"), 1, 1, {lineOf(rice)}}},
                                clock.now()));
    runTask(lanCarts.applyLanCarts(counter, {{a, QStringLiteral("H1-1"), 2, QStringLiteral("H1"), QStringLiteral("WAITING"), 1, 1, 1, std::nullopt, std::nullopt, {lineOf(rice)}},
                                            {b, QStringLiteral("H1-2"), 2, QStringLiteral("H1"), QStringLiteral("SENT"), 1, 1, 1, std::nullopt, std::nullopt, {lineOf(rice)}}},
                                 clock.now()));
    EXPECT_EQ(countOf(database, "incoming_handovers"), 1);  // a cart in another hub state is ignored
    // An empty hub list takes away the hub's flag alone. The row stays because the server still
    // lists it, and it goes when the server's list is empty too.
    runTask(lanCarts.applyLanCarts(counter, {}, clock.now()));
    EXPECT_FALSE(runTask(incoming.byId(a))->inLan);
    EXPECT_EQ(runTask(incoming.replaceAll(counter, {}, clock.now())), 0);
    EXPECT_EQ(countOf(database, "incoming_handovers"), 0);

    EXPECT_EQ(refusalOf<HandoverRefused>(incoming.replaceAll(identityOf("HELPER"), {}, 0)).message(),
              QStringLiteral("Only the cash counter holds waiting carts"));
    // The two carts fail for different reasons: the first holds a product that is not in the
    // catalogue, the second asks for 2000 of a rice stock of 1000.
    runTask(incoming.replaceAll(counter,
                                {{a, QStringLiteral("H1-1"), 4, QStringLiteral("H1"), 1, 1,
                                  {CartLine{QStringLiteral("gone"), QStringLiteral("Jaggery"), QStringLiteral("KG"), 1000, 1, 1}}},
                                 {b, QStringLiteral("H1-2"), 5, QStringLiteral("H1"), 1, 1, {lineOf(rice)}}},
                                clock.now()));
    const QString before = snapshot();
    // The name in the message comes from the cart line, since there is no product row to take it
    // from.
    EXPECT_EQ(refusalOf<HandoverRefused>(incoming.billCart(a)).message(),
              QStringLiteral("Jaggery is not on this device yet. Try again after the next update."));
    EXPECT_EQ(refusalOf<HandoverRefused>(incoming.billCart(b)).shorts().size(), 1u);
    EXPECT_EQ(snapshot(), before);

    // Rejecting removes the cart here and records the cancel event.
    runTask(incoming.reject(a, counter));
    EXPECT_EQ(events().back().eventType, QStringLiteral("BILL_HANDOVER_CANCEL"));
    EXPECT_FALSE(runTask(incoming.byId(a)).has_value());
}

TEST_F(HandoverTest, CartJsonReadsOnlyWellFormedLines) {
    // An empty array is a valid cart with no lines, which differs from the missing value returned
    // for malformed text.
    EXPECT_EQ(parseCartLinesJson(QStringLiteral("[]"))->size(), 0u);
    EXPECT_FALSE(parseCartLinesJson(QStringLiteral("{}")).has_value());
    const QString good = cartLinesJson({lineOf(QStringLiteral("p1"))});
    EXPECT_EQ(good, QStringLiteral(R"([{"shopProductId":"p1","productName":"Rice","unitType":"KG","qtyMilli":2000,"unitPricePaise":5000,"lineTotalPaise":10000}])"));
    // 2000 occurs once in the text, as the quantity, so the replacement makes exactly that field
    // zero, and a zero quantity is refused.
    EXPECT_FALSE(parseCartLinesJson(QString(good).replace(QStringLiteral("2000"), QStringLiteral("0"))).has_value());
    const auto cart = [](const char* qty, int token) {
        // nlohmann json reads a braced list of key and value pairs as an object, so items needs
        // one more level of braces to become an array with one object.
        return nlohmann::ordered_json{{"billId", "b"}, {"billNumber", "H1-1"}, {"handoverToken", token},
                                      {"fromCounterCode", "H1"}, {"createdAt", "2026-01-01T10:00:00.000Z"},
                                      {"grossAmount", "10.00"},
                                      {"items", {{{"shopProductId", "p"}, {"productName", "R"}, {"unitType", "KG"},
                                                  {"qty", qty}, {"unitSellingPrice", "5.00"}, {"lineTotal", "10.00"}}}}};
    };
    EXPECT_EQ(parseWaitingCarts({{"carts", {cart("2.000", 1)}}})->front().lines.front().qtyMilli, 2000);
    // Quantities are kept in thousandths, and 2.0001 does not fit. One bad cart makes the whole
    // answer unreadable, even though the first cart is well formed.
    EXPECT_FALSE(parseWaitingCarts({{"carts", {cart("2.000", 1), cart("2.0001", 1)}}}).has_value());
    EXPECT_FALSE(parseWaitingCarts({{"carts", {cart("2", 0)}}}).has_value());
    EXPECT_EQ(handoverTokenLabel(7, nullptr, true), QStringLiteral("Wi-Fi Token #7"));
    // The claim carries this counter's own code, so there is no other place to report.
    EXPECT_FALSE(beingBilledElsewhere(QStringLiteral("C1"), QStringLiteral("C1"), englishTexts()).has_value());
}

TEST_F(SettingsTest, OwnerChangesBecomePendingAndPushResultsFollowTheStoredValue) {
    const auto owner = identityOf("OWNER");
    EXPECT_EQ(refusalOf<SettingsRefused>(payments.save(identityOf("CASHIER"), QStringLiteral("Shop"), QString())).message(),
              QStringLiteral("Only the owner can change the UPI settings"));
    EXPECT_EQ(refusalOf<SettingsRefused>(payments.save(owner, QString(), QStringLiteral("shop@okbank"))).message(),
              QStringLiteral("Enter the shop name customers will see"));
    EXPECT_EQ(refusalOf<SettingsRefused>(payments.save(owner, QStringLiteral("S"), QStringLiteral("nope"))).message(),
              QStringLiteral("Enter a UPI ID like name@bank"));
    // Saved with the last argument true, the values do not count as unsent. Spaces are trimmed and
    // collapsed, and the UPI ID is put in lower case.
    runTask(payments.save(owner, QStringLiteral("  Ram   Stores "), QStringLiteral("Ram@Bank"), true));
    auto s = runTask(payments.read());
    EXPECT_EQ(s.payeeName, QStringLiteral("Ram Stores"));
    EXPECT_EQ(s.upiVpa, QStringLiteral("ram@bank"));
    EXPECT_FALSE(s.isUnsent());
    // Saving the stored values again is not a change, so nothing waits to be sent.
    runTask(payments.save(owner, QStringLiteral("Ram Stores"), QStringLiteral("ram@bank")));
    EXPECT_FALSE(runTask(payments.read()).isUnsent());
    runTask(payments.save(owner, QStringLiteral("Ram Stores"), QStringLiteral("new@bank")));
    EXPECT_TRUE(runTask(payments.read()).upiPending);
    // While new@bank is waiting to be sent, an older value from the server must not overwrite it.
    EXPECT_FALSE(runTask(payments.adoptFromServer(owner, QStringLiteral("Ram Stores"), QStringLiteral("old@bank"))));
    // This result belongs to ram@bank, but the stored value is new@bank by now, so it must not
    // clear the pending mark.
    EXPECT_FALSE(runTask(payments.markPushed(QStringLiteral("ram@bank"))));
    runTask(payments.markRefused(QStringLiteral("new@bank")));
    s = runTask(payments.read());
    EXPECT_TRUE(s.upiPushRefused);
    EXPECT_FALSE(s.isUnsent());
    // Unlike the unchanged save above, saving a refused value again counts as a new try: it is
    // pending once more and the refusal is cleared.
    runTask(payments.save(owner, QStringLiteral("Ram Stores"), QStringLiteral("new@bank")));
    s = runTask(payments.read());
    EXPECT_TRUE(s.upiPending && !s.upiPushRefused);
    EXPECT_TRUE(runTask(payments.markPushed(QStringLiteral("new@bank"))));
    EXPECT_FALSE(runTask(payments.adoptFromServer(identityOf("HELPER"), QStringLiteral("X"), std::nullopt)));
    // With nothing pending the server's values are taken over, including a missing UPI ID, which
    // clears the stored one.
    EXPECT_TRUE(runTask(payments.adoptFromServer(owner, QStringLiteral("Ram Stores"), std::nullopt)));
    EXPECT_FALSE(runTask(payments.read()).upiVpa.has_value());
}

TEST_F(HistoryTest, LocalSalesAndServerBillsAreMergedOnce) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 100000);
    std::vector<QString> billIds;
    for (int i = 0; i < 3; ++i) {
        // Gives each sale its own time, so the newest-first order is definite.
        clock.advance(1000);
        const QString draft = runTask(drafts.addItemToActiveDraft(1000, rice, 100));
        runTask(sales.completeSale(draft, identityOf("OWNER")));
        billIds.push_back(draft);
    }
    runTask(database.transaction([this, billIds](db::Tx& tx) {
        for (int i = 0; i < 5; ++i) {
            // The first two server bills reuse the ids of local sales and the other three are new,
            // so the merged list has 3 + 5 - 2 = 6 entries.
            const QString id = i < 2 ? billIds[static_cast<size_t>(i)] : QStringLiteral("server-%1").arg(i);
            tx.insert(database.serverBills(), db::ServerBillsCompanion::insert(kShop, id, QStringLiteral("X-%1").arg(i),
                                                                               clock.now() + i, QStringLiteral("PAID"),
                                                                               QStringLiteral("C9"), 1, 100, 0, 100, 0));
        }
    }));
    // Declared before the subscriptions, because their callbacks write to it by reference and it
    // has to outlive them.
    std::vector<SaleHistoryEntry> seen;
    auto sub = history.watchSales(50, [&](const auto& v) { seen = v; });
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.size(), 6u);
    int local = 0;
    // Entries with a summary come from local sales. Three of them means that the two shared bills
    // appear as the local sale and not as the server's copy.
    for (const auto& e : seen) local += e.summary != nullptr;
    EXPECT_EQ(local, 3);
    EXPECT_EQ(seen.back().summary->totals.totalPaise, 100);
    seen.clear();
    // The limit holds for the merged list, not for each source. The server bills are stamped up to
    // 4 later than the last sale, so one of them comes first.
    auto sub2 = history.watchSales(2, [&](const auto& v) { seen = v; });
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].bill);
}

// Needs no database, hence TEST without the fixture. A shortage is worded from the short lines
// carried in the info, any other code from its own sentence.
TEST(SaleRefusalTextTest, AShortageReadsAsTheShortProductsAndOtherCodesAsTheirSentence) {
    const StockShort s{QStringLiteral("p"), QStringLiteral("Rice"), QStringLiteral("KG"), 0, 0, 1000};
    EXPECT_EQ(saleRefusalText(englishTexts(), SaleRefused::notEnoughStock({s}).info()), stockRefusalText({s}));
    EXPECT_EQ(saleRefusalText(englishTexts(), SaleRefused(RefusalCode::billEmpty).info()),
              refusalText(QStringLiteral("The bill has no items"), englishTexts()));
}

}  // namespace
}  // namespace tavelko::test
