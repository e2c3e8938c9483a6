/*
 * Runs the quote repository against a database and reads the rows back. Offers enter through
 * store, answers through decide, and the marks settle or refuse an answer found by its event id.
 * The tests follow how these meet on one row: a pull may replace an offer's content, but a waiting
 * answer must survive it and a settled one must not be undone. Where an answer may not be given,
 * they also check that no event was written to the outbox.
 */
#include "data/restock/restock_fixture.h"
#include "data/restock/restock_offer_reader.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// Reuses the fixture unchanged and gives these tests a suite name of their own.
class RestockStore : public RestockFixture {};

// Positions count from 0 in the order of the server's list. The second line also shows the units:
// "1.500" is stored as 1500 and "120.00" as 12000 paise.
TEST_F(RestockStore, APulledOfferIsStoredWithItsSellerAndItsLinesInOrder) {
    Json offer = offerJson("q-1");
    offer["lines"].push_back(lineJson("p-2", "1.500", "120.00"));
    store({offer});
    const auto r = row("q-1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, "SENT");
    EXPECT_EQ(r->salespersonName, std::optional<QString>("Lakshmi Traders"));
    EXPECT_EQ(r->sellerName, std::optional<QString>("Ravi Kumar"));
    EXPECT_EQ(r->sellerPhone, std::optional<QString>("+919845012345"));
    EXPECT_EQ(r->createdAtMs, kCreatedMs);
    EXPECT_EQ(r->expiresAtMs, kExpiresMs);
    EXPECT_EQ(r->itemCount, 2);
    // Holds because the test clock gives the same value here as it did during the pull.
    EXPECT_EQ(r->fetchedAtMs, clock.now());
    EXPECT_FALSE(r->decisionState);
    const auto l = lines("q-1");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].position, 0);
    EXPECT_EQ(l[1].position, 1);
    EXPECT_EQ(l[1].shopProductId, "p-2");
    EXPECT_EQ(l[1].quantityMilli, 1500);
    EXPECT_EQ(l[1].unitPricePaise, 12000);

    // A later pull without a seller empties the seller columns and replaces the lines.
    offer.erase("seller");
    offer["lines"] = Json::array({lineJson("p-3")});
    store({offer});
    EXPECT_FALSE(row("q-1")->sellerPhone);
    ASSERT_EQ(lines("q-1").size(), 1u);
    EXPECT_EQ(lines("q-1")[0].shopProductId, "p-3");
}

// The two decided offers separate the cases: q-2 waits and must outlive a complete list that
// leaves it out, while q-3 was refused, has nothing under way and goes like q-1.
TEST_F(RestockStore, OnlyACompleteListRemovesOffersAndNeverOneWhoseAnswerWaits) {
    store({offerJson("q-1"), offerJson("q-2"), offerJson("q-3")});
    forceDecision("q-2", "PENDING");
    forceDecision("q-3", "REFUSED");
    // An incomplete read only adds and updates.
    store({offerJson("q-4")}, false);
    EXPECT_EQ(rows().size(), 4u);
    // A complete one removes what it no longer lists, but keeps a pending answer.
    store({offerJson("q-4")}, true);
    std::vector<QString> ids;
    for (const auto& r : rows()) ids.push_back(r.quoteId);
    // The order of the rows is not under test, so the ids are sorted before they are compared.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<QString>{"q-2", "q-4"}));
    EXPECT_TRUE(lines("q-1").empty());
    EXPECT_TRUE(lines("q-3").empty());
    EXPECT_EQ(lines("q-2").size(), 1u);
    // An empty complete list leaves only the pending one.
    store({}, true);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].quoteId, "q-2");
}

TEST_F(RestockStore, ASettledAnswerStandsAgainstAListThatStillSaysSent) {
    store({offerJson("q-1"), offerJson("q-2"), offerJson("q-3")});
    forceDecision("q-1", "SETTLED", QString("ACCEPTED"));
    // forceDecision touches only the decision columns, so the status that goes with an accepted
    // offer is written separately.
    runTask(database->transaction([](db::Tx& tx) {
        db::RestockQuotesCompanion c;
        c.status = QStringLiteral("ACCEPTED");
        tx.update(db::RestockQuotesTable(), c, QStringLiteral("quote_id = 'q-1'"));
    }));
    forceDecision("q-2", "SETTLED", QString("NOT_ACCEPTED"), QString("NOTHING_TO_ADD"));
    forceDecision("q-3", "PENDING");
    // The list says SENT for q-1 and must not reopen it. For q-3 it brings a new status, which
    // does have to arrive.
    store({offerJson("q-1"), offerJson("q-2"), offerJson("q-3", "CANCELLED")});
    EXPECT_EQ(row("q-1")->status, "ACCEPTED");
    EXPECT_EQ(row("q-2")->status, "SENT");
    // The server's word wins while an answer waits, and the answer is kept.
    EXPECT_EQ(row("q-3")->status, "CANCELLED");
    EXPECT_EQ(row("q-3")->decisionState, std::optional<QString>("PENDING"));
}

