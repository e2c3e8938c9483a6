/*
 * Checks how a stored sale payload is read back into a summary, and how an outbox status becomes a
 * sync state. sale() gives a valid payload, with() returns an edited copy, and parsed() serialises
 * it and calls the reader with a fixed fallback time. Damage has graded results: a bad line, id or
 * malformed discount refuses the sale, while a bad time, payment method or split list only loses
 * that detail. Amounts are checked in paise and quantities in thousandths.
 */
#include "domain/sale_summary.h"

#include "domain/iso_instant.h"

#include "domain_fixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;
using testing::said;

// Falls in November 2023, before the sample sale's own time in January 2024, so a test can tell
// which of the two was used.
constexpr qint64 kFallbackMs = 1'700'000'000'000;

// A cash sale of two lines, ₹100.00 and 2 x ₹100.00, as the sale repository writes it.
Json sale() {
    // The lines come to 10000 and 20000 paise, so 30000 is the subtotal that the discount tests
    // below start from.
    return Json::parse(R"({"eventId":"e1","shopId":"s1","deviceId":"d1","billId":"b1","billNumber":"C1-0042",
        "occurredAt":"2024-01-02T03:04:05.000Z","paymentMethod":"CASH","customerPhone":"9876543210",
        "items":[{"shopProductId":"p1","qtySold":"1.000","unitSellingPrice":"100.00"},
                 {"shopProductId":"p2","qtySold":"2.000","unitSellingPrice":"100.00"}]})");
}

std::optional<SaleSummary> parsed(const Json& payload) {
    return parseSaleSummary(QString::fromStdString(payload.dump()), kFallbackMs);
}

// The change is made on a fresh copy, so the cases stay independent of each other and of their
// order.
Json with(const std::function<void(Json&)>& change) {
    Json j = sale();
    change(j);
    return j;
}

TEST(ParseSaleSummary, ReadsTheSaleAsItsWriterWroteIt) {
    const auto s = parsed(sale());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->billNumber, "C1-0042");
    EXPECT_EQ(s->occurredAtMs, *parseIsoInstant("2024-01-02T03:04:05.000Z"));
    EXPECT_EQ(s->paymentMethod, "CASH");
    EXPECT_EQ(s->payments, std::nullopt);
    // Each line holds a quantity in thousandths and a unit price in paise. The 10000 for p2 is the
    // price of one; its total would be 20000.
    EXPECT_EQ(s->lines, (std::vector<SaleLineSummary>{{"p1", 1000, 10000}, {"p2", 2000, 10000}}));
    // In order: subtotal, discount, total and the reason a discount was refused, which is empty
    // here.
    EXPECT_EQ(s->totals, (BillTotals{30000, 0, 30000, std::nullopt}));
}

// The time is the one field here that has a substitute. Missing, unreadable and non-text values
// all take the fallback, so the sale is not lost for want of a time.
TEST(ParseSaleSummary, ATimeThatDoesNotReadIsTheRowsCreationTime) {
    EXPECT_EQ(parsed(with([](Json& j) { j.erase("occurredAt"); }))->occurredAtMs, kFallbackMs);
    EXPECT_EQ(parsed(with([](Json& j) { j["occurredAt"] = "yesterday"; }))->occurredAtMs, kFallbackMs);
    EXPECT_EQ(parsed(with([](Json& j) { j["occurredAt"] = 5; }))->occurredAtMs, kFallbackMs);
}

