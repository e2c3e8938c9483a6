/*
 * Checks the part of restock quotes that works on plain values: JSON pages, single offers and
 * decision replies are parsed, and status, allowed answers, event body, message and photo path are
 * worked out from arguments. No database or server takes part; the fixture header is used for its
 * JSON builders and time constants. The refusal tests start from a good document, bend it and look
 * at whether a value still comes back. A page stands or falls as a whole, while a bad seller is
 * only dropped from an offer that stays readable.
 */
#include "data/restock/restock_fixture.h"
#include "data/restock/restock_offer_reader.h"
#include "domain/restock_offer.h"
#include "l10n/restock_text.h"
#include "providers/restock_providers.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko::test {
namespace {

// One row of the page table. The name goes into the failure trace, and readable says whether the
// bent page must still parse.
struct PageCase {
    const char* name;
    std::function<void(Json&)> bend;  // applied to a page of one good offer
    bool readable;
};

// Returns a reference into the page, so a bend changes the page itself and not a copy. The page
// must still hold its quotes array with an offer in it.
Json& firstOffer(Json& page) { return page["quotes"][0]; }
Json& firstLine(Json& page) { return firstOffer(page)["lines"][0]; }

// The readable rows show what is tolerated, such as extra keys, a missing seller and blanks around
// money. The others show that a nullable key must still be present: decidedAt may be null, as in
// the good page, but may not be left out.
TEST(RestockOfferReader, AcceptsTheServersShapesAndRefusesEveryMalformedOneWhole) {
    const std::vector<PageCase> cases{
        {"a good page", [](Json&) {}, true},
        {"no offers at all", [](Json& p) { p["quotes"] = Json::array(); }, true},
        {"a cursor to the next page", [](Json& p) { p["nextCursor"] = "c-2"; }, true},
        {"unknown keys", [](Json& p) { p["extra"] = 1; firstOffer(p)["more"] = "x"; }, true},
        {"an instant with an offset", [](Json& p) { firstOffer(p)["createdAt"] = "2026-01-01T14:30:00+05:30"; }, true},
        {"money with blanks and one decimal", [](Json& p) { firstOffer(p)["totalAmount"] = " 80.5 "; }, true},
        {"no seller key", [](Json& p) { firstOffer(p).erase("seller"); }, true},
        {"a line outcome", [](Json& p) { firstLine(p)["outcome"] = "ADDED"; }, true},
        {"the page is a list", [](Json& p) { p = Json::array(); }, false},
        {"nextCursor missing", [](Json& p) { p.erase("nextCursor"); }, false},
        {"nextCursor empty", [](Json& p) { p["nextCursor"] = ""; }, false},
        {"quotes missing", [](Json& p) { p.erase("quotes"); }, false},
        {"an offer is not an object", [](Json& p) { p["quotes"].push_back("q-2"); }, false},
        {"empty lines", [](Json& p) { firstOffer(p)["lines"] = Json::array(); }, false},
        {"quantity 0", [](Json& p) { firstLine(p)["quantity"] = "0.000"; }, false},
        {"negative quantity", [](Json& p) { firstLine(p)["quantity"] = "-1"; }, false},
        {"unit price 0.00", [](Json& p) { firstLine(p)["quotedUnitPrice"] = "0.00"; }, false},
        {"price with three decimals", [](Json& p) { firstLine(p)["quotedUnitPrice"] = "1.005"; }, false},
        {"money as a number", [](Json& p) { firstOffer(p)["totalAmount"] = 80; }, false},
        {"decidedAt missing", [](Json& p) { firstOffer(p).erase("decidedAt"); }, false},
        {"salespersonName missing", [](Json& p) { firstOffer(p).erase("salespersonName"); }, false},
        {"outcome missing", [](Json& p) { firstLine(p).erase("outcome"); }, false},
        {"skipReason missing", [](Json& p) { firstLine(p).erase("skipReason"); }, false},
        {"an unknown status", [](Json& p) { firstOffer(p)["status"] = "OPEN"; }, false},
        {"an instant without a zone", [](Json& p) { firstOffer(p)["expiresAt"] = "2026-01-03T09:00:00"; }, false},
        {"an unknown line outcome", [](Json& p) { firstLine(p)["outcome"] = "MAYBE"; }, false},
        {"an empty quote id", [](Json& p) { firstOffer(p)["quoteId"] = ""; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one bend cannot leak into the next.
        Json page = pageJson({offerJson()});
        c.bend(page);
        EXPECT_EQ(parseOfferPage(page).has_value(), c.readable);
    }
    // One bad offer among good ones drops the whole page.
    Json bad = offerJson("q-2");
    // The offer without lines stands in the middle, so neither a good first offer nor a good last
    // one can save the page.
    bad["lines"] = Json::array();
    EXPECT_FALSE(parseOfferPage(pageJson({offerJson("q-1"), bad, offerJson("q-3")})).has_value());
}

// The inputs are written differently from the stored form, so the conversion itself is tested:
// decimals become thousandths of a unit or paise, and instants lose their offset.
TEST(RestockOfferReader, ReadsTheOffersValuesWithInstantsInUtcMilliseconds) {
    Json page = pageJson({offerJson()}, "c-2");
    // 14:30 at +05:30 is 09:00 UTC, which is kCreatedMs.
    firstOffer(page)["createdAt"] = "2026-01-01T14:30:00.000+05:30";
    firstOffer(page)["decidedAt"] = "2026-01-02T00:00:00Z";
    // One decimal is enough: "1.5" is read as 1500 thousandths, the same as "1.500" would be.
    firstLine(page)["quantity"] = "1.5";
    firstLine(page)["outcome"] = "SKIPPED";
    firstLine(page)["skipReason"] = "PRODUCT_INACTIVE";
    const auto read = parseOfferPage(page);
    // The later lines dereference the result, so an unreadable page has to end the test here.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nextCursor, std::optional<QString>("c-2"));
    ASSERT_EQ(read->quotes.size(), 1u);
    const Offer& o = read->quotes[0];
    EXPECT_EQ(o.quoteId, "q-1");
    EXPECT_EQ(o.status, OfferStatus::sent);
    EXPECT_EQ(o.createdAtMs, kCreatedMs);
    EXPECT_EQ(o.expiresAtMs, kExpiresMs);
    // Midnight UTC on 2 January is 15 hours after kCreatedMs: 1767258000000 + 54000000 =
    // 1767312000000.
    EXPECT_EQ(o.decidedAtMs, std::optional<qint64>(1767312000000));
    // "80.00" becomes 8000 paise, and the line's "40.00" becomes 4000 below.
    EXPECT_EQ(o.totalPaise, 8000);
    ASSERT_EQ(o.lines.size(), 1u);
    EXPECT_EQ(o.lines[0].quantityMilli, 1500);
    EXPECT_EQ(o.lines[0].unitPricePaise, 4000);
    EXPECT_EQ(o.lines[0].outcome, std::optional<QString>("SKIPPED"));
    EXPECT_EQ(o.lines[0].skipReason, std::optional<QString>("PRODUCT_INACTIVE"));
    ASSERT_TRUE(o.seller);
    EXPECT_EQ(o.seller->name, std::optional<QString>("Ravi Kumar"));
    EXPECT_EQ(o.seller->phone, "+919845012345");
    EXPECT_EQ(o.seller->selfieFileId, std::optional<QString>("0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b"));
}

// The seller is judged apart from the rest: a single bad or missing field in it drops the whole
// seller, yet the offer must still be read. Text is checked for length and control characters, and
// the photo id for the lower-case UUID form.
TEST(RestockOfferReader, AMalformedSellerLeavesTheOfferReadableWithoutSeller) {
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases{
        {"a name of 81 characters", [](Json& s) { s["name"] = std::string(81, 'a'); }},
        {"a line break in the phone", [](Json& s) { s["phone"] = "+91 98450\n12345"; }},
        {"a phone of 21 characters", [](Json& s) { s["phone"] = std::string(21, '9'); }},
        {"a delete character in the name", [](Json& s) { s["name"] = "Ravi\x7f"; }},
        {"an upper-case photo id", [](Json& s) { s["selfieFileId"] = "0190A1B2-C3D4-7E5F-8A9B-0C1D2E3F4A5B"; }},
        {"a photo id that is no UUID", [](Json& s) { s["selfieFileId"] = "../../etc/passwd"; }},
        {"no company key", [](Json& s) { s.erase("company"); }},
        {"no phone", [](Json& s) { s.erase("phone"); }},
        {"the seller is null", [](Json& s) { s = nullptr; }},
    };
    for (const auto& [name, bend] : cases) {
        SCOPED_TRACE(name);
        Json offer = offerJson();
        // The bend gets the seller by reference and may replace it altogether. Assigning nullptr
        // leaves the key in place with a JSON null, which is a different input from a missing key.
        bend(offer["seller"]);
        const auto read = parseOffer(offer);
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->seller.has_value());
    }
    // 80 characters (counted in UTF-16 units) and a null name are fine.
    Json offer = offerJson();
    // The limit is inclusive: 80 passes here and 81 is refused in the table above.
    offer["seller"]["name"] = std::string(80, 'a');
    EXPECT_TRUE(parseOffer(offer)->seller.has_value());
    // Null is a permitted value for these two keys and is read as an empty optional, whereas
    // leaving out the company key costs the offer its seller.
    offer["seller"]["name"] = nullptr;
    offer["seller"]["selfieFileId"] = nullptr;
    const auto read = parseOffer(offer);
    ASSERT_TRUE(read->seller.has_value());
    EXPECT_FALSE(read->seller->name.has_value());
    EXPECT_FALSE(read->seller->selfieFileId.has_value());
}

// The expiry instant itself already counts as expired. With an expiry of 1000, the offer is still
// sent at 999 and expired at 1000.
TEST(RestockOfferRules, ASentOfferExpiresWhenTheClockReachesItsExpiry) {
    EXPECT_EQ(offerStatusAt(OfferStatus::sent, 1000, 999), OfferStatus::sent);
    EXPECT_EQ(offerStatusAt(OfferStatus::sent, 1000, 1000), OfferStatus::expired);
    EXPECT_EQ(offerStatusAt(OfferStatus::sent, 1000, 5000), OfferStatus::expired);
    // An offer that has been answered or cancelled keeps its status however late the clock is.
    for (const auto s : {OfferStatus::accepted, OfferStatus::declined, OfferStatus::cancelled}) {
        EXPECT_EQ(offerStatusAt(s, 1000, 5000), s);
    }
}

// The expected pair is accept, then decline. Both are open on a sent offer with no answer or a
// refused one, and both are closed while an answer is pending. A settled answer closes both as
// well, except that NOTHING_TO_ADD leaves the decline open. Once the offer is no longer sent, even
// that exception is gone.
TEST(RestockOfferRules, AllowedAnswersFollowTheStatusAndTheStoredDecision) {
    using S = DecisionState;
    struct Case {
        OfferStatus status;
        std::optional<S> state;
        std::optional<QString> outcome, reason;
        OfferActions expected;
    };
    const std::vector<Case> cases{
        {OfferStatus::sent, std::nullopt, {}, {}, {true, true}},
        {OfferStatus::sent, S::refused, {}, {}, {true, true}},
        {OfferStatus::sent, S::pending, {}, {}, {false, false}},
        {OfferStatus::sent, S::settled, QString("NOT_ACCEPTED"), QString("NOTHING_TO_ADD"), {false, true}},
        {OfferStatus::sent, S::settled, QString("NOT_ACCEPTED"), QString("EXPIRED"), {false, false}},
        {OfferStatus::sent, S::settled, QString("ACCEPTED"), {}, {false, false}},
        {OfferStatus::expired, std::nullopt, {}, {}, {false, false}},
        {OfferStatus::expired, S::refused, {}, {}, {false, false}},
        {OfferStatus::accepted, std::nullopt, {}, {}, {false, false}},
        {OfferStatus::cancelled, S::settled, QString("NOT_ACCEPTED"), QString("NOTHING_TO_ADD"), {false, false}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The rows have no names, so the index tells which one failed.
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        // The arguments run outcome, reason, state, status, which is not the order of the fields
        // in Case. Outcome and reason share a type, so swapping them would still compile.
        EXPECT_EQ(offerActionsFor(c.outcome, c.reason, c.state, c.status), c.expected);
    }
}

// The comparison is on the dumped text, so the key order counts, and so does the absence of the
// reason key in an accept. The time keeps three decimals even when they are zero: 1767258000123
// ends in .123Z and 1767258000000 in .000Z.
TEST(RestockOfferRules, TheDecisionEventCarriesItsKeysInOrderAndTheReasonOnlyForADecline) {
    const Json accept = buildQuoteDecisionEvent("ev-1", "shop-1", "device-1", "q-1", 1767258000123, std::nullopt);
    EXPECT_EQ(accept.dump(),
              R"({"eventId":"ev-1","shopId":"shop-1","deviceId":"device-1","quoteId":"q-1","occurredAt":"2026-01-01T09:00:00.123Z"})");
    const Json decline =
        buildQuoteDecisionEvent("ev-2", "shop-1", "device-1", "q-1", 1767258000000, DeclineReason::outOfBudget);
    EXPECT_EQ(decline.dump(),
              R"({"eventId":"ev-2","shopId":"shop-1","deviceId":"device-1","quoteId":"q-1","occurredAt":"2026-01-01T09:00:00.000Z","reason":"OUT_OF_BUDGET"})");
}

// A complete reply with one added line. Only outcome and reason vary, and quoteStatus stays
// ACCEPTED even when a test asks for a decline outcome.
Json replyJson(const char* outcome, Json reason = nullptr) {
    return Json{{"quoteId", "q-1"}, {"outcome", outcome}, {"reason", reason}, {"quoteStatus", "ACCEPTED"},
                {"replayed", false},
                {"lines", Json::array({Json{{"shopProductId", "p-1"}, {"outcome", "ADDED"}, {"skipReason", nullptr},
                                            {"quantityAdded", "2.000"}, {"totalAvailableQuantity", "12.000"}}})}};
}

// The second argument of parseDecisionReply says which answer the reply belongs to: true for an
// accept, false for a decline. It decides which outcomes are valid and whether the lines are
// checked.
TEST(RestockOfferReader, ReadsTheDecisionReplyOfEachKindStrictly) {
    const auto accepted = parseDecisionReply(replyJson("ACCEPTED"), true);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(*accepted, (DecisionReply{"ACCEPTED", std::nullopt, OfferStatus::accepted}));
    // An accept outcome does not answer a decline, nor the other way round.
    EXPECT_FALSE(parseDecisionReply(replyJson("ACCEPTED"), false));
    EXPECT_FALSE(parseDecisionReply(replyJson("DECLINED"), true));

    // A decline reply is read without looking at its lines.
    Json decline = replyJson("NOT_DECLINED", "ACCEPTED");
    decline["lines"] = "not a list";
    const auto declined = parseDecisionReply(decline, false);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->reason, std::optional<QString>("ACCEPTED"));

    const std::vector<std::pair<const char*, std::function<void(Json&)>>> unreadable{
        {"a line without quantityAdded", [](Json& r) { r["lines"][0].erase("quantityAdded"); }},
        {"a line with an unknown outcome", [](Json& r) { r["lines"][0]["outcome"] = "LOST"; }},
        {"no lines", [](Json& r) { r.erase("lines"); }},
        {"no replayed", [](Json& r) { r.erase("replayed"); }},
        {"replayed as a string", [](Json& r) { r["replayed"] = "false"; }},
        {"no reason key", [](Json& r) { r.erase("reason"); }},
        {"an unknown reason", [](Json& r) { r["reason"] = "BORED"; }},
        {"no quoteId", [](Json& r) { r.erase("quoteId"); }},
        {"an unknown quote status", [](Json& r) { r["quoteStatus"] = "DONE"; }},
    };
    for (const auto& [name, bend] : unreadable) {
        SCOPED_TRACE(name);
        // The unbent reply was read successfully at the top of the test, so a refusal here comes
        // from the bend.
        Json reply = replyJson("ACCEPTED");
        bend(reply);
        EXPECT_FALSE(parseDecisionReply(reply, true).has_value());
    }
    EXPECT_FALSE(parseDecisionReply(Json::array(), true));
}

// The first argument is the action, true for an accept. Pending and refused have sentences of
// their own, while a settled answer takes its sentence from the outcome and, where there is one,
// the reason.
TEST(RestockOfferTexts, TheDecisionSentenceFollowsTheStateAndInASettledAnswerTheOutcome) {
    const AppLocalizations& en = lookupAppLocalizations(AppLanguage::En);
    const AppLocalizations& kn = lookupAppLocalizations(AppLanguage::Kn);
    using S = DecisionState;
    EXPECT_EQ(decisionMessage(true, en, {}, {}, S::refused),
              "The server did not take your answer, so no stock was added. You can try again.");
    EXPECT_EQ(decisionMessage(false, en, {}, {}, S::pending),
              "Waiting to sync. Your answer is saved and goes out when this phone is online.");
    // Settled: the action does not matter.
    EXPECT_EQ(decisionMessage(false, en, QString("ALREADY_ACCEPTED"), {}, S::settled), "Accepted. The stock is added.");
    EXPECT_EQ(decisionMessage(true, en, QString("NOT_ACCEPTED"), QString("NOTHING_TO_ADD"), S::settled),
              "None of these items can be added now. Nothing was added.");
    EXPECT_EQ(decisionMessage(false, en, QString("NOT_DECLINED"), QString("CANCELLED"), S::settled),
              "The salesperson had withdrawn this offer.");
    // ANSWERED is what the store records when an answer settles without a readable reply, so the
    // sentence says no more than that the answer arrived.
    EXPECT_EQ(decisionMessage(true, en, QString("ANSWERED"), {}, S::settled), "The server has your answer.");
    // An outcome and reason without a sentence of their own get the same general one.
    EXPECT_EQ(decisionMessage(true, en, QString("NOT_ACCEPTED"), QString("ACCEPTED"), S::settled),
              "The server has your answer.");
    EXPECT_EQ(decisionMessage(false, kn, QString("DECLINED"), {}, S::settled), QString::fromUtf8("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ."));
}

// The id has to stay a single path segment. A slash becomes %2F, and ? and # become %3F and %23,
// so they cannot start a query or a fragment. Dots stay as they are, a space becomes %20, and
// other scripts are encoded byte by byte from UTF-8.
TEST(RestockOfferRules, ThePhotosPathCarriesTheFileIdPercentEncoded) {
    EXPECT_EQ(sellerPhotoPath("0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b"), "/files/0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b");
    EXPECT_EQ(sellerPhotoPath("../devices?x=1#y"), "/files/..%2Fdevices%3Fx%3D1%23y");
    EXPECT_EQ(sellerPhotoPath(QString::fromUtf8("ಫೋಟೋ 1")), "/files/%E0%B2%AB%E0%B3%8B%E0%B2%9F%E0%B3%8B%201");
}

}  // namespace
}  // namespace tavelko::test
