#include "domain/server_bill.h"
#include "domain/server_shift.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

Json bill(const char* id = "b1") {
    return Json{{"billId", id},
                {"billNumber", "C1-0007"},
                {"createdAt", "2026-01-01T10:00:00.000Z"},
                {"status", "COMPLETED"},
                {"paymentMethod", "SPLIT"},
                {"counterCode", "C1"},
                {"itemCount", 3},
                {"grossAmount", "120.50"},
                {"discountAmount", "0.50"},
                {"netPayable", "120.00"},
                {"payments", Json::array({Json{{"method", "CASH"}, {"amount", "20.00"}},
                                          Json{{"method", "UPI_DIRECT"}, {"amount", "100.00"}}})}};
}

Json billsPage(Json items, Json cursor = nullptr) { return Json{{"items", std::move(items)}, {"nextCursor", std::move(cursor)}}; }

Json closedShift(const char* id = "s1") {
    return Json{{"id", id},           {"counterCode", "C1"},         {"deviceName", "Front"},
                {"status", "CLOSED"}, {"openedAt", "2026-01-01T09:00:00+05:30"},
                {"openingCash", "500.00"},
                {"closedAt", "2026-01-01T18:00:00Z"},
                {"cashSales", "1000.00"}, {"upiSales", "250.00"}, {"expectedCash", "1500.00"},
                {"expectedUpi", "250.00"}, {"declaredCash", "1490.00"}, {"declaredUpi", "250.00"},
                {"cashVariance", "-10.00"}, {"upiVariance", "0.00"}, {"billCount", 12}};
}

Json openShift(const char* id = "s2") {
    return Json{{"id", id},
                {"counterCode", ""},
                {"deviceName", ""},
                {"status", "OPEN"},
                {"openedAt", "2026-01-02T09:00:00Z"},
                {"openingCash", "0"}};
}

Json shiftsPage(Json items) { return Json{{"items", std::move(items)}}; }

TEST(ServerBillsPage, ReadsEveryFieldOfABillAndItsCursor) {
    const auto page = parseServerBillsPage(billsPage(Json::array({bill()}), "1767261600000_b1"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->nextCursor, QStringLiteral("1767261600000_b1"));
    ASSERT_EQ(page->items.size(), 1u);
    const ServerBill& b = page->items[0];
    EXPECT_EQ(b.billId, "b1");
    EXPECT_EQ(b.billNumber, "C1-0007");
    EXPECT_EQ(b.createdAtMs, 1767261600000);
    EXPECT_EQ(b.status, "COMPLETED");
    EXPECT_FALSE(b.isCancelled());
    EXPECT_EQ(b.paymentMethod, QStringLiteral("SPLIT"));
    EXPECT_EQ(b.counterCode, "C1");
    EXPECT_EQ(b.itemCount, 3);
    EXPECT_EQ(b.grossPaise, 12050);
    EXPECT_EQ(b.discountPaise, 50);
    EXPECT_EQ(b.netPaise, 12000);
    ASSERT_TRUE(b.payments);
    EXPECT_EQ(*b.payments, (std::vector<PaymentPart>{{PaymentMethod::cash, 2000}, {PaymentMethod::upiDirect, 10000}}));
}

TEST(ServerBillsPage, NullOrAbsentOptionalsMeanNone) {
    Json b = bill();
    b["payments"] = nullptr;
    b.erase("paymentMethod");
    b["status"] = "CANCELLED";
    Json page = billsPage(Json::array({b}));
    page.erase("nextCursor");
    const auto read = parseServerBillsPage(page);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->nextCursor);
    EXPECT_FALSE(read->items[0].payments);
    EXPECT_FALSE(read->items[0].paymentMethod);
    EXPECT_TRUE(read->items[0].isCancelled());
    EXPECT_TRUE(parseServerBillsPage(billsPage(Json::array()))->items.empty());
}

