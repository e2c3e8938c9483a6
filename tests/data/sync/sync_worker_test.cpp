/*
 * Drives the sync worker with a fake server and hand-moved time, then checks what it posts, which
 * steps run and which phases it reports. A test registers routes, installs counted collaborators
 * with countEveryStep, queues events and calls startWorker, which builds the worker if there is
 * none yet. The collaborators write into the shared calls record and take their answers from
 * fixture members, so a test can change an answer between passes. Time moves through runFor or a
 * direct advance, and quiet lets the resulting passes finish before the outbox rows, posts and
 * counts are read.
 */
#include "data/repositories/lan_action_repository.h"
#include "data/sync/sync_fixture.h"
#include "support/qstring_printer.h"

#include <coroutine>

namespace tavelko::test {
namespace {

// A point a collaborator's call waits at until the test opens it.
struct Gate {
    // Nothing here closes the gate again: once open, later waits go through without suspending.
    bool open = false;
    std::vector<std::coroutine_handle<>> waiters;
    // The gate opens before the first resume, so a coroutine that waits on it again passes
    // straight through. The waiters are moved out first because resumed code may touch the vector,
    // which would upset a loop running over it.
    void release() {
        open = true;
        auto w = std::move(waiters);
        for (auto h : w) h.resume();
    }
    // Holds a plain pointer, so the gate must outlive the coroutines waiting at it.
    struct Wait {
        Gate* gate;
        bool await_ready() const noexcept { return gate->open; }
        void await_suspend(std::coroutine_handle<> h) { gate->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
};

// Counts of the calls each collaborator got.
struct Calls {
    int expire = 0, settle = 0, settings = 0, pull = 0, reports = 0, handovers = 0, quotes = 0, lan = 0;
    // The failure count handed to each lan call, in call order, so front() belongs to the first
    // pass.
    std::vector<int> lanFailures;
    std::vector<std::string> log;  // every step in order; a pass ends with "lan"
    // The steps of the first pass.
    std::vector<std::string> firstPass() const {
        // Copies up to and including the first "lan": a log of expire, lan, expire, settings gives
        // expire, lan. With no "lan" in the log the whole log comes back, so this needs lanStep to
        // be the counted one.
        std::vector<std::string> out;
        for (const auto& step : log) {
            out.push_back(step);
            if (step == "lan") break;
        }
        return out;
    }
};

class Worker : public WorkerFixture {
protected:
    Calls calls;
    PullOutcome pullAnswer = PullComplete{1, 0};
    // Empty means the settings push reports no reason to stop.
    std::optional<SettingsPushStop> settingsAnswer;
    // Not owned. Null lets handover polls answer at once; otherwise the gate has to live as long
    // as a poll may wait at it.
    Gate* handoverGate = nullptr;
    // The step ("settings", "pull", "reports", "handovers", "quotes") whose next call fails
    // once, as a server that cannot be reached.
    std::string failOnce;

    // The name is cleared before the failure is reported, so the same step succeeds on its next
    // call. An empty failOnce matches no step.
    bool takeFailure(const char* step) {
        if (failOnce != step) return false;
        failOnce.clear();
        return true;
    }

