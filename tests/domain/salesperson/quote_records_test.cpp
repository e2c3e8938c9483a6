/*
 * Checks both directions of quote handling: reading sent quotes from JSON, and turning typed draft
 * lines into the body that is sent. Reading is all or nothing, for a single quote as for a page of
 * them. On the draft side, low-stock items become draft lines, their texts are checked line by
 * line and then as a whole, and a body is built from a complete draft only. Amounts are integers
 * throughout, paise for money and thousandths for quantities, so the expected values are exact.
 */
#include "domain/salesperson/quote_records.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

// The figures agree with one another: 2.5 times 120.50 is 301.25, which is also the total of the
// one-line quote below.
Json line() {
    return Json{{"shopProductId", "p-1"}, {"productName", "Toor Dal"},   {"categoryCode", "pulses"}, {"unitType", "KG"},
                {"quantity", "2.500"},    {"quotedUnitPrice", "120.50"}, {"lineTotal", "301.25"}};
}

Json quote(const char* id = "q-1") {
    return Json{{"quoteId", id},
                {"shopId", "shop-1"},
                {"shopName", "Lakshmi Kirana"},
                {"status", "SENT"},
                {"createdAt", "2026-03-01T10:00:00Z"},
                {"expiresAt", "2026-03-03T10:00:00+05:30"},
                {"decidedAt", nullptr},
                {"totalAmount", "301.25"},
                {"lines", Json::array({line()})}};
}

// Takes the threshold before the available stock, while LowStockItem is filled with available
// first. Mind the swap when adding cases, since both are plain integers and the compiler will not
// object.
LowStockItem item(qint64 threshold, qint64 available, const char* id = "p") {
    return LowStockItem{QString::fromLatin1(id),
                        QStringLiteral("Item"),
                        QStringLiteral("pulses"),
                        QStringLiteral("PCS"),
                        available,
                        threshold,
                        QDateTime()};
}

TEST(SentQuoteReading, ReadsAQuoteAndRefusesEveryBrokenShapeWhole) {
    const auto q = parseSentQuote(quote());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->quoteId, "q-1");
    EXPECT_EQ(q->status, SentQuoteStatus::sent);
    EXPECT_EQ(q->totalPaise, 30125);
    ASSERT_EQ(q->lines.size(), 1u);
    EXPECT_EQ(q->lines[0].quantityMilli, 2500);
    EXPECT_EQ(q->lines[0].unitPricePaise, 12050);
    EXPECT_EQ(q->lines[0].lineTotalPaise, 30125);
    // The JSON gives 10:00 at +05:30, which is the same instant as 04:30 UTC. QDateTime compares
    // instants, so the offset has to be honoured for this to hold.
    EXPECT_EQ(q->expiresAt, QDateTime::fromString(QStringLiteral("2026-03-03T04:30:00Z"), Qt::ISODate));

    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        // Says whether the quote should still parse after the change. Unknown keys and a stray
        // replayed do no harm, whereas decidedAt may be null but not absent, and a quote needs at
        // least one line.
        bool readable;
    };
    const Case cases[] = {
        {"decidedAt as a time", [](Json& j) { j["decidedAt"] = "2026-03-02T10:00:00Z"; }, true},
        {"an unknown key", [](Json& j) { j["declineReason"] = "OTHER"; }, true},
        {"replayed in a list answer", [](Json& j) { j["replayed"] = true; }, true},
        {"decidedAt missing", [](Json& j) { j.erase("decidedAt"); }, false},
        {"shopId missing", [](Json& j) { j.erase("shopId"); }, false},
        {"a time without zone", [](Json& j) { j["createdAt"] = "2026-03-01T10:00:00"; }, false},
        {"an unknown status", [](Json& j) { j["status"] = "OPEN"; }, false},
        {"no lines", [](Json& j) { j["lines"] = Json::array(); }, false},
        {"a line of quantity 0", [](Json& j) { j["lines"][0]["quantity"] = "0"; }, false},
        {"a line of price 0", [](Json& j) { j["lines"][0]["quotedUnitPrice"] = "0.00"; }, false},
        {"a negative quantity", [](Json& j) { j["lines"][0]["quantity"] = "-1"; }, false},
        {"money as a number", [](Json& j) { j["totalAmount"] = 301.25; }, false},
        {"money with three decimals", [](Json& j) { j["totalAmount"] = "1.001"; }, false},
        {"an empty name", [](Json& j) { j["shopName"] = ""; }, false},
    };
    for (const Case& c : cases) {
        Json j = quote();
        c.change(j);
        EXPECT_EQ(parseSentQuote(j).has_value(), c.readable) << c.name;
    }
    EXPECT_FALSE(parseSentQuote(std::nullopt));
    EXPECT_FALSE(parseSentQuote(Json::array()));
}

