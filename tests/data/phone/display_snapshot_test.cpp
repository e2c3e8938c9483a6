/*
 * Checks how bill data becomes the snapshot that a customer's display phone reads, and how that
 * snapshot is written as JSON. Each test passes lines, totals and a state to buildBillSnapshot or
 * starts from a default snapshot, then looks at the filled fields or at the exact dumped text. The
 * state decides which members are written, the revision decides between a whole and a short
 * answer, and sameContent compares snapshots without their revision.
 */
#include "data/phone/display_snapshot.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelko::test {
namespace {

// Takes the unit last so that it can be left out, while DisplayBillLine holds it before the price.
// Quantities are in thousandths and prices in paise, so 1500 and 6000 mean 1.5 units at 60 rupees;
// swapping the two integers would still compile.
DisplayBillLine billLine(QString name, qint64 qty, qint64 price, std::optional<QString> unit = std::nullopt) {
    return DisplayBillLine{std::move(name), qty, std::move(unit), price};
}

// Gross, discount and net agree with each other (15000 - 1000 = 14000) but not with the lines used
// below, which add up to 12000. The JSON still shows 15000, so the totals are passed through and
// not summed from the lines.
const BillTotals kTotals{15000, 1000, 14000, std::nullopt};

TEST(DisplaySnapshotJson, EachStateWritesExactlyItsMembersInOrder) {
    // A split payment: 9000 by QR and 5000 in cash make the net of 14000.
    const DisplayUpi upi{QStringLiteral("upi://pay?pa=shop@bank"), 9000, 14000, 5000};
    // Rice comes to 1500 * 6000 / 1000 = 9000 paise and soap to 2000 * 1500 / 1000 = 3000. Soap's
    // PCS unit is left out of the JSON.
    const std::vector<DisplayBillLine> lines{billLine(QStringLiteral("Rice"), 1500, 6000, QStringLiteral("KG")),
                                             billLine(QStringLiteral("Soap"), 2000, 1500, QStringLiteral("PCS"))};
    const QString counter = QStringLiteral("C1");
    const QString shop = QStringLiteral("Asha Stores");
    struct Case {
        DisplayState state;
        const char* json;
    };
    const Case cases[] = {
        {DisplayState::idle, R"({"rev":3,"state":"idle","shopName":"Asha Stores","counter":"C1"})"},
        {DisplayState::bill,
         R"({"rev":3,"state":"bill","shopName":"Asha Stores","counter":"C1","lines":[)"
         R"({"name":"Rice","qtyMilli":1500,"unitPricePaise":6000,"linePaise":9000,"unit":"KG"},)"
         R"({"name":"Soap","qtyMilli":2000,"unitPricePaise":1500,"linePaise":3000}],)"
         R"("hidden":0,"grossPaise":15000,"discountPaise":1000,"netPaise":14000})"},
        {DisplayState::upi,
         R"({"rev":3,"state":"upi","shopName":"Asha Stores","counter":"C1","lines":[)"
         R"({"name":"Rice","qtyMilli":1500,"unitPricePaise":6000,"linePaise":9000,"unit":"KG"},)"
         R"({"name":"Soap","qtyMilli":2000,"unitPricePaise":1500,"linePaise":3000}],)"
         R"("hidden":0,"grossPaise":15000,"discountPaise":1000,"netPaise":14000,)"
         R"("upi":{"link":"upi://pay?pa=shop@bank","qrPaise":9000,"netPaise":14000,"cashPaise":5000}})"},
        {DisplayState::paid, R"({"rev":3,"state":"paid","shopName":"Asha Stores","counter":"C1","netPaise":14000})"},
    };
    for (const Case& c : cases) {
        const auto snapshot = buildBillSnapshot(counter, lines, 3, shop, c.state, kTotals, upi);
        // Comparing dumped text, and not parsed values, pins the order and the absence of members
        // too.
        EXPECT_EQ(snapshot.toJson().dump(), c.json) << displayStateCode(c.state).toStdString();
    }
}

TEST(DisplaySnapshotJson, MissingHeaderAndCashAreWrittenAsNull) {
    const DisplayUpi upi{QStringLiteral("upi://pay"), 14000, 14000, std::nullopt};
    // An empty counter and an absent shop name both end as null in the header.
    const auto snapshot = buildBillSnapshot(QString(), {}, 1, std::nullopt, DisplayState::upi, kTotals, upi);
    EXPECT_EQ(snapshot.toJson().dump(),
              R"({"rev":1,"state":"upi","shopName":null,"counter":null,"lines":[],"hidden":0,)"
              R"("grossPaise":15000,"discountPaise":1000,"netPaise":14000,)"
              R"("upi":{"link":"upi://pay","qrPaise":14000,"netPaise":14000,"cashPaise":null}})");
    EXPECT_EQ(DisplaySnapshot{}.toJson().dump(), R"({"rev":1,"state":"idle","shopName":null,"counter":null})");
}

TEST(DisplaySnapshotJson, TheAnswerIsShortOnlyWhenThePhoneHasThisRevision) {
    const auto snapshot = buildBillSnapshot(QStringLiteral("C1"), {}, 7, std::nullopt, DisplayState::paid,
                                            BillTotals{0, 0, 2500, std::nullopt});
    EXPECT_EQ(displayAnswerJson(snapshot, 7).dump(), R"({"rev":7,"changed":false})");
    const char* whole = R"({"rev":7,"state":"paid","shopName":null,"counter":"C1","netPaise":2500,"changed":true})";
    // Revision 8 is ahead of the snapshot's 7 and still gets the whole answer, so the rule is
    // equality and not order.
    for (qint64 since : {qint64{0}, qint64{6}, qint64{8}, std::numeric_limits<qint64>::min()})
        EXPECT_EQ(displayAnswerJson(snapshot, since).dump(), whole) << since;
}

TEST(DisplaySnapshotBuild, ALongBillSendsItsLast200LinesAndCountsTheRest) {
    std::vector<DisplayBillLine> lines;
    // Numbered names let the cut be read off: 250 - 200 = 50 lines are hidden, so the first one
    // kept is Item 51.
    for (int i = 1; i <= 250; ++i) lines.push_back(billLine(QStringLiteral("Item %1").arg(i), 1000, 100));
    const auto snapshot = buildBillSnapshot(std::nullopt, lines, 1, std::nullopt, DisplayState::bill, kTotals);
    ASSERT_EQ(snapshot.lines.size(), 200u);
    EXPECT_EQ(snapshot.hidden, 50);
    EXPECT_EQ(snapshot.lines.front().name, QStringLiteral("Item 51"));
    EXPECT_EQ(snapshot.lines.back().name, QStringLiteral("Item 250"));

    // Exactly 200 lines is the limit itself, where nothing is hidden yet.
    lines.resize(200);
    EXPECT_EQ(buildBillSnapshot(std::nullopt, lines, 1, std::nullopt, DisplayState::bill, kTotals).hidden, 0);
}

TEST(DisplaySnapshotBuild, LineAmountsRoundHalfAwayFromZeroAndNeverFail) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    struct Case {
        qint64 qty, price, line;
    };
    // Each amount is qty * price / 1000, rounded to whole paise: 1500 * 333 = 499500 gives 499.5
    // and so 500. In the last two rows the result is about twice the 64-bit range, so it is held
    // at the end of the range on the side of its sign.
    const Case cases[] = {
        {1500, 333, 500},     // 499.5 rounds up
        {-1500, 333, -500},   // and away from zero below it
        {1499, 333, 499},     // 499.167
        {1, 499, 0},          // 0.499
        {1, 500, 1},
        {0, 12345, 0},
        {kMax, 2000, kMax},   // past 64 bits the amount saturates instead of throwing
        {kMax, -2000, std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases) {
        const auto snapshot = buildBillSnapshot(std::nullopt, {billLine(QStringLiteral("x"), c.qty, c.price)}, 1,
                                                std::nullopt, DisplayState::bill, kTotals);
        EXPECT_EQ(snapshot.lines.at(0).linePaise, c.line) << c.qty << " x " << c.price;
    }
}

TEST(DisplaySnapshotBuild, OnlyWeightAndVolumeUnitsAreCarried) {
    struct Case {
        std::optional<QString> unit;
        std::optional<QString> shown;
    };
    // Matching is exact, so KG passes and kg does not. A unit outside the four is dropped, but its
    // line stays on the bill.
    const Case cases[] = {
        {QStringLiteral("KG"), QStringLiteral("KG")}, {QStringLiteral("GM"), QStringLiteral("GM")},
        {QStringLiteral("LTR"), QStringLiteral("LTR")}, {QStringLiteral("ML"), QStringLiteral("ML")},
        {QStringLiteral("PCS"), std::nullopt},         {QStringLiteral("PACK"), std::nullopt},
        {QStringLiteral("kg"), std::nullopt},          {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto snapshot = buildBillSnapshot(std::nullopt, {billLine(QStringLiteral("x"), 1000, 100, c.unit)}, 1,
                                                std::nullopt, DisplayState::bill, kTotals);
        EXPECT_EQ(snapshot.lines.at(0).unit, c.shown) << c.unit.value_or(QStringLiteral("none")).toStdString();
        // An absent unit leaves its key out of the JSON, unlike the shop name and counter, which
        // are written as null.
        EXPECT_EQ(snapshot.lines.at(0).toJson().contains("unit"), c.shown.has_value());
    }
}

TEST(DisplaySnapshotBuild, TextsAreTrimmedAndCutByCodePointsNeverInsideOne) {
    const QString face = QString::fromUcs4(U"\U0001F600");  // two UTF-16 units, one code point
    // 119 letters and the face make 120 code points but 121 UTF-16 units. A cut at 120 units would
    // split the face; the cut by code points keeps it and drops only "bc".
    const QString longName = QString(119, u'a') + face + QStringLiteral("bc");
    const QString longShop = face.repeated(121);
    // 19 characters, of which 16 are kept: the counter has a shorter limit than the 120 of names.
    const QString longCounter = QStringLiteral("COUNTER-NUMBER-0042");
    const std::vector<DisplayBillLine> lines{billLine(QStringLiteral("  Dal  "), 1000, 1),
                                             billLine(QStringLiteral("   "), 1000, 1), billLine(QString(), 1000, 1),
                                             billLine(longName, 1000, 1)};
    const auto snapshot = buildBillSnapshot(longCounter, lines, 1, longShop, DisplayState::bill, kTotals);
    EXPECT_EQ(snapshot.lines[0].name, QStringLiteral("Dal"));
    // A name that is blank after trimming becomes a dash.
    EXPECT_EQ(snapshot.lines[1].name, QStringLiteral("-"));
    EXPECT_EQ(snapshot.lines[2].name, QStringLiteral("-"));
    EXPECT_EQ(snapshot.lines[3].name, QString(119, u'a') + face);
    EXPECT_EQ(snapshot.shopName, face.repeated(120));
    EXPECT_EQ(snapshot.counter, QStringLiteral("COUNTER-NUMBER-0"));

    // For the header texts empty means absent; they get no dash.
    const auto blank = buildBillSnapshot(QString(), {}, 1, QString(), DisplayState::idle, {});
    EXPECT_EQ(blank.counter, std::nullopt);
    EXPECT_EQ(blank.shopName, std::nullopt);
}

TEST(DisplaySnapshotBuild, TheUpiPartIsKeptOnlyOnTheUpiScreen) {
    const DisplayUpi upi{QStringLiteral("upi://pay"), 14000, 14000, std::nullopt};
    for (DisplayState state : {DisplayState::idle, DisplayState::bill, DisplayState::paid}) {
        // The payment is passed in for each state, so its absence from the snapshot comes from the
        // state and not from the caller.
        const auto snapshot = buildBillSnapshot(std::nullopt, {}, 1, std::nullopt, state, kTotals, upi);
        EXPECT_EQ(snapshot.upi, std::nullopt) << displayStateCode(state).toStdString();
    }
    EXPECT_EQ(buildBillSnapshot(std::nullopt, {}, 1, std::nullopt, DisplayState::upi, kTotals, upi).upi, upi);
}

TEST(DisplaySnapshotContent, TheRevisionAndFieldsTheStateDoesNotShowAreNotContent) {
    const auto bill = buildBillSnapshot(QStringLiteral("C1"), {billLine(QStringLiteral("Tea"), 1000, 100)}, 4,
                                        std::nullopt, DisplayState::bill, kTotals);
    // withRev returns a copy, so bill keeps revision 4 while the copy has 9, and the two still
    // count as the same content.
    EXPECT_TRUE(bill.sameContent(bill.withRev(9)));
    EXPECT_EQ(bill.withRev(9).rev, 9);
    EXPECT_FALSE(bill.content().contains("rev"));

    // Each of the two copies differs from bill in one field that the bill screen shows, and that
    // alone must be noticed.
    DisplaySnapshot otherCounter = bill;
    otherCounter.counter = QStringLiteral("C2");
    EXPECT_FALSE(bill.sameContent(otherCounter));
    DisplaySnapshot otherLine = bill;
    otherLine.lines[0].qtyMilli = 2000;
    EXPECT_FALSE(bill.sameContent(otherLine));

    // An idle screen shows no lines or amounts, so leftovers there change nothing on it.
    DisplaySnapshot idle;
    DisplaySnapshot idleWithLeftovers = idle;
    idleWithLeftovers.grossPaise = 500;
    idleWithLeftovers.lines = bill.lines;
    EXPECT_TRUE(idle.sameContent(idleWithLeftovers));
    EXPECT_FALSE(idle.sameContent(bill));
}

}  // namespace
}  // namespace tavelko::test