TEST(ParseSaleSummary, AMalformedSaleGivesNothing) {
    // Quantities must be above zero with at most three decimals, and numbers must arrive as text.
    // One bad line refuses the sale, since skipping it would give a total the customer never paid.
    const std::vector<std::pair<const char*, Json>> cases = {
        {"empty list of lines", with([](Json& j) { j["items"] = Json::array(); })},
        {"no lines", with([](Json& j) { j.erase("items"); })},
        {"lines not a list", with([](Json& j) { j["items"] = Json::object(); })},
        {"zero quantity", with([](Json& j) { j["items"][0]["qtySold"] = "0"; })},
        {"zero quantity with decimals", with([](Json& j) { j["items"][1]["qtySold"] = "0.000"; })},
        {"negative quantity", with([](Json& j) { j["items"][0]["qtySold"] = "-1.000"; })},
        {"four decimals", with([](Json& j) { j["items"][0]["qtySold"] = "1.5000"; })},
        {"quantity a number", with([](Json& j) { j["items"][0]["qtySold"] = 1; })},
        {"negative price", with([](Json& j) { j["items"][0]["unitSellingPrice"] = "-1.00"; })},
        {"no price", with([](Json& j) { j["items"][0].erase("unitSellingPrice"); })},
        {"no product", with([](Json& j) { j["items"][0].erase("shopProductId"); })},
        {"line not an object", with([](Json& j) { j["items"][1] = "p2"; })},
        {"no bill id", with([](Json& j) { j.erase("billId"); })},
        {"no bill number", with([](Json& j) { j["billNumber"] = 42; })},
        {"percent above 100", with([](Json& j) {
             j["discount"] = {{"type", "PERCENT"}, {"percent", "100.01"}};
         })},
        {"percent not a number", with([](Json& j) {
             j["discount"] = {{"type", "PERCENT"}, {"percent", "ten"}};
         })},
        {"flat amount not a text", with([](Json& j) {
             j["discount"] = {{"type", "FLAT"}, {"amount", 5}};
         })},
        {"flat amount negative", with([](Json& j) {
             // An amount that cannot be a discount refuses the sale. This differs from a valid
             // amount that is merely larger than the bill, which the next test still reads.
             j["discount"] = {{"type", "FLAT"}, {"amount", "-5.00"}};
         })},
        {"unknown discount type", with([](Json& j) {
             j["discount"] = {{"type", "BOGO"}, {"amount", "5.00"}};
         })},
        {"discount not an object", with([](Json& j) { j["discount"] = "5.00"; })},
        {"a list", Json::array({sale()})},
    };
    for (const auto& [name, payload] : cases) EXPECT_EQ(parsed(payload), std::nullopt) << name;
    // null and "SALE" are valid JSON but not objects, so successful parsing alone is not enough to
    // be read as a sale.
    for (const char* text : {"", "{", "not json", "null", "\"SALE\""})
        EXPECT_EQ(parseSaleSummary(QString::fromUtf8(text), kFallbackMs), std::nullopt) << text;
}

TEST(ParseSaleSummary, AFreeLineAndDiscountsReadAsTheSaleWasTotalled) {
    // A price of zero is allowed where a quantity of zero is not. The free line adds nothing,
    // which leaves 2 x 10000.
    const auto free = parsed(with([](Json& j) { j["items"][0]["unitSellingPrice"] = "0"; }));
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(free->totals.totalPaise, 20000);

    const auto all = parsed(with([](Json& j) { j["discount"] = {{"type", "PERCENT"}, {"percent", "100"}}; }));
    ASSERT_TRUE(all.has_value());
    // A full 100 percent is the highest accepted discount and brings the total to exactly 0.
    EXPECT_EQ(all->totals, (BillTotals{30000, 30000, 0, std::nullopt}));

    // The rule refuses the discount; the sale is still read, at its subtotal.
    const auto over = parsed(with([](Json& j) { j["discount"] = {{"type", "FLAT"}, {"amount", "500.00"}}; }));
    ASSERT_TRUE(over.has_value());
    // The refused discount counts as 0 and its reason travels in the totals, so a caller can see
    // why 500.00 was not taken off 300.00.
    EXPECT_EQ(over->totals, (BillTotals{30000, 0, 30000, said("Discount is more than the bill")}));

    EXPECT_EQ(parsed(with([](Json& j) { j["discount"] = nullptr; }))->totals.totalPaise, 30000);
}

