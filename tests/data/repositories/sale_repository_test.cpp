#include "data/repositories/bill_numbers.h"
#include "data/repositories/local_meta_store.h"
#include "l10n/stock_short_text.h"
#include "records_fixture.h"
#include "support/qstring_printer.h"

namespace tavelko::test {
namespace {

using SaleTest = RecordsTest;

TEST_F(SaleTest, FirstEnqueueTakesSequenceOneAndARolledBackChangeGivesItBack) {
    const QString id = ids.next();
    const auto e = runTask(outbox.enqueue(id, QStringLiteral("SALE_DELTA"), QStringLiteral("{\"a\":1}")));
    EXPECT_EQ(e.deviceSeq, 1);
    EXPECT_EQ(e.status, QStringLiteral("PENDING"));
    EXPECT_EQ(meta(QStringLiteral("next_device_seq")), QStringLiteral("2"));

    const QString before = snapshot();
    EXPECT_THROW(runTask(database.transaction([this](db::Tx& tx) {
                     outbox.enqueue(tx, ids.next(), QStringLiteral("X"), QStringLiteral("{}"));
                     throw std::runtime_error("caller fails");
                 })),
                 std::runtime_error);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaleTest, EnqueueRefusesBadArgumentsInOrderAndWritesNothing) {
    struct Case {
        QString id, type, payload;
        const char* message;
    };
    const QString good = ids.next();
    const std::vector<Case> cases = {
        {QStringLiteral("not-a-uuid"), QString(), QStringLiteral("[1]"), "eventType: must not be empty"},
        {good, QStringLiteral("T"), QStringLiteral("{oops"), "payloadJson: must be valid JSON"},
        {QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("[1]"), "payloadJson: must be a JSON object"},
        {QStringLiteral("0190a5b2-0000-4000-8000-000000000000"), QStringLiteral("T"), QStringLiteral("{}"),
         "eventId: must be a UUIDv7"},
    };
    const QString before = snapshot();
    for (const auto& c : cases) {
        try {
            runTask(outbox.enqueue(c.id, c.type, c.payload));
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaleTest, ASaleThatLacksStockChangesNothingAndNamesEveryShortLine) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 1000);
    const QString dal = addProduct(2, QStringLiteral("Dal"), 0);
    const QString draft = runTask(drafts.addItemToActiveDraft(2000, rice, 5000));
    runTask(drafts.addItem(draft, 1000, dal, 8000));
    const QString before = snapshot();
    const auto r = refusalOf<SaleRefused>(sales.completeSale(draft, identityOf("CASHIER")));
    ASSERT_EQ(r.shorts().size(), 2u);
    EXPECT_EQ(r.code(), RefusalCode::notEnoughStock);
    EXPECT_EQ(r.shorts()[0].productName, QStringLiteral("Rice"));
    EXPECT_EQ(r.shorts()[1].productName, QStringLiteral("Dal"));
    EXPECT_EQ(r.message(), stockRefusalText(r.shorts()));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaleTest, TwoSalesTakeConsecutiveBillNumbersAndLowerTheStock) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    for (const char* expected : {"C2-0001", "C2-0002"}) {
        const QString draft = runTask(drafts.addItemToActiveDraft(1500, rice, 6000));
        const auto sale = runTask(sales.completeSale(draft, identityOf("CASHIER")));
        EXPECT_EQ(sale.billNumber, QString::fromUtf8(expected));
        EXPECT_EQ(sale.totals.totalPaise, 9000);
        EXPECT_FALSE(runTask(drafts.draft(draft)).has_value());
    }
    EXPECT_EQ(meta(kNextBillNumberKey), QStringLiteral("3"));
    EXPECT_EQ(product(rice).totalAvailableMilli, 7000);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].eventType, QStringLiteral("SALE_DELTA"));
}

TEST_F(SaleTest, SplitSaleEventHasTheExactMembersInOrder) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    const auto shift = runTask(shifts.open(identityOf("OWNER"), 0));
    const QString draft = runTask(drafts.addItemToActiveDraft(2000, rice, 5000));
    runTask(drafts.setPaymentMethod(draft, QStringLiteral("SPLIT")));
    runTask(drafts.setCashPart(draft, 4000));
    runTask(drafts.setCustomerPhone(draft, QStringLiteral("98765 43210")));
    runTask(drafts.setDiscount(draft, DraftDiscount::percent(1250)));
    const auto sale = runTask(
        sales.completeSale(draft, identityOf("OWNER"), {.expectedCashPaise = 4000, .expectedNetPaise = 8750, .upiConfirmed = true}));
    EXPECT_EQ(sale.customerPhone, QStringLiteral("9876543210"));
    const auto e = events().back();
    const auto j = payload(e);
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"eventId", "shopId", "deviceId", "billId", "billNumber",
                                                   "occurredAt", "paymentMethod", "payments", "customerPhone",
                                                   "shiftId", "discount", "items"}));
    EXPECT_EQ(j["eventId"], e.eventId.toStdString());
    EXPECT_EQ(j["shiftId"], shift.id.toStdString());
    EXPECT_EQ(j["payments"].dump(), R"([{"method":"CASH","amount":"40.00"},{"method":"UPI_DIRECT","amount":"47.50"}])");
    EXPECT_EQ(j["discount"].dump(), R"({"type":"PERCENT","percent":"12.50"})");
    EXPECT_EQ(j["items"].dump(), R"([{"shopProductId":")" + rice.toStdString() +
                                     R"(","qtySold":"2.000","unitSellingPrice":"50.00"}])");
    EXPECT_EQ(e.payloadJson.toStdString(), j.dump());
}