    // Every collaborator present and counted; each answers as the test says.
    void countEveryStep() {
        // The steps count and log themselves before they answer, so a failed or held call is
        // counted too. A test that wants a step absent must null its port after this call, which
        // would otherwise install it again.
        ports.expireLan = [this]() -> QCoro::Task<int> {
            ++calls.expire;
            calls.log.push_back("expire");
            co_return 0;
        };
        ports.settleStockOverlay = [this]() -> QCoro::Task<void> {
            ++calls.settle;
            calls.log.push_back("settle");
            co_return;
        };
        ports.pushSettings = [this]() -> QCoro::Task<std::optional<SettingsPushStop>> {
            ++calls.settings;
            calls.log.push_back("settings");
            // A one-time failure wins over settingsAnswer, and takes the serverProblem form with
            // no retry time of its own.
            if (takeFailure("settings"))
                co_return SettingsPushStop{SettingsRetry{SyncPhase::serverProblem, std::nullopt}};
            co_return settingsAnswer;
        };
        ports.pullProducts = [this](SyncGoOn) -> QCoro::Task<PullOutcome> {
            ++calls.pull;
            calls.log.push_back("pull");
            if (takeFailure("pull")) co_return PullOutcome{PullRetry{}};
            co_return pullAnswer;
        };
        ports.refreshReports = [this](SyncGoOn) -> QCoro::Task<PullOutcome> {
            ++calls.reports;
            calls.log.push_back("reports");
            if (takeFailure("reports")) co_return PullOutcome{PullRetry{}};
            co_return PullComplete{1, 0};
        };
        ports.pollHandovers = [this]() -> QCoro::Task<PullOutcome> {
            ++calls.handovers;
            calls.log.push_back("handovers");
            // The wait comes after the count and the log entry, so a test can see that the poll
            // has begun while the pass is still held open.
            if (handoverGate) co_await Gate::Wait{handoverGate};
            if (takeFailure("handovers")) co_return PullOutcome{PullRetry{}};
            co_return PullComplete{1, 0};
        };
        ports.pollQuotes = [this](SyncGoOn) -> QCoro::Task<PullOutcome> {
            ++calls.quotes;
            calls.log.push_back("quotes");
            if (takeFailure("quotes")) co_return PullOutcome{PullRetry{}};
            co_return PullComplete{1, 0};
        };
        ports.lanStep = [this](int failures) -> QCoro::Task<void> {
            ++calls.lan;
            calls.log.push_back("lan");
            calls.lanFailures.push_back(failures);
            co_return;
        };
    }