TEST(ParseSaleSummary, SplitPartsAreKeptOnlyWhenTheyReadAsExactlyTwo) {
    const Json cash = {{"method", "CASH"}, {"amount", "100.00"}};
    const Json upi = {{"method", "UPI_DIRECT"}, {"amount", "200.00"}};
    // Sets the method and the parts together, because parts are read only when the method is
    // SPLIT.
    const auto split = [](Json payments) {
        return with([&](Json& j) {
            j["paymentMethod"] = "SPLIT";
            j["payments"] = std::move(payments);
        });
    };
    const auto two = parsed(split(Json::array({cash, upi})));
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->payments,
              (std::vector<PaymentPart>{{PaymentMethod::cash, 10000}, {PaymentMethod::upiDirect, 20000}}));

    // Each of these sales is still read, only without its parts. A bad entry is not skipped to
    // reach two good ones: "x", cash, upi counts as a broken list.
    const std::vector<std::pair<const char*, Json>> noParts = {
        {"one part", split(Json::array({cash}))},
        {"three parts", split(Json::array({cash, upi, cash}))},
        {"a zero part", split(Json::array({cash, {{"method", "UPI_DIRECT"}, {"amount", "0.00"}}}))},
        {"another method", split(Json::array({cash, {{"method", "CARD"}, {"amount", "200.00"}}}))},
        {"a bad part first", split(Json::array({"x", cash, upi}))},
        {"not a list", split(Json::object())},
        {"not a split sale", with([&](Json& j) {
             j["paymentMethod"] = "UPI_DIRECT";
             j["payments"] = Json::array({cash, upi});
         })},
    };
    for (const auto& [name, payload] : noParts) {
        const auto s = parsed(payload);
        ASSERT_TRUE(s.has_value()) << name;
        EXPECT_EQ(s->payments, std::nullopt) << name;
    }
}

// A method that is not text becomes empty, but an unknown text such as CHEQUE is kept as it
// stands, so callers must cope with values outside the known set.
TEST(ParseSaleSummary, AMethodThatIsNoTextIsNoMethod) {
    const auto s = parsed(with([](Json& j) { j["paymentMethod"] = 42; }));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->paymentMethod, std::nullopt);
    EXPECT_EQ(parsed(with([](Json& j) { j["paymentMethod"] = "CHEQUE"; }))->paymentMethod, "CHEQUE");
}

TEST(ParseSaleSummary, LinesPastSixtyFourBitsGiveNothing) {
    // Both values fit on their own, each being the largest qint64 in its unit. Only their product
    // overflows, and the sale is refused instead of showing a wrapped or clamped total.
    const auto huge = with([](Json& j) {
        j["items"][0]["qtySold"] = "9223372036854775.807";
        j["items"][0]["unitSellingPrice"] = "92233720368547758.07";
    });
    EXPECT_EQ(parsed(huge), std::nullopt);
}

TEST(ParseSaleSummary, ALineTotalIsRoundedHalfAwayFromZero) {
    const auto s = parsed(with([](Json& j) {
        j["items"][0]["qtySold"] = "1.500";
        j["items"][0]["unitSellingPrice"] = "33.33";  // 49.995 rupees
        j["items"][1]["qtySold"] = "0.333";
        j["items"][1]["unitSellingPrice"] = "0.01";  // a third of a paisa
    }));
    ASSERT_TRUE(s.has_value());
    // 1.5 x 3333 is 4999.5 paise, which rounds to 5000, and 0.333 x 1 rounds to 0. The subtotal
    // adds the rounded lines, so it agrees with what is printed per line.
    EXPECT_EQ(s->lines[0].totalPaise(), 5000);
    EXPECT_EQ(s->lines[1].totalPaise(), 0);
    EXPECT_EQ(s->totals.subtotalPaise, 5000);
}

// The channel matters only for an ACKED row: LAN_HUB means the hub has it, while another channel
// or none counts as synced. REJECTED ignores the channel, and the remaining statuses wait,
// including "acked", because the match is case-sensitive.
TEST(SaleSyncStateOf, TheOutboxStatusAndItsChannel) {
    const std::optional<QString> none;
    const struct {
        const char* status;
        std::optional<QString> ackVia;
        SaleSyncState state;
    } cases[] = {
        {"ACKED", QStringLiteral("LAN_HUB"), SaleSyncState::sentToHub},
        {"ACKED", QStringLiteral("CLOUD"), SaleSyncState::synced},
        {"ACKED", none, SaleSyncState::synced},
        {"REJECTED", none, SaleSyncState::rejected},
        {"REJECTED", QStringLiteral("LAN_HUB"), SaleSyncState::rejected},
        {"IN_FLIGHT", none, SaleSyncState::waiting},
        {"PENDING", QStringLiteral("LAN_HUB"), SaleSyncState::waiting},
        {"acked", none, SaleSyncState::waiting},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saleSyncState(QString::fromLatin1(c.status), c.ackVia), c.state)
            << c.status << " " << c.ackVia.value_or(QStringLiteral("-")).toStdString();
    }
}

}  // namespace
}  // namespace tavelko