TEST_F(SaleTest, RefusesEachBadBillWithItsSentenceAndChangesNothing) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 1'000'000);
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
        qint64 qty;
        qint64 price;
        SaleExpectations expect;
        const char* sentence;
    };
    auto method = [this](const char* m) {
        return [this, m](const QString& d) { runTask(drafts.setPaymentMethod(d, QString::fromUtf8(m))); };
    };
    const std::vector<Case> cases = {
        {"pending", method("PENDING"), 1000, 100, {}, "This payment method is not available yet"},
        {"upi unconfirmed", method("UPI_DIRECT"), 1000, 100, {}, "Confirm that the UPI payment was received first"},
        {"upi zero",
         [&](const QString& d) {
             method("UPI_DIRECT")(d);
             runTask(drafts.setDiscount(d, DraftDiscount::flat(100)));
         },
         1000, 100, {.upiConfirmed = true}, "There is nothing to pay by UPI"},
        {"upi one paisa over", method("UPI_DIRECT"), 1000, 10'000'001, {.upiConfirmed = true},
         "UPI takes up to ₹1,00,000. Take cash or split the bill"},
        {"qr stale", method("UPI_DIRECT"), 1000, 500, {.expectedNetPaise = 400, .upiConfirmed = true},
         "The bill changed. Show the QR again"},
        {"split cash covers all",
         [&](const QString& d) {
             method("SPLIT")(d);
             runTask(drafts.setCashPart(d, 500));
         },
         1000, 500, {.upiConfirmed = true},
         "The cash part must be more than 0 and less than the bill. If cash covers it all, take Cash"},
        {"split zero", method("SPLIT"),
         1000, 0, {.upiConfirmed = true}, "There is nothing to pay by UPI"},
        {"bad phone", [&](const QString& d) { runTask(drafts.setCustomerPhone(d, QStringLiteral("12345"))); }, 2'000'000,
         100, {}, "Enter a 10-digit mobile number"},
        {"discount above bill", [&](const QString& d) { runTask(drafts.setDiscount(d, DraftDiscount::flat(1000))); }, 1000,
         100, {}, nullptr},
        {"too large to total", {}, 999'999'999'999, 999'999'999'999, {}, "This bill is too large. Reduce the quantities"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString draft = runTask(drafts.addItemToActiveDraft(c.qty, rice, c.price));
        if (c.prepare) c.prepare(draft);
        const QString before = snapshot();
        const auto r = refusalOf<SaleRefused>(sales.completeSale(draft, identityOf("CASHIER"), c.expect));
        if (c.sentence) {
            EXPECT_EQ(r.message(), QString::fromUtf8(c.sentence));
        }
        EXPECT_FALSE(r.message().isEmpty());
        EXPECT_TRUE(r.shorts().empty());
        EXPECT_EQ(snapshot(), before);
        runTask(drafts.discard(draft));
    }
}