TEST(SentQuoteReading, ASendAnswerNeedsReplayedAndAPageNeedsItsCursorKey) {
    // With true as second argument the replayed key becomes mandatory. Its value may be false, but
    // it must be a boolean, so the text "no" is refused.
    EXPECT_FALSE(parseSentQuote(quote(), true));
    Json replayed = quote();
    replayed["replayed"] = false;
    EXPECT_TRUE(parseSentQuote(replayed, true));
    replayed["replayed"] = "no";
    EXPECT_FALSE(parseSentQuote(replayed, true));

    const auto page = parseSentQuotePage(Json{{"quotes", Json::array({quote("a"), quote("b")})}, {"nextCursor", "c2"}});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->quotes.size(), 2u);
    EXPECT_EQ(page->quotes[1].quoteId, "b");
    EXPECT_EQ(page->nextCursor, QStringLiteral("c2"));
    // A null cursor marks the last page, and an empty list is fine there. Leaving the key out is
    // an error, so a truncated answer cannot pass for the end of the list.
    const auto last = parseSentQuotePage(Json{{"quotes", Json::array()}, {"nextCursor", nullptr}});
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->nextCursor);
    EXPECT_FALSE(parseSentQuotePage(Json{{"quotes", Json::array()}}));
    // The second quote lacks one lineTotal, and the first, although valid, is lost with it: a page
    // is read whole or not at all.
    Json bad = quote("b");
    bad["lines"][0].erase("lineTotal");
    EXPECT_FALSE(parseSentQuotePage(Json{{"quotes", Json::array({quote("a"), bad})}, {"nextCursor", nullptr}}));
}

// The status depends on the time asked about. One millisecond before expiry a sent quote can still
// be cancelled; at the expiry instant itself it already counts as expired.
TEST(SentQuoteStatus, ASentQuoteExpiresExactlyAtItsExpiry) {
    SentQuote q = *parseSentQuote(quote());
    const QDateTime at = q.expiresAt;
    EXPECT_EQ(q.statusAt(at.addMSecs(-1)), SentQuoteStatus::sent);
    EXPECT_TRUE(q.canCancelAt(at.addMSecs(-1)));
    EXPECT_EQ(q.statusAt(at), SentQuoteStatus::expired);
    EXPECT_FALSE(q.canCancelAt(at));
    for (SentQuoteStatus kept :
         {SentQuoteStatus::accepted, SentQuoteStatus::declined, SentQuoteStatus::cancelled, SentQuoteStatus::expired}) {
        // Any status other than sent stands as it is, whatever the clock says. Even expired stays
        // expired when asked about a day before the expiry time.
        q.status = kept;
        EXPECT_EQ(q.statusAt(at.addDays(-1)), kept);
        EXPECT_EQ(q.statusAt(at.addDays(1)), kept);
        EXPECT_FALSE(q.canCancelAt(at.addDays(-1)));
    }
}