// One bill that breaks a rule makes the whole page unreadable, however good the others are.
TEST(ServerBillsPage, AnyBrokenRuleRefusesTheWholePage) {
    using Change = std::function<void(Json&)>;
    const std::vector<std::pair<const char*, Change>> cases = {
        {"one payment", [](Json& b) { b["payments"].erase(1); }},
        {"three payments", [](Json& b) { b["payments"].push_back(b["payments"][0]); }},
        {"two cash parts", [](Json& b) { b["payments"][1]["method"] = "CASH"; }},
        {"a part of 0.00", [](Json& b) { b["payments"][0]["amount"] = "0.00"; }},
        {"a part by card", [](Json& b) { b["payments"][0]["method"] = "CARD"; }},
        {"a part amount as a number", [](Json& b) { b["payments"][0]["amount"] = 20; }},
        {"payments an object", [](Json& b) { b["payments"] = Json::object(); }},
        {"empty bill id", [](Json& b) { b["billId"] = ""; }},
        {"no bill number", [](Json& b) { b.erase("billNumber"); }},
        {"empty counter", [](Json& b) { b["counterCode"] = ""; }},
        {"a date without time", [](Json& b) { b["createdAt"] = "2026-01-01"; }},
        {"not a time", [](Json& b) { b["createdAt"] = "yesterday"; }},
        {"status unknown", [](Json& b) { b["status"] = "VOID"; }},
        {"negative item count", [](Json& b) { b["itemCount"] = -1; }},
        {"fractional item count", [](Json& b) { b["itemCount"] = 1.5; }},
        {"amount as number", [](Json& b) { b["grossAmount"] = 120.5; }},
        {"three decimals", [](Json& b) { b["netPayable"] = "1.005"; }},
        {"signed amount", [](Json& b) { b["discountAmount"] = "-0.50"; }},
        {"payment method a number", [](Json& b) { b["paymentMethod"] = 1; }},
        {"not an object", [](Json& b) { b = Json::array(); }},
    };
    for (const auto& [name, change] : cases) {
        Json broken = bill("b2");
        change(broken);
        EXPECT_FALSE(parseServerBillsPage(billsPage(Json::array({bill(), broken})))) << name;
    }
    EXPECT_FALSE(parseServerBillsPage(billsPage(Json::array({bill()}), "")));
    EXPECT_FALSE(parseServerBillsPage(billsPage(Json::array({bill()}), 7)));
    EXPECT_FALSE(parseServerBillsPage(Json{{"items", Json::object()}}));
    EXPECT_FALSE(parseServerBillsPage(Json::array()));
}

TEST(PaymentParts, StoredFormReadsBackAndAnythingElseIsNone) {
    const std::vector<PaymentPart> parts{{PaymentMethod::upiDirect, 5}, {PaymentMethod::cash, 7}};
    EXPECT_EQ(encodePaymentParts(parts), R"([{"m":"UPI_DIRECT","p":5},{"m":"CASH","p":7}])");
    EXPECT_EQ(decodePaymentParts(encodePaymentParts(parts)), parts);
    for (const std::optional<QString>& text :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>("not json"),
          std::optional<QString>(R"([{"m":"CASH","p":5}])"), std::optional<QString>(R"([{"m":"CASH","p":5},{"m":"UPI_DIRECT","p":0}])"),
          std::optional<QString>(R"({"m":"CASH","p":5})")}) {
        EXPECT_FALSE(decodePaymentParts(text)) << text.value_or("(none)").toStdString();
    }
}