TEST_F(SaleTest, ABillThatNoLongerMatchesWhatTheCashierConfirmedIsRefusedAndChangesNothing) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 1'000'000);
    // Each draft is 1 × ₹5 when the page or dialog showed it; then `change` happens behind it.
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        SaleExpectations confirmed;
        RefusalCode code;
    };
    auto method = [this](const QString& d, const char* m, std::optional<qint64> cash = std::nullopt) {
        runTask(drafts.setPaymentMethod(d, QString::fromUtf8(m)));
        if (cash) runTask(drafts.setCashPart(d, *cash));
    };
    const SaleExpectations cashDialog{.expectedNetPaise = 500, .expectedMethod = PaymentMethod::cash};
    const SaleExpectations upiPage{
        .expectedNetPaise = 500, .upiConfirmed = true, .expectedMethod = PaymentMethod::upiDirect};
    const SaleExpectations splitPage{.expectedCashPaise = 200,
                                     .expectedNetPaise = 500,
                                     .upiConfirmed = true,
                                     .expectedMethod = PaymentMethod::split};
    const std::vector<Case> cases = {
        {"cash, a discount landed", [&](const QString& d) { runTask(drafts.setDiscount(d, DraftDiscount::flat(100))); },
         cashDialog, RefusalCode::billChangedSinceConfirmed},
        {"cash, now UPI", [&](const QString& d) { method(d, "UPI_DIRECT"); }, cashDialog,
         RefusalCode::billChangedSinceConfirmed},
        {"cash, now split", [&](const QString& d) { method(d, "SPLIT", 200); }, cashDialog,
         RefusalCode::billChangedSinceConfirmed},
        {"UPI page, now a split of the same total", [&](const QString& d) { method(d, "SPLIT", 200); }, upiPage,
         RefusalCode::billChanged},
        {"UPI page, now cash", [&](const QString& d) { method(d, "CASH"); }, upiPage, RefusalCode::billChanged},
        {"split page, now all by UPI", [&](const QString& d) { method(d, "UPI_DIRECT"); }, splitPage,
         RefusalCode::billChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString draft = runTask(drafts.addItemToActiveDraft(1000, rice, 500));
        if (c.confirmed.expectedMethod == PaymentMethod::upiDirect) method(draft, "UPI_DIRECT");
        if (c.confirmed.expectedMethod == PaymentMethod::split) method(draft, "SPLIT", 200);
        c.change(draft);
        const QString before = snapshot();
        const auto r = refusalOf<SaleRefused>(sales.completeSale(draft, identityOf("CASHIER"), c.confirmed));
        EXPECT_EQ(r.code(), c.code);
        EXPECT_EQ(snapshot(), before);
        runTask(drafts.discard(draft));
    }

    // As confirmed, each completes.
    for (const SaleExpectations& confirmed : {cashDialog, upiPage, splitPage}) {
        const QString draft = runTask(drafts.addItemToActiveDraft(1000, rice, 500));
        if (confirmed.expectedMethod == PaymentMethod::upiDirect) method(draft, "UPI_DIRECT");
        if (confirmed.expectedMethod == PaymentMethod::split) method(draft, "SPLIT", 200);
        EXPECT_EQ(runTask(sales.completeSale(draft, identityOf("CASHIER"), confirmed)).totals.totalPaise, 500);
        EXPECT_EQ(payload(events().back())["paymentMethod"], wireName(*confirmed.expectedMethod).toStdString());
    }
}

TEST_F(SaleTest, UpiOfExactlyTheLimitCompletesAndAZeroCashBillCompletesWithItsDiscount) {
    const QString a = addProduct(1, QStringLiteral("Rice"), 10000);
    QString draft = runTask(drafts.addItemToActiveDraft(1000, a, 10'000'000));
    runTask(drafts.setPaymentMethod(draft, QStringLiteral("UPI_DIRECT")));
    EXPECT_EQ(runTask(sales.completeSale(draft, identityOf("OWNER"), {.upiConfirmed = true})).totals.totalPaise, 10'000'000);

    draft = runTask(drafts.addItemToActiveDraft(1000, a, 500));
    runTask(drafts.setDiscount(draft, DraftDiscount::flat(500)));
    EXPECT_EQ(runTask(sales.completeSale(draft, identityOf("OWNER"))).totals.totalPaise, 0);
    EXPECT_EQ(payload(events().back())["discount"].dump(), R"({"type":"FLAT","amount":"5.00"})");
    EXPECT_EQ(payload(events().back())["paymentMethod"], "CASH");
}

TEST_F(SaleTest, HelperAndMissingDraftAreRefused) {
    EXPECT_EQ(refusalOf<SaleRefused>(sales.completeSale(QStringLiteral("x"), identityOf("HELPER"))).message(),
              QStringLiteral("This device sends the bill to the cash counter"));
    EXPECT_EQ(refusalOf<SaleRefused>(sales.completeSale(QStringLiteral("x"), identityOf("OWNER"))).message(),
              QStringLiteral("This bill was already completed or cleared"));
    const QString empty = runTask(database.transaction([this](db::Tx& tx) { return drafts.startDraft(tx).id; }));
    EXPECT_EQ(refusalOf<SaleRefused>(sales.completeSale(empty, identityOf("OWNER"))).message(),
              QStringLiteral("The bill has no items"));
}

TEST_F(SaleTest, RaiseNextBillNumberNeverLowersIt) {
    runTask(database.transaction([](db::Tx& tx) { writeMeta(tx, kNextBillNumberKey, QStringLiteral("9")); }));
    runTask(sales.raiseNextBillNumberTo(5));
    EXPECT_EQ(meta(kNextBillNumberKey), QStringLiteral("9"));
    runTask(sales.raiseNextBillNumberTo(12));
    EXPECT_EQ(meta(kNextBillNumberKey), QStringLiteral("12"));
    runTask(sales.raiseNextBillNumberTo(0));
    EXPECT_EQ(meta(kNextBillNumberKey), QStringLiteral("12"));
    EXPECT_EQ(runTask(database.transaction([](db::Tx& tx) { return takeNextBillNumber(tx, QStringLiteral("C1")); })),
              QStringLiteral("C1-0012"));
    runTask(sales.raiseNextBillNumberTo(12345));
    EXPECT_EQ(runTask(database.transaction([](db::Tx& tx) { return takeNextBillNumber(tx, QStringLiteral("C1")); })),
              QStringLiteral("C1-12345"));
}

}  // namespace
}  // namespace tavelko::test