// Ticking stops at 30 because a draft with 31 ticked lines is refused as too long. The remaining
// items stay in the draft, unticked, and prices start out empty.
TEST(QuoteDraft, StartsWithTheFirstThirtyTickedAndSuggestedWholeUnits) {
    std::vector<LowStockItem> items;
    for (int i = 0; i < 35; ++i) items.push_back(item(5000, 0));
    const auto draft = startingDraft(items);
    ASSERT_EQ(draft.size(), 35u);
    for (size_t i = 0; i < draft.size(); ++i) {
        EXPECT_EQ(draft[i].selected, i < 30) << i;
        EXPECT_EQ(draft[i].quantityText, "10") << i;
        EXPECT_TRUE(draft[i].priceText.isEmpty());
    }
    struct Case {
        qint64 threshold, available;
        const char* suggested;
    };
    // The expected texts fit twice the threshold less the stock, but no less than the threshold,
    // rounded up to whole units and kept between 1 and 100000. For 1500 and 1000 that is 3000 -
    // 1000 = 2000, so "2"; for 2500 and 6000 the threshold wins and 2.5 becomes "3". The extreme
    // pair would overflow in plain 64-bit arithmetic.
    for (const Case& c :
         {Case{1500, 1000, "2"}, Case{2500, 6000, "3"}, Case{0, 0, "1"}, Case{61'728'000, 0, "100000"}, Case{1, 1, "1"},
          Case{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), "100000"},
          Case{-5000, 0, "1"}}) {
        EXPECT_EQ(startingDraft({item(c.threshold, c.available)})[0].quantityText, c.suggested)
            << c.threshold << " " << c.available;
    }
}

TEST(QuoteDraft, ChecksEachFieldAsTyped) {
    struct Case {
        const char* quantity;
        const char* price;
        std::optional<qint64> milli;
        std::optional<FieldIssue> quantityIssue;
        std::optional<qint64> paise;
        std::optional<FieldIssue> priceIssue;
    };
    // Spaces around a number are ignored, but digits are needed on both sides of a point. The
    // upper limits, 100000 units and 1000000 rupees, are themselves allowed. Wrong form is
    // reported before size: four decimals are invalid, and so is the 20-digit price, not too big.
    const Case cases[] = {
        {" 2.5 ", "0.01", 2500, {}, 1, {}},
        {"2.", "1.234", {}, FieldIssue::invalid, {}, FieldIssue::invalid},
        {".5", "1,000", {}, FieldIssue::invalid, {}, FieldIssue::invalid},
        {"0", "0", {}, FieldIssue::invalid, {}, FieldIssue::invalid},
        {"0.000", "-1", {}, FieldIssue::invalid, {}, FieldIssue::invalid},
        {"0.001", "1000000", 1, {}, 100'000'000, {}},
        {"0.0005", "1000000.01", {}, FieldIssue::invalid, {}, FieldIssue::tooBig},
        {"100000", "", 100'000'000, {}, {}, FieldIssue::empty},
        {"100000.001", "   ", {}, FieldIssue::tooBig, {}, FieldIssue::empty},
        {"", "99999999999999999999", {}, FieldIssue::empty, {}, FieldIssue::invalid},
    };
    for (const Case& c : cases) {
        DraftLine l{item(1000, 0), true, QString::fromUtf8(c.quantity), QString::fromUtf8(c.price)};
        const LineCheck check = checkLine(l);
        EXPECT_EQ(check.quantityMilli, c.milli) << c.quantity;
        EXPECT_EQ(check.quantityIssue, c.quantityIssue) << c.quantity;
        EXPECT_EQ(check.pricePaise, c.paise) << c.price;
        EXPECT_EQ(check.priceIssue, c.priceIssue) << c.price;
        // A line total exists just when both quantity and price were read; one good field is not
        // enough.
        EXPECT_EQ(check.lineTotalPaise.has_value(), c.milli && c.paise) << c.quantity;
    }
    // 2.5 units at 0.01 is 2.5 paise, rounded away from zero.
    EXPECT_EQ(checkLine(DraftLine{item(1000, 0), true, "2.5", "0.01"}).lineTotalPaise, 3);
}