    // Lets every pass that wants to run finish. A statement queued behind the database's
    // pending work is a barrier: once it is answered, every change notice that work caused
    // has reached the worker, and any pass it asked for has begun.
    void quiet() {
        // One round is not enough, since the barrier or the drained events may start a new pass;
        // only a round that ends with no pass running counts as rest. The limit of 50 turns a
        // worker that keeps waking itself into a failure instead of a hang. A fatal assertion here
        // leaves this helper only, and the calling test goes on.
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(waitUntil([this] { return !worker->passing(); }));
            runTask(database->read([](db::Db&) { return 0; }));
            drainEvents(2);
            if (!worker->passing()) return;
        }
        FAIL() << "the worker never came to rest";
    }
    // runTask waits for start to finish, so a test that holds a server answer or a poll open
    // launches start detached instead. Events queued beforehand are met by the first pass.
    void startWorker() {
        if (!worker) build();
        runTask(worker->start());
        quiet();
    }
    // Moves time on in steps, letting the timers' passes run.
    void runFor(qint64 ms, qint64 step = 1000) {
        // The last step is cut to fit: 119000 ms in steps of 5000 is 23 full steps and one of
        // 4000, so time never runs past the requested moment. Resting after each step lets its
        // passes finish before time moves again.
        for (qint64 done = 0; done < ms; done += step) {
            timers.advance(std::min(step, ms - done));
            quiet();
        }
    }
    static db::SyncOutboxQueueCompanion unchanged() { return {}; }
};

Json sale(const char* product = "P1") {
    // The product id sits inside the items list, not at the top level as in the stock events, so
    // finding the sales of a product means looking through the items.
    return {{"billId", "b"}, {"items", Json::array({Json{{"shopProductId", product}}})}};
}

TEST_F(Worker, TenEventsArePostedInDeviceOrderEachAfterThePreviousWasAnswered) {
    std::vector<std::shared_ptr<FakeHold>> holds;
    server.route("POST", QStringLiteral("/bills/settle"), [&](const FakeRequest& r) {
        // A hold is added when a request arrives, so holds.size() is the number of requests the
        // server has seen, answered or not.
        holds.push_back(std::make_shared<FakeHold>());
        // The fifth is refused for good; sending goes on.
        const int status = r.json()["n"] == 5 ? 409 : 200;
        return FakeResponse::json(status, Json::object()).heldBy(holds.back());
    });
    std::vector<QString> queued;
    // n runs from 1 while queued is indexed from 0, so the refused n == 5 is queued[4] in the
    // checks below.
    for (int i = 1; i <= 10; ++i) queued.push_back(enqueue(QStringLiteral("SALE_DELTA"), {{"n", i}}).eventId);
    build();
    // Detached because the answers are held back: waiting for start here would keep the loop from
    // releasing them.
    launchDetached(worker->start());
    for (size_t i = 0; i < queued.size(); ++i) {
        ASSERT_TRUE(waitUntil([&] { return holds.size() == i + 1; })) << i;
        // Gives a second request time to show up, so the count below proves that it was held back
        // and not merely late.
        drainEvents(30);
        EXPECT_EQ(holds.size(), i + 1) << "a second event went out before the answer";
        EXPECT_EQ(row(queued[i]).status, QStringLiteral("IN_FLIGHT"));
        // Together with the check above, this shows one event in flight at a time: the previous
        // row has its final status before the next is posted.
        if (i > 0) EXPECT_NE(row(queued[i - 1]).status, QStringLiteral("IN_FLIGHT"));
        holds.back()->release();
    }
    quiet();
    EXPECT_EQ(posted(), queued);
    for (size_t i = 0; i < queued.size(); ++i) {
        const auto r = row(queued[i]);
        EXPECT_EQ(r.status, i == 4 ? QStringLiteral("REJECTED") : QStringLiteral("ACKED")) << i;
        if (i == 4) EXPECT_EQ(r.lastError, QStringLiteral("HTTP 409"));
    }
    // Ten posts and one refusal report sending once and idle once; the phase does not flicker
    // between events.
    EXPECT_EQ(phases, (std::vector<SyncPhase>{SyncPhase::sending, SyncPhase::idle}));
}

TEST_F(Worker, ABusyHeadWaitsItsRetryAfterAndBlocksTheEventsBehindWhileTheOtherStepsRun) {
    bool busy = true;
    server.route("POST", QStringLiteral("/bills/settle"), [&](const FakeRequest&) {
        return busy ? FakeResponse::json(429, Json::object()).with("Retry-After", "120") : FakeResponse::json(200, Json::object());
    });
    countEveryStep();
    const auto head = enqueue(QStringLiteral("SALE_DELTA"), sale());
    const auto next = enqueue(QStringLiteral("SALE_DELTA"), sale());
    // Read before the worker starts, so it is a lower bound for the retry time: the 120 seconds of
    // Retry-After count from the answer, which comes no earlier.
    const qint64 startedAt = clock.now();
    startWorker();

    auto h = row(head.eventId);
    EXPECT_EQ(h.status, QStringLiteral("PENDING"));
    EXPECT_EQ(h.attemptCount, 1);
    EXPECT_EQ(h.lastError, QStringLiteral("BUSY"));
    EXPECT_GE(h.nextAttemptAtMs, startedAt + 120000);
    EXPECT_EQ(worker->cloudFailures(), 0);  // a busy server did answer
    EXPECT_EQ(worker->phase(), SyncPhase::serverProblem);
    EXPECT_EQ(calls.pull, 1);
    EXPECT_EQ(calls.reports, 1);
    EXPECT_GE(calls.settings, 1);
    const int handoverPolls = calls.handovers;
    EXPECT_GE(handoverPolls, 1);

    // The server would accept from here on, so only the stored retry time can hold the events
    // back.
    busy = false;
    runFor(119000, 5000);
    EXPECT_EQ(server.count("POST", QStringLiteral("/bills/settle")), 1) << "sent before its retry time";
    EXPECT_EQ(row(next.eventId).status, QStringLiteral("PENDING"));
    // 119 seconds hold 23 full five-second ticks; asking for more than 15 leaves room for timing
    // without letting the polls stop.
    EXPECT_GT(calls.handovers, handoverPolls + 15);  // the 5-second polls went on meanwhile
    EXPECT_GE(calls.pull, 2);                        // and the minute's product pull

    // Takes the total to 121 seconds, just past the 120 second wait. The head goes out a second
    // time and the event behind it follows once that is answered.
    runFor(2000);
    EXPECT_EQ(posted(), (std::vector<QString>{head.eventId, head.eventId, next.eventId}));
    EXPECT_EQ(row(head.eventId).status, QStringLiteral("ACKED"));
    EXPECT_EQ(row(next.eventId).status, QStringLiteral("ACKED"));
    EXPECT_EQ(worker->phase(), SyncPhase::idle);
}

TEST_F(Worker, OfflineShowsThePhaseSkipsTheServerStepsOfThatPassOnlyAndAnAnswerLeavesIt) {
    server.route("POST", QStringLiteral("/bills/settle"), [](const FakeRequest&) { return FakeResponse::dropped(); });
    countEveryStep();
    // Leaves the product pull as the one poll whose answer could end the offline phase.
    ports.refreshReports = nullptr;
    ports.pollHandovers = nullptr;
    ports.pollQuotes = nullptr;
    pullAnswer = PullRetry{};
    const auto head = enqueue(QStringLiteral("SALE_DELTA"), sale());
    startWorker();

    const auto h = row(head.eventId);
    EXPECT_EQ(h.status, QStringLiteral("PENDING"));
    EXPECT_EQ(h.lastError, QStringLiteral("OFFLINE"));
    EXPECT_EQ(h.attemptCount, 1);
    // The dropped post comes before the other server steps, so this pass skips settings, pull and
    // the overlay settling, while expire and lan still run.
    EXPECT_EQ(calls.firstPass(), (std::vector<std::string>{"expire", "lan"}));
    ASSERT_FALSE(calls.lanFailures.empty());
    // The lan step already sees the failure of the same pass, not the count from before it.
    EXPECT_EQ(calls.lanFailures.front(), 1);

    // Later passes, the head still waiting: the steps run when their time has come. A
    // failed pull is no answer, so the device still shows offline.
    timers.advance(1000);
    // One second in, the head still has its wait to serve, so nothing is posted and the pass gets
    // as far as the pull.
    runTask(worker->kick());
    quiet();
    EXPECT_GE(calls.settings, 1);
    EXPECT_EQ(calls.pull, 1);
    // The settings step ran without a stop, yet that alone does not end the offline phase.
    EXPECT_EQ(worker->phase(), SyncPhase::offline);
    // One failure from the dropped post and one from the pull.
    EXPECT_EQ(worker->cloudFailures(), 2);

    // The head goes out again at 5 s and fails again (that pass skips the pull); at 10 s the
    // pull's own wait is over and its answer leaves the offline phase.
    pullAnswer = PullComplete{1, 3};
    // With the second already passed this reaches 10 s, late enough for the second post and the
    // second pull but not for a third post.
    runFor(9000);
    EXPECT_EQ(row(head.eventId).attemptCount, 2);
    EXPECT_EQ(calls.pull, 2);
    EXPECT_EQ(worker->phase(), SyncPhase::idle);
    // The pull's answer clears the failure count although the head event is still undelivered.
    EXPECT_EQ(worker->cloudFailures(), 0);
}

TEST_F(Worker, AnOfflineSettingsPushWithAnEmptyOutboxIsTriedAgainWhenItsWaitIsOver) {
    countEveryStep();
    settingsAnswer = SettingsRetry{SyncPhase::offline, std::nullopt};
    startWorker();
    // The settings push comes before the pulls, so its offline stop makes this pass skip them.
    EXPECT_EQ(calls.firstPass(), (std::vector<std::string>{"expire", "settings", "lan"}));
    EXPECT_EQ(calls.settings, 1);

    // The next push would succeed, so a count that stays at 1 can only mean that the wait is being
    // kept.
    settingsAnswer.reset();
    timers.advance(1000);
    runTask(worker->kick());
    quiet();
    EXPECT_EQ(calls.settings, 1) << "tried again before its wait was over";
    EXPECT_GE(calls.pull, 1);  // the passes after the offline one run the pulls
    EXPECT_GE(calls.handovers, 1);
    EXPECT_EQ(worker->phase(), SyncPhase::idle);
    // One second has passed already; four more complete the five-second wait.
    runFor(4000);
    EXPECT_GE(calls.settings, 2);
}

TEST_F(Worker, BlockedOrEndedSignInReleasesTheEventUnchangedHaltsTheServerStepsAndResumeSendsAgain) {
    const struct {
        int status;
        SyncPhase phase;
    } cases[] = {{403, SyncPhase::blocked}, {401, SyncPhase::sessionExpired}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The route refers to this variable, so changing it later changes the answer. Each round
        // registers its route anew, before its worker starts.
        int status = c.status;
        server.route("POST", QStringLiteral("/bills/settle"),
                     [&status](const FakeRequest&) { return FakeResponse::json(status, Json::object()); });
        calls = {};
        countEveryStep();
        const auto head = enqueue(QStringLiteral("SALE_DELTA"), sale());
        // Server and database are shared by both rounds, so posts are counted from here and not
        // from zero.
        const int postsBefore = server.count("POST", QStringLiteral("/bills/settle"));
        phases.clear();
        startWorker();

        // Compares the whole row with the one enqueue returned, so attempt count, error and retry
        // time must be untouched as well as the status.
        EXPECT_EQ(row(head.eventId), head) << "the event is back as it was";
        EXPECT_TRUE(worker->halted());
        EXPECT_EQ(worker->phase(), c.phase);
        EXPECT_EQ(worker->cloudFailures(), 0);
        runFor(60000, 5000);
        // One post in a whole minute: a halted worker does not try the event again by itself.
        EXPECT_EQ(server.count("POST", QStringLiteral("/bills/settle")), postsBefore + 1);
        EXPECT_EQ(calls.settings + calls.pull + calls.reports + calls.handovers + calls.quotes, 0);
        EXPECT_GT(calls.expire, 5);  // the shop network's steps go on
        EXPECT_GT(calls.lan, 5);

        status = 200;
        runTask(worker->resume());
        quiet();
        EXPECT_EQ(server.count("POST", QStringLiteral("/bills/settle")), postsBefore + 2);
        EXPECT_EQ(row(head.eventId).status, QStringLiteral("ACKED"));
        // resume first lifts the halt, which shows as idle, and only then sends.
        EXPECT_EQ(phases, (std::vector<SyncPhase>{SyncPhase::sending, c.phase, SyncPhase::idle, SyncPhase::sending,
                                                  SyncPhase::idle}));
        EXPECT_GE(calls.pull, 1);
        // startWorker builds only when there is no worker, so the 401 round needs this to start
        // with one that is not halted.
        worker.reset();
    }
}

TEST_F(Worker, ARefusedProductTakesItsPendingEventsWithItAndSendingGoesOnInTheSamePass) {
    acceptAll();
    server.route("POST", QStringLiteral("/inventory/products"),
                 [](const FakeRequest&) { return FakeResponse::json(422, {{"code", "INVALID_CATEGORY"}}); });
    const auto create = enqueue(QStringLiteral("PRODUCT_CREATE"), {{"shopId", "shop-1"}, {"shopProductId", "P1"}});
    const auto unknown = enqueue(QStringLiteral("SOMETHING_NEW"));
    const auto stockIn = enqueue(QStringLiteral("STOCK_IN_BATCH"), {{"shopProductId", "P1"}});
    const auto unreadable = enqueue(QStringLiteral("STOCK_IN_BATCH"), {{"shopProductId", "P2"}});
    db::SyncOutboxQueueCompanion garbled;
    // A list that breaks off cannot be parsed, so this event is refused without a post.
    garbled.payloadJson = QStringLiteral("[1, 2");
    force(unreadable.eventId, garbled);
    const auto saleOfIt = enqueue(QStringLiteral("SALE_DELTA"), sale("P1"));
    // Names the same product as the unreadable event, which shows that only a refused product
    // takes other events with it, not a refused stock event.
    const auto other = enqueue(QStringLiteral("STOCK_IN_BATCH"), {{"shopProductId", "P2"}});
    startWorker();

    EXPECT_EQ(posted(), (std::vector<QString>{create.eventId, other.eventId}));
    EXPECT_EQ(row(create.eventId).lastError, QStringLiteral("HTTP 422"));
    EXPECT_EQ(row(unknown.eventId).lastError, QStringLiteral("UNSUPPORTED"));
    EXPECT_EQ(row(unreadable.eventId).lastError, QStringLiteral("UNREADABLE"));
    for (const auto& e : {stockIn, saleOfIt}) {
        EXPECT_EQ(row(e.eventId).status, QStringLiteral("REJECTED"));
        EXPECT_EQ(row(e.eventId).lastError, QStringLiteral("PRODUCT_REFUSED"));
    }
    EXPECT_EQ(row(other.eventId).status, QStringLiteral("ACKED"));
    // A refusal is no failure: the phase went from sending to idle only.
    EXPECT_EQ(phases, (std::vector<SyncPhase>{SyncPhase::sending, SyncPhase::idle}));
    // create, unknown, stockIn, unreadable and saleOfIt; only the event for P2 that could be read
    // got through.
    EXPECT_EQ(runTask(outbox->countNeedsAttention()), 5);
}

TEST_F(Worker, AcknowledgementsApplyTheServersAnswerTogetherWithTheMark) {
    // A product whose item number the server changes, and one that held that number.
    runTask(database->transaction([this](db::Tx& tx) {
        tx.insert(database->shopProducts(), db::ShopProductsCompanion::insert(QStringLiteral("P1"), QStringLiteral("shop-1"), 7,
                                                                               QStringLiteral("Tea"), QStringLiteral("staples"),
                                                                               QStringLiteral("PCS"), 1000, 0, 0));
        tx.insert(database->handoverCarts(), db::HandoverCartsCompanion::insert(QStringLiteral("bill-c"), QStringLiteral("H1-1"), 1,
                                                                                 100, 0, QStringLiteral("WAITING")));
        tx.insert(database->handoverCarts(), db::HandoverCartsCompanion::insert(QStringLiteral("bill-z"), QStringLiteral("H1-2"), 1,
                                                                                 100, 0, QStringLiteral("WAITING")));
        // Both carts start with a queued lan action, so its absence at the end shows that the
        // acknowledgement removed it.
        queueLanAction(tx, kLanSubmit, QStringLiteral("bill-c"), 0);
        queueLanAction(tx, kLanSubmit, QStringLiteral("bill-z"), 0);
    }));
    server.route("POST", QStringLiteral("/inventory/products"),
                 [](const FakeRequest&) { return FakeResponse::json(200, {{"shopItemCode", 42}}); });
    // One cart is answered as already collected, the other with a token of 0. The second is still
    // acknowledged and loses its lan action, but its cart stays WAITING.
    server.route("POST", QStringLiteral("/bills/handover"), [](const FakeRequest& r) {
        return r.json()["billId"] == "bill-c" ? FakeResponse::json(200, {{"status", "COLLECTED"}})
                                              : FakeResponse::json(200, {{"handoverToken", 0}});
    });
    server.route("POST", QStringLiteral("/inventory/stock-out"), [](const FakeRequest&) {
        // Of 3.000 requested, 1.500 was applied and 1.500 stayed unfilled. The event still ends as
        // ACKED, with the shortfall kept in lastError as PARTIAL:1.500.
        return FakeResponse::json(200, {{"quantityRequested", "3.000"}, {"quantityApplied", "1.500"},
                                        {"quantityUnfilled", "1.500"}, {"lossAmount", "10.50"},
                                        {"totalAvailableQuantity", "0.000"}});
    });
    const auto create = enqueue(QStringLiteral("PRODUCT_CREATE"), {{"shopId", "shop-1"}, {"shopProductId", "P1"}});
    const auto collected = enqueue(QStringLiteral("BILL_HANDOVER"), {{"billId", "bill-c"}, {"items", Json::array()}});
    const auto noToken = enqueue(QStringLiteral("BILL_HANDOVER"), {{"billId", "bill-z"}, {"items", Json::array()}});
    const auto stockOut = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"), {{"shopProductId", "P1"}});

    // The first acknowledgement fails as it is written: nothing of it stays.
    runTask(database->read([](db::Db& d) {
        // ABORT undoes only the failing statement, so the item number stays at 7 only if the
        // worker writes it in the same transaction as the mark and rolls both back. A TEMP trigger
        // exists only on the connection that created it.
        d.rawExecute(QStringLiteral("CREATE TEMP TRIGGER refuse_ack BEFORE UPDATE OF status ON sync_outbox_queue "
                                    "WHEN NEW.status = 'ACKED' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }));
    startWorker();
    // Not even an attempt is counted, so the event has no wait to serve and the kick below sends
    // it without time moving on.
    EXPECT_EQ(row(create.eventId), create);
    EXPECT_EQ(runTask(products.byId(QStringLiteral("P1")))->shopItemCode, 7);
    EXPECT_EQ(worker->phase(), SyncPhase::serverProblem);

    runTask(database->read([](db::Db& d) { d.rawExecute(QStringLiteral("DROP TRIGGER temp.refuse_ack")); }));
    runTask(worker->kick());
    quiet();
    EXPECT_EQ(runTask(products.byId(QStringLiteral("P1")))->shopItemCode, 42);
    EXPECT_EQ(runTask(handovers.cart(QStringLiteral("bill-c")))->state, QStringLiteral("COLLECTED"));
    EXPECT_EQ(runTask(handovers.cart(QStringLiteral("bill-z")))->state, QStringLiteral("WAITING"));
    runTask(database->read([](db::Db& d) {
        EXPECT_FALSE(hasLanAction(d, QStringLiteral("bill-c")));
        EXPECT_FALSE(hasLanAction(d, QStringLiteral("bill-z")));
    }));
    const auto out = row(stockOut.eventId);
    EXPECT_EQ(out.status, QStringLiteral("ACKED"));
    EXPECT_EQ(out.lastError, QStringLiteral("PARTIAL:1.500"));
    for (const auto& e : {create, collected, noToken}) EXPECT_EQ(row(e.eventId).status, QStringLiteral("ACKED"));
    EXPECT_EQ(worker->phase(), SyncPhase::idle);
}

TEST_F(Worker, TwentyWakeUpsDuringAPassGiveExactlyOneMorePass) {
    Gate gate;
    // Set before the worker starts, so that its first pass stops inside the handover poll.
    handoverGate = &gate;
    countEveryStep();
    build();
    launchDetached(worker->start());
    ASSERT_TRUE(waitUntil([&] { return gate.waiters.size() == 1; }));
    drainEvents(30);
    EXPECT_EQ(calls.expire, 1);
    // Detached, since the pass they ask for cannot run until the gate opens.
    for (int i = 0; i < 20; ++i) launchDetached(worker->kick());
    gate.release();
    quiet();
    // The held pass and one more: wake-ups during a pass merge into a single request.
    EXPECT_EQ(calls.expire, 2);
    EXPECT_EQ(calls.lan, 2);
    EXPECT_EQ(calls.handovers, 1);  // its five seconds had not passed again

    worker->stop();
    // A kick after stop must still complete, it just starts no pass.
    runTask(worker->kick(), 1000);
    drainEvents(30);
    EXPECT_EQ(calls.expire, 2) << "a stopped worker ran a pass";
    EXPECT_FALSE(worker->passing());
}

TEST_F(Worker, AnAcceptedEventMakesTheProductPullDueAtOnceAndTheReportsOnceAMinuteOld) {
    acceptAll();
    countEveryStep();
    ports.pollHandovers = nullptr;  // no 5-second timer: passes come only when asked
    ports.lanStep = nullptr;
    startWorker();
    EXPECT_EQ(calls.pull, 1);
    EXPECT_EQ(calls.reports, 1);

    // Neither step is due by its own period yet, so a kick alone must not run them.
    clock.advance(30000);
    runTask(worker->kick());
    EXPECT_EQ(calls.pull, 1);
    EXPECT_EQ(calls.reports, 1);

    // No kick here: the change to the outbox wakes the worker. The accepted sale makes the pull
    // due although the last one is 30 seconds old.
    enqueue(QStringLiteral("SALE_DELTA"), sale());
    quiet();
    EXPECT_EQ(calls.pull, 2);
    EXPECT_EQ(calls.reports, 1) << "the last refresh is only 30 seconds old";

    // The reports are now 60 seconds old and run because of the sale accepted earlier, well before
    // their normal 300 seconds. The pull last ran 30 seconds ago and is not due.
    clock.advance(30000);
    runTask(worker->kick());
    EXPECT_EQ(calls.pull, 2);
    EXPECT_EQ(calls.reports, 2);
}

// Far longer than the waits tested here, so a step that kept to its old stored time would stay
// silent for the whole test.
constexpr qint64 kDay = 24LL * 3600 * 1000;

TEST_F(Worker, AClockSetBackADayWhileAnEventWaitsForItsRetrySendsItWithinItsLongestWait) {
    bool reachable = false;
    server.route("POST", QStringLiteral("/bills/settle"), [&](const FakeRequest&) {
        return reachable ? FakeResponse::json(200, Json::object()) : FakeResponse::dropped();
    });
    countEveryStep();
    const auto head = enqueue(QStringLiteral("SALE_DELTA"), sale());
    startWorker();
    ASSERT_EQ(row(head.eventId).lastError, QStringLiteral("OFFLINE"));
    ASSERT_EQ(row(head.eventId).attemptCount, 1);

    // Set before the clock goes back, so only the wait stands between the event and its delivery.
    reachable = true;
    clock.advance(-kDay);
    // The retry timer finds the stored time a day ahead and counts the wait again from
    // now: at most 6 s, and a tick of the 5-second timer to come round.
    runFor(5000 + 6000 + 5000);
    // Still 1: the delivery that succeeds adds nothing to the failed attempts.
    EXPECT_EQ(row(head.eventId).attemptCount, 1);
    EXPECT_EQ(row(head.eventId).status, QStringLiteral("ACKED"));
}

// A step, the count of its calls, its period (settings: none, every pass), and whether the
// clock goes back while it waits out its period after a run or its back-off (5 s) after a
// failed one.
struct ClockBackCase {
    // Must be spelled as the step passes it to takeFailure, or the planned failure never happens.
    const char* step;
    // A pointer to member lets one test body read the counter of whichever step is under test.
    int Calls::*count;
    qint64 periodMs;
    bool failedFirst;
};

// googletest finds this by argument lookup and names a case "pull back-off" instead of printing
// its bytes.
void PrintTo(const ClockBackCase& c, std::ostream* os) { *os << c.step << (c.failedFirst ? " back-off" : " period"); }

class ClockBack : public Worker, public ::testing::WithParamInterface<ClockBackCase> {};

TEST_P(ClockBack, AClockSetBackADayDelaysTheNextCallNoLongerThanTheWaitItWasIn) {
    const ClockBackCase& c = GetParam();
    countEveryStep();
    if (c.failedFirst) failOnce = c.step;
    startWorker();
    // The failed call is counted as well, so both kinds of case start from 1.
    ASSERT_EQ(calls.*c.count, 1);
    // Proves that the planned failure was used up, so the step really is in its back-off.
    ASSERT_TRUE(failOnce.empty());

    clock.advance(-kDay);
    // A back-off counts again from the first pass that notices the clock: one more tick.
    runFor(c.failedFirst ? 5000 + 5000 : c.periodMs, 5000);
    // For a back-off, the tick at 5 s notices the clock and starts the 5 s again, and the tick at
    // 10 s makes the call. Exactly 2 also rules out a burst of calls.
    EXPECT_EQ(calls.*c.count, 2) << "the step waits for the clock to catch up";
    // From then on the step keeps its own pace on the new clock.
    runFor(c.periodMs + 5000, 5000);
    // The 5000 ms on top of the period allow one extra tick for the timer to come round.
    EXPECT_GE(calls.*c.count, 3);
}

// settings appears only with a failure first: it has no period to wait out, and its 5000 is the
// pace of the ticks that bring the passes.
INSTANTIATE_TEST_SUITE_P(Steps, ClockBack,
                         ::testing::Values(ClockBackCase{"pull", &Calls::pull, 60000, false},
                                           ClockBackCase{"pull", &Calls::pull, 60000, true},
                                           ClockBackCase{"reports", &Calls::reports, 300000, false},
                                           ClockBackCase{"reports", &Calls::reports, 300000, true},
                                           ClockBackCase{"handovers", &Calls::handovers, 5000, false},
                                           ClockBackCase{"handovers", &Calls::handovers, 5000, true},
                                           ClockBackCase{"quotes", &Calls::quotes, 120000, false},
                                           ClockBackCase{"quotes", &Calls::quotes, 120000, true},
                                           ClockBackCase{"settings", &Calls::settings, 5000, true}));

}  // namespace
}  // namespace tavelko::test