TEST(ServerShiftsPage, AClosedShiftCarriesEveryTallyAndAnOpenOneNone) {
    const auto page = parseServerShiftsPage(shiftsPage(Json::array({closedShift(), openShift()})));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->nextCursor);
    ASSERT_EQ(page->items.size(), 2u);
    const ServerShift& c = page->items[0];
    EXPECT_EQ(c.id, "s1");
    EXPECT_TRUE(c.isClosed());
    EXPECT_EQ(c.openedAtMs, 1767238200000);
    EXPECT_EQ(c.closedAtMs, 1767290400000);
    EXPECT_EQ(c.openingPaise, 50000);
    EXPECT_EQ(c.cashSalesPaise, 100000);
    EXPECT_EQ(c.upiSalesPaise, 25000);
    EXPECT_EQ(c.expectedCashPaise, 150000);
    EXPECT_EQ(c.expectedUpiPaise, 25000);
    EXPECT_EQ(c.declaredCashPaise, 149000);
    EXPECT_EQ(c.declaredUpiPaise, 25000);
    EXPECT_EQ(c.cashVariancePaise, -1000);
    EXPECT_EQ(c.upiVariancePaise, 0);
    EXPECT_EQ(c.billCount, 12);
    const ServerShift& o = page->items[1];
    EXPECT_FALSE(o.isClosed());
    EXPECT_EQ(o.counterCode, "");
    EXPECT_FALSE(o.closedAtMs);
    EXPECT_FALSE(o.cashSalesPaise);
    EXPECT_FALSE(o.billCount);
    EXPECT_FALSE(o.cashVariancePaise);

    // Nulls on an open shift are the same as absent keys.
    Json nulls = openShift();
    for (const char* key : {"closedAt", "cashSales", "upiVariance", "billCount"}) nulls[key] = nullptr;
    EXPECT_TRUE(parseServerShiftsPage(Json{{"items", Json::array({nulls})}, {"nextCursor", "c2"}}));
    EXPECT_EQ(parseServerShiftsPage(Json{{"items", Json::array()}, {"nextCursor", "c2"}})->nextCursor, QStringLiteral("c2"));
}

TEST(ServerShiftsPage, AnyBrokenRuleRefusesTheWholePage) {
    using Change = std::function<void(Json&)>;
    const std::vector<std::tuple<const char*, bool, Change>> cases = {
        {"an open shift with a bill count", false, [](Json& s) { s["billCount"] = 3; }},
        {"an open shift with a closing time", false, [](Json& s) { s["closedAt"] = "2026-01-02T10:00:00Z"; }},
        {"an open shift with a variance", false, [](Json& s) { s["cashVariance"] = "0.00"; }},
        {"a closed shift without closedAt", true, [](Json& s) { s.erase("closedAt"); }},
        {"a closed shift with a null tally", true, [](Json& s) { s["declaredUpi"] = nullptr; }},
        {"a closed shift without a bill count", true, [](Json& s) { s.erase("billCount"); }},
        {"negative cash sales", true, [](Json& s) { s["cashSales"] = "-1.00"; }},
        {"negative bill count", true, [](Json& s) { s["billCount"] = -1; }},
        {"a variance with three decimals", true, [](Json& s) { s["upiVariance"] = "-0.001"; }},
        {"status unknown", true, [](Json& s) { s["status"] = "PAUSED"; }},
        {"empty id", true, [](Json& s) { s["id"] = ""; }},
        {"no device name", true, [](Json& s) { s.erase("deviceName"); }},
        {"opening cash signed", true, [](Json& s) { s["openingCash"] = "-5.00"; }},
        {"opened at not a time", true, [](Json& s) { s["openedAt"] = "2026-01-01"; }},
    };
    for (const auto& [name, closed, change] : cases) {
        Json broken = closed ? closedShift("s9") : openShift("s9");
        change(broken);
        EXPECT_FALSE(parseServerShiftsPage(shiftsPage(Json::array({closedShift(), broken})))) << name;
    }
    EXPECT_FALSE(parseServerShiftsPage(Json{{"items", Json::array()}, {"nextCursor", 5}}));
    EXPECT_FALSE(parseServerShiftsPage(Json{{"shifts", Json::array()}}));
}

}  // namespace
}  // namespace tavelko