TEST(QuoteDraft, DraftIssuesComeInTheirOrder) {
    // Makes 32 lines with the same texts and ticks the first few, so a test can go past the limit
    // of 30 and still have unticked lines left.
    const auto lines = [](int ticked, const char* quantity, const char* price) {
        std::vector<DraftLine> d;
        for (int i = 0; i < 32; ++i)
            d.push_back(
                DraftLine{item(1000, 0, "p"), i < ticked, QString::fromLatin1(quantity), QString::fromLatin1(price)});
        return d;
    };
    // Nothing ticked wins over invalid texts; 31 lines win over a total too big.
    EXPECT_EQ(checkDraft(lines(0, "x", "y")).issue, DraftIssue::nothingSelected);
    EXPECT_EQ(checkDraft(lines(31, "100000", "1000000")).issue, DraftIssue::tooManyLines);
    EXPECT_EQ(checkDraft(lines(30, "1", "1")).issue, std::nullopt);
    // 10,00,00,000 rupees exactly is allowed; a paisa more is not.
    auto exact = lines(1, "100", "100000");
    exact[1] = exact[1].copyWith(true, "0.001", "10");  // 1 milli at ₹10 is 1 paisa
    // 100 units at 100000 rupees are 10000000 rupees, or 1000000000 paise.
    EXPECT_EQ(checkDraft({exact[0]}).totalPaise, 1'000'000'000);
    EXPECT_EQ(checkDraft({exact[0]}).issue, std::nullopt);
    EXPECT_EQ(checkDraft({exact[0], exact[1]}).issue, DraftIssue::totalTooBig);

    // A ticked line without a price adds nothing and keeps the draft from being complete.
    auto missing = lines(2, "2", "10");
    // A nullopt leaves a field as it was, so the line stays ticked. An empty QString is a real
    // value and clears the price.
    missing[1] = missing[1].copyWith(std::nullopt, std::nullopt, QString());
    const DraftCheck check = checkDraft(missing);
    // No draft issue does not mean ready to send: the missing price shows on its line alone.
    // Callers need draftIsComplete as well, and buildSendBody refuses such a draft by itself.
    EXPECT_EQ(check.issue, std::nullopt);
    EXPECT_EQ(check.selectedCount, 2);
    EXPECT_EQ(check.totalPaise, 2000);
    EXPECT_EQ(check.lines[1].priceIssue, FieldIssue::empty);
    EXPECT_EQ(check.lines[5], LineCheck{});
    EXPECT_FALSE(draftIsComplete(missing, check));
    EXPECT_FALSE(buildSendBody(missing, "q", "s"));
}

TEST(QuoteDraft, TheSendBodyIsExact) {
    std::vector<DraftLine> draft{DraftLine{item(1000, 0, "p-1"), true, "10", "42"},
                                 DraftLine{item(1000, 0, "p-2"), false, "3", "1"},
                                 DraftLine{item(1000, 0, "p-3"), true, " 0.25 ", "45.5"}};
    const auto body = buildSendBody(draft, "0190a1b2-c3d4-7e5f-8a6b-7c8d9e0f1a2b", "shop-1");
    ASSERT_TRUE(body);
    // Comparing the dumped text also fixes the key order, which ordered_json keeps as inserted.
    // The unticked p-2 is left out, and the typed texts are rewritten with three decimals for
    // quantities and two for prices: " 0.25 " becomes "0.250" and "42" becomes "42.00".
    EXPECT_EQ(body->dump(), R"({"quoteId":"0190a1b2-c3d4-7e5f-8a6b-7c8d9e0f1a2b","shopId":"shop-1","lines":[)"
                            R"({"shopProductId":"p-1","quantity":"10.000","quotedUnitPrice":"42.00"},)"
                            R"({"shopProductId":"p-3","quantity":"0.250","quotedUnitPrice":"45.50"}]})");
}

}  // namespace
}  // namespace tavelko
