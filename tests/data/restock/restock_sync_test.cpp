/*
 * Drives the pull of the offer list and the sending of answers through HTTP requests to a fake
 * server, then checks the outcome and the stored rows. A poll checks the identity, follows the
 * cursors from page to page and writes after the reading is done, so a spoiled, stopped or no
 * longer permitted read leaves the store as it was. The last test adds the worker, which posts
 * queued answers and marks the offers from the replies. Routes are set before the poll or the
 * worker start that uses them.
 */
#include "data/restock/restock_fixture.h"
#include "data/restock/restock_quote_puller.h"
#include "providers/restock_providers.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace tavelko::test {
namespace {

// The store, the puller and the worker against the fake HTTPS server.
class RestockSync : public RestockFixture {
protected:
    // The puller shares the fixture's repository, clock and identity. Identity is read through the
    // callback at each request for it, so a test can change the role between polls or in the
    // middle of one.
    std::shared_ptr<RestockQuotePuller> puller = std::make_shared<RestockQuotePuller>(
        [this] { return readyIdentity(identity); },
        [this](QString path, std::optional<ApiQuery> query) {
            return client->get(std::move(path), QStringLiteral("token"), std::move(query));
        },
        &quotes, clock.function());

    PullOutcome poll(SyncGoOn goOn = [] { return true; }) { return runTask(puller->poll(std::move(goOn))); }

    // Serves `pages` of the list in order, each with a cursor to the next but the last.
    void servePages(std::vector<std::vector<Json>> pages) {
        // The pages are captured by copy, since the requests arrive after servePages has returned.
        server.route("GET", QStringLiteral("/restock/quotes"), [pages](const FakeRequest& r) {
            const QUrlQuery q(r.query);
            const QString cursor = q.queryItemValue(QStringLiteral("cursor"));
            // Cursors are the letter c and a page index, so "c2" gives 2. The first request has no
            // cursor and gets page 0.
            const int at = cursor.isEmpty() ? 0 : cursor.mid(1).toInt();
            // Asking beyond the last page is answered with an error, so a puller that read on
            // would not pass unnoticed.
            if (at >= static_cast<int>(pages.size())) return FakeResponse::json(500, Json::object());
            const bool last = at + 1 == static_cast<int>(pages.size());
            return FakeResponse::json(
                200, pageJson(pages[static_cast<size_t>(at)],
                              last ? std::nullopt : std::optional<std::string>("c" + std::to_string(at + 1))));
        });
    }
    // Gives each list request's target, path and query together, in the order the server recorded
    // them.
    std::vector<QString> requestedCursors() const {
        std::vector<QString> out;
        for (const auto& r : server.requests()) {
            if (r.path != QLatin1String("/restock/quotes")) continue;
            out.push_back(QString::fromLatin1(r.target));
        }
        return out;
    }
    void startWorker() {
        fillRestockWorkerPorts(ports, puller);
        build();
        runTask(worker->start());
    }
};

// Four pages are the limit of one poll. Page four still carries the cursor c4, so the list is not
// complete: its offers are stored, but "old" must stay although no page named it.
TEST_F(RestockSync, AListOfFivePagesIsReadForFourStoredAndNothingIsDeleted) {
    store({offerJson("old")});
    servePages({{offerJson("q-1")}, {offerJson("q-2")}, {offerJson("q-3")}, {offerJson("q-4")}, {offerJson("q-5")}});
    EXPECT_EQ(poll(), PullOutcome(PullComplete{4, 0}));
    EXPECT_EQ(requestedCursors(), (std::vector<QString>{"/restock/quotes?limit=50", "/restock/quotes?limit=50&cursor=c1",
                                                        "/restock/quotes?limit=50&cursor=c2",
                                                        "/restock/quotes?limit=50&cursor=c3"}));
    std::vector<QString> ids;
    for (const auto& r : rows()) ids.push_back(r.quoteId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<QString>{"old", "q-1", "q-2", "q-3", "q-4"}));
}

// With both pages read to the end the list is complete, so "gone" is removed and "waiting" is kept
// for its pending answer.
TEST_F(RestockSync, ACompleteReadReplacesKeepsPendingAnswersAndStoresARepeatedQuoteFromItsFirstPage) {
    store({offerJson("gone"), offerJson("waiting")});
    forceDecision("waiting", "PENDING");
    Json second = offerJson("q-1");
    // The changed name tells the two copies of q-1 apart, and the first page's copy must win.
    second["salespersonName"] = "Someone Else";
    servePages({{offerJson("q-1")}, {second}});
    // The first number is 2 although the pages hold just one distinct quote.
    EXPECT_EQ(poll(), PullOutcome(PullComplete{2, 0}));
    EXPECT_FALSE(row("gone"));
    EXPECT_TRUE(row("waiting"));
    EXPECT_EQ(row("q-1")->salespersonName, std::optional<QString>("Lakshmi Traders"));
}

TEST_F(RestockSync, ARefusedPageChangesNoStoredOfferAndIsRetried) {
    store({offerJson("q-1")});
    Json bad = offerJson("q-2");
    // A zero quantity makes the second page unreadable. The good q-3 from page one must then not
    // be stored either.
    bad["lines"][0]["quantity"] = "0";
    // The first page is good; the second spoils the whole read.
    servePages({{offerJson("q-3")}, {bad}});
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].quoteId, "q-1");

    // Routing the same path again replaces the earlier answer, which lets one test go through
    // several kinds of failure.
    server.route("GET", QStringLiteral("/restock/quotes"),
                 [](const FakeRequest&) { return FakeResponse::json(200, Json::array()); });
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
    server.route("GET", QStringLiteral("/restock/quotes"), [](const FakeRequest&) {
        // The server's waiting time is handed on: a Retry-After of 30 comes back as PullRetry{30}.
        return FakeResponse::json(429, Json::object()).with("Retry-After", "30");
    });
    EXPECT_EQ(poll(), PullOutcome(PullRetry{30}));
    // A blocked device is reported as its own outcome and not as a retry, and the stored offer
    // stays.
    server.route("GET", QStringLiteral("/restock/quotes"),
                 [](const FakeRequest&) { return FakeResponse::json(403, Json{{"code", "DEVICE_BLOCKED"}}); });
    EXPECT_EQ(poll(), PullOutcome(PullBlocked{}));
    EXPECT_EQ(rows().size(), 1u);
}