TEST_F(RestockStore, TwoQuickAnswersGiveQueuedThenAlreadyPendingAndOneOutboxEvent) {
    store({offerJson("q-1")});
    // A QCoro task starts running when it is called, so both answers are under way before the
    // first is waited for. The second is a decline, yet it still meets the pending accept and is
    // turned away.
    auto first = quotes.decide("q-1", true, std::nullopt);
    auto second = quotes.decide("q-1", false, DeclineReason::priceTooHigh);
    EXPECT_EQ(runTask(std::move(first)), DecideResult::queued);
    EXPECT_EQ(runTask(std::move(second)), DecideResult::alreadyPending);
    const auto ev = events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].eventType, "QUOTE_ACCEPT");
    const Json payload = Json::parse(ev[0].payloadJson.toStdString());
    // The event is built again with the id found in the outbox. Comparing the dumps covers the key
    // order as well as the values.
    EXPECT_EQ(payload.dump(), buildQuoteDecisionEvent(ev[0].eventId, "shop-1", "device-1", "q-1", clock.now(),
                                                      std::nullopt)
                                  .dump());
    const auto r = row("q-1");
    EXPECT_EQ(r->decisionAction, std::optional<QString>("ACCEPT"));
    EXPECT_EQ(r->decisionEventId, std::optional<QString>(ev[0].eventId));
    EXPECT_EQ(r->decisionState, std::optional<QString>("PENDING"));
    EXPECT_EQ(r->decisionAtMs, std::optional<qint64>(clock.now()));
    // Queuing an answer does not change the offer's status.
    EXPECT_EQ(r->status, "SENT");
}

// Each refusal has its own cause: an unknown quote, a second accept after nothing could be added,
// and an answer to a quote the server called expired. They come back as results, not as
// exceptions.
TEST_F(RestockStore, AnswersThatMayNotBeGivenWriteNothing) {
    store({offerJson("q-1"), offerJson("q-2"), offerJson("q-3")});
    forceDecision("q-2", "SETTLED", QString("NOT_ACCEPTED"), QString("NOTHING_TO_ADD"));
    forceDecision("q-3", "SETTLED", QString("NOT_ACCEPTED"), QString("EXPIRED"));
    EXPECT_EQ(runTask(quotes.decide("q-9", true, std::nullopt)), DecideResult::notFound);
    EXPECT_EQ(runTask(quotes.decide("q-2", true, std::nullopt)), DecideResult::notAllowed);
    EXPECT_EQ(runTask(quotes.decide("q-3", false, DeclineReason::other)), DecideResult::notAllowed);
    // After nothing to add, a decline may still go.
    EXPECT_EQ(runTask(quotes.decide("q-2", false, DeclineReason::other)), DecideResult::queued);
    EXPECT_EQ(row("q-2")->decisionAction, std::optional<QString>("DECLINE"));
    EXPECT_EQ(Json::parse(events().back().payloadJson.toStdString())["reason"], "OTHER");
    // At the expiry instant the offer can no longer be answered.
    clock.set(kExpiresMs);
    EXPECT_EQ(runTask(quotes.decide("q-1", true, std::nullopt)), DecideResult::notAllowed);
    // The one event is the decline of q-2.
    EXPECT_EQ(events().size(), 1u);
}

// A wrong role or a missing identity throws, unlike an answer that the offer's state forbids.
TEST_F(RestockStore, OnlyTheOwnersDeviceMayAnswerAndNothingIsWrittenOtherwise) {
    store({offerJson("q-1")});
    for (const auto& id : {std::optional<DeviceIdentity>(identityAs("CASHIER")), std::optional<DeviceIdentity>()}) {
        // The repository asks for the identity through a callback that reads this member, so the
        // change takes effect without building a new repository.
        identity = id;
        EXPECT_THROW(runTask(quotes.decide("q-1", true, std::nullopt)), QuoteAnswerNotAllowed);
    }
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(row("q-1")->decisionState);
}

TEST_F(RestockStore, MarksFindTheOfferByItsEventAndRefusalReopensIt) {
    store({offerJson("q-1"), offerJson("q-2")});
    ASSERT_EQ(runTask(quotes.decide("q-1", true, std::nullopt)), DecideResult::queued);
    ASSERT_EQ(runTask(quotes.decide("q-2", true, std::nullopt)), DecideResult::queued);
    // Copied out before the marks run, because the marks are given event ids and not quote ids.
    const QString ev1 = *row("q-1")->decisionEventId;
    const QString ev2 = *row("q-2")->decisionEventId;
    runTask(database->transaction([&](db::Tx& tx) {
        // Without a reply there is no outcome to copy, so ANSWERED is stored, the reason stays
        // empty and the status remains SENT.
        RestockQuoteRepository::markSettled(tx, ev1, std::nullopt);
        RestockQuoteRepository::markRefused(tx, ev2);
        // An event that belongs to no quote must pass without failing the transaction, or the two
        // marks above would be lost with it.
        RestockQuoteRepository::markSettled(tx, QStringLiteral("no-such-event"), std::nullopt);
    }));
    EXPECT_EQ(row("q-1")->decisionState, std::optional<QString>("SETTLED"));
    EXPECT_EQ(row("q-1")->decisionOutcome, std::optional<QString>("ANSWERED"));
    EXPECT_FALSE(row("q-1")->decisionReason);
    EXPECT_EQ(row("q-1")->status, "SENT");
    EXPECT_EQ(row("q-2")->decisionState, std::optional<QString>("REFUSED"));
    // A refusal keeps the old event id on the row until the next answer replaces it.
    EXPECT_EQ(row("q-2")->decisionEventId, std::optional<QString>(ev2));
    // The same answer again goes with a new event.
    ASSERT_EQ(runTask(quotes.decide("q-2", true, std::nullopt)), DecideResult::queued);
    EXPECT_NE(row("q-2")->decisionEventId, std::optional<QString>(ev2));
    // One event for q-1 and two for q-2, whose refused event is still there.
    EXPECT_EQ(events().size(), 3u);

    // Cleared: pending answers go too, the outbox stays.
    runTask(quotes.clear());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(lines("q-1").empty());
    EXPECT_EQ(events().size(), 3u);
}

}  // namespace
}  // namespace tavelko::test