// On a device without the owner role the offers are cleared, even one with a pending answer, which
// a complete list would have kept. The role is checked before the network, so the route set here
// must see no request.
TEST_F(RestockSync, ACashiersDeviceSendsNoRequestAndClearsTheOffers) {
    store({offerJson("q-1")});
    forceDecision("q-1", "PENDING");
    identity = identityAs("CASHIER");
    servePages({{offerJson("q-2")}});
    EXPECT_EQ(poll(), PullOutcome(PullSkipped{}));
    EXPECT_EQ(server.count("GET", QStringLiteral("/restock/quotes")), 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(lines("q-1").empty());
    // Without any identity the poll is skipped too.
    identity.reset();
    EXPECT_EQ(poll(), PullOutcome(PullSkipped{}));
}

TEST_F(RestockSync, StoppingBetweenPagesOrLosingTheOwnerRoleWritesNothing) {
    store({offerJson("q-1")});
    servePages({{offerJson("q-2")}, {offerJson("q-3")}});
    int asked = 0;
    // The first question is answered yes and the second no, so the poll is stopped with the list
    // unfinished.
    EXPECT_EQ(poll([&] { return ++asked < 2; }), PullOutcome(PullSkipped{}));
    EXPECT_EQ(rows().size(), 1u);

    // The role changes while the pages come.
    server.route("GET", QStringLiteral("/restock/quotes"), [this](const FakeRequest&) {
        // The change happens while the request is being answered, after the poll has already found
        // an owner. The empty page would count as a complete list and remove q-1, so the role has
        // to be checked again before writing.
        identity = identityAs("HELPER");
        return FakeResponse::json(200, pageJson({}));
    });
    identity = identityAs("OWNER");
    EXPECT_EQ(poll(), PullOutcome(PullSkipped{}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(RestockSync, AnAcceptAcknowledgedThroughTheWorkerSettlesTheOfferAndARefusalReopensIt) {
    store({offerJson("q-1"), offerJson("q-2")});
    servePages({{offerJson("q-1"), offerJson("q-2")}});
    server.route("POST", QStringLiteral("/restock/quotes/accept"), [](const FakeRequest& r) {
        // The quote id is echoed from the request, so the reply names the offer that was answered.
        const Json body = r.json();
        return FakeResponse::json(
            200, Json{{"quoteId", body["quoteId"]}, {"outcome", "ACCEPTED"}, {"reason", nullptr},
                      {"quoteStatus", "ACCEPTED"}, {"replayed", false},
                      {"lines", Json::array({Json{{"shopProductId", "p-1"}, {"outcome", "ADDED"},
                                                  {"skipReason", nullptr}, {"quantityAdded", "2.000"},
                                                  {"totalAvailableQuantity", "9.000"}}})}});
    });
    // A 422 is a final refusal: the event ends as REJECTED and the offer can be answered again.
    server.route("POST", QStringLiteral("/restock/quotes/decline"),
                 [](const FakeRequest&) { return FakeResponse::json(422, Json{{"code", "QUOTE_CLOSED"}}); });
    // Both answers are queued before the worker starts, so it finds them waiting in the outbox.
    ASSERT_EQ(runTask(quotes.decide("q-1", true, std::nullopt)), DecideResult::queued);
    ASSERT_EQ(runTask(quotes.decide("q-2", false, DeclineReason::boughtElsewhere)), DecideResult::queued);
    startWorker();
    // The worker runs on its own, so the test waits until neither answer is pending before it
    // looks at details. The rows are checked for presence before they are dereferenced.
    ASSERT_TRUE(waitUntil([&] {
        const auto a = row("q-1");
        const auto b = row("q-2");
        return a && b && a->decisionState != QStringLiteral("PENDING") && b->decisionState != QStringLiteral("PENDING");
    }));
    const auto accepted = row("q-1");
    EXPECT_EQ(accepted->decisionState, std::optional<QString>("SETTLED"));
    EXPECT_EQ(accepted->decisionOutcome, std::optional<QString>("ACCEPTED"));
    // The status comes from the reply's quoteStatus, since the list served here still says SENT.
    EXPECT_EQ(accepted->status, "ACCEPTED");
    const auto refused = row("q-2");
    EXPECT_EQ(refused->decisionState, std::optional<QString>("REFUSED"));
    // A refused answer leaves the offer's status alone.
    EXPECT_EQ(refused->status, "SENT");
    for (const auto& e : events()) {
        EXPECT_EQ(e.status, e.eventType == QLatin1String("QUOTE_ACCEPT") ? QStringLiteral("ACKED")
                                                                          : QStringLiteral("REJECTED"));
    }
    // The posted body is the stored payload, unchanged.
    const auto sent = posted(QStringLiteral("/restock/quotes/accept"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], *accepted->decisionEventId);
    // The list still saying sent does not undo the settled accept.
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", QStringLiteral("/restock/quotes")) > 0; }));
    EXPECT_EQ(row("q-1")->status, "ACCEPTED");
}

}  // namespace
}  // namespace tavelko::test
