/*
 * Drives LanCoordinator one step at a time and checks what it does to the database, the hub, the
 * published link and its own back-off. The Coordinator fixture wires the real repositories and a
 * shared clock to lambdas that count their calls and answer from fields a test sets beforehand.
 * Hub traffic goes through a ScriptedFace, a short-lived object per step that forwards to the one
 * FakeHub holding the log and the scripted answers. A test usually puts actions or events in the
 * database, queues answers, calls step() with a count of server failures, then compares the call
 * log, the action queue, the notes and the stored cursors. Answers are used up in call order, so
 * scripting them also fixes the order in which the coordinator must work.
 */
#include "data/lan/lan_coordinator.h"
#include "data/lan/lan_attention_notes.h"
#include "data/lan/lan_attention_repository.h"
#include "data/lan/lan_cart_receipt.h"
#include "data/lan/lan_hub_store.h"
#include "data/lan/lan_settings_repository.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/records_fixture.h"
#include "data/repositories/stock_overlay_repository.h"
#include "support/coro_gate.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace tavelko {
namespace {

using namespace test;
using Json = nlohmann::ordered_json;
using Flow = LanCoordinator::Flow;

// A scripted hub: answers from queues when a test put one there, else as a willing hub that
// keeps notices in memory. Every call is logged.
class FakeHub {
public:
    std::vector<QString> calls;
    // One queue serves all four cart calls, so answers must be pushed in the order the coordinator
    // will make those calls, whatever their kind.
    std::deque<hub::R<LanCartView>> cartAnswers;  // submit, claim, complete, cancel
    // Unlike the queues this is not used up: once set, it answers each later carts() call until a
    // test changes it.
    std::optional<hub::R<std::vector<LanCartView>>> cartsAnswer;
    std::deque<hub::R<LanNotice>> noticeAnswers;
    std::deque<hub::R<LanNoticeList>> noticesAnswers;
    std::vector<LanCartView> carts;
    std::vector<LanNotice> notices;  // what the hub holds, ascending seq
    // Filled only when no scripted answer was waiting, so a notice answered from noticeAnswers is
    // logged in calls but does not appear here.
    std::vector<LanNoticeSubmit> sent;
    // Rises by one for each unscripted cart answer, of whatever kind. The first such answer
    // therefore carries token 1, and scripted answers use up no token.
    qint64 nextToken = 1;
    // Summed over all faces, so it shows whether each step closed the client it opened.
    int closes = 0;
    bool throwOnCarts = false;
    Gate claimGate;  // holds the answer to a claim

    // Gives the next scripted answer, or else agrees: the cart comes back in the requested state
    // with a fresh token. Its other fields keep their defaults, so a test that needs them must
    // script the answer.
    hub::R<LanCartView> cartAnswer(const QString& billId, const QString& state) {
        if (!cartAnswers.empty()) {
            auto a = cartAnswers.front();
            cartAnswers.pop_front();
            return a;
        }
        LanCartView view;
        view.billId = billId;
        view.state = state;
        view.token = nextToken++;
        return hub::Ok<LanCartView>{view};
    }
    // Gives at most 200 notices above the cursor, while latestSeq describes all that the hub
    // holds. With 450 notices and after = 0 the page ends at 200 and latestSeq is 450, which tells
    // the reader to go on. With after = 900 and 12 notices the page is empty and latestSeq is 12,
    // which is how a hub that started afresh looks.
    hub::R<LanNoticeList> page(qint64 after) {
        if (!noticesAnswers.empty()) {
            auto a = noticesAnswers.front();
            noticesAnswers.pop_front();
            return a;
        }
        LanNoticeList list;
        list.latestSeq = notices.empty() ? 0 : notices.back().seq;
        for (const auto& n : notices)
            if (n.seq > after && list.notices.size() < 200) list.notices.push_back(n);
        return hub::Ok<LanNoticeList>{list};
    }
};

// One face over the shared script, as the coordinator makes one per step.
class ScriptedFace final : public hub::Hub {
public:
    // The script is shared, because a face goes away with its step while the log and the remaining
    // answers must last for the whole test.
    explicit ScriptedFace(std::shared_ptr<FakeHub> hub) : h_(std::move(hub)) {}
    QCoro::Task<hub::R<LanCartView>> submit(LanCartSubmit s) override {
        h_->calls.push_back(QStringLiteral("submit ") + s.billNumber);
        co_return h_->cartAnswer(s.billId, LanCartState::waiting);
    }
    QCoro::Task<hub::R<LanCartView>> claim(QString id) override {
        // Logged before the gate, so a test can see that the claim was sent while its answer is
        // still held back.
        h_->calls.push_back(QStringLiteral("claim ") + id);
        co_await h_->claimGate;
        co_return h_->cartAnswer(id, LanCartState::claimed);
    }
    QCoro::Task<hub::R<LanCartView>> complete(QString id) override {
        h_->calls.push_back(QStringLiteral("complete ") + id);
        co_return h_->cartAnswer(id, LanCartState::collected);
    }
    QCoro::Task<hub::R<LanCartView>> cancel(QString id) override {
        h_->calls.push_back(QStringLiteral("cancel ") + id);
        co_return h_->cartAnswer(id, LanCartState::cancelled);
    }
    QCoro::Task<hub::R<std::vector<LanCartView>>> carts() override {
        h_->calls.push_back(QStringLiteral("carts"));
        // This is a coroutine, so the exception reaches the coordinator when it awaits the answer,
        // inside the running step.
        if (h_->throwOnCarts) throw std::runtime_error("store failed");
        if (h_->cartsAnswer) co_return *h_->cartsAnswer;
        co_return hub::Ok<std::vector<LanCartView>>{h_->carts};
    }
    QCoro::Task<hub::R<LanNotice>> notice(LanNoticeSubmit s) override {
        h_->calls.push_back(QStringLiteral("notice ") + s.eventId);
        if (!h_->noticeAnswers.empty()) {
            auto a = h_->noticeAnswers.front();
            h_->noticeAnswers.pop_front();
            co_return a;
        }
        // The sequence number is the count of accepted notices, so the first gets 1. Accepted
        // notices are not added to the list that page() reads and will not come back as news.
        h_->sent.push_back(s);
        co_return hub::Ok<LanNotice>{
            LanNotice{static_cast<qint64>(h_->sent.size()), s.eventId, QStringLiteral("C1"), 0, s.items}};
    }
    QCoro::Task<hub::R<LanNoticeList>> notices(qint64 after) override {
        h_->calls.push_back(QStringLiteral("notices ") + QString::number(after));
        co_return h_->page(after);
    }
    void close() override { ++h_->closes; }

private:
    std::shared_ptr<FakeHub> h_;
};

// What the default search finds; tests compare the coordinator's remembered address with it.
const LanHubAddress kHubAt{QStringLiteral("192.168.1.20"), 47831};

// The coordinator over a real database with the shop records, a scripted hub, key service,
// locator and clock.
class Coordinator : public RecordsTest {
protected:
    LanActionRepository actions{&database};
    LanCartReceipt lanCarts{&database};
    // Every part that needs the time takes it from the same fixture clock, so one advance moves
    // the back-off, the event times and the overlay together.
    LanAttentionRepository attention{&database, clock.function()};
    StockOverlayRepository overlay{&database, clock.function()};
    LanSettingsRepository settings{&database};
    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();

    // Read afresh at each request, so a test can change role or clear it between steps without
    // building a new coordinator.
    std::optional<DeviceIdentity> identity = identityOf("CASHIER", "C1");
    // While false, openLocal gives null and the coordinator has to search for a hub and open a
    // remote face.
    bool runsHub = false;
    bool holdsKeys = true;
    std::optional<LanCredentials> credentials = LanCredentials{QStringLiteral("device-1"), QStringLiteral("CASHIER"),
                                                               QStringLiteral("C1"), 3, QString(64, QLatin1Char('a'))};
    // Search results in order. When it is empty the search succeeds with kHubAt, so a test pushes
    // an entry only for a search that should go wrong.
    std::deque<LanHubFound> finds;
    // Results of key refreshes in order. When it is empty a refresh fails, the opposite default to
    // a search.
    std::deque<bool> refreshes;
    int identityReads = 0, loads = 0, locates = 0, refreshCalls = 0, remotesOpened = 0;
    std::vector<LanLink> links;
    // Both let callers straight through unless a test shuts them; shutting one parks a step at
    // exactly that point.
    Gate loadGate, locateGate;
    // False once the collaborators are gone.
    bool alive = true;
    // When set, the hub device's face (in place of the scripted one).
    std::function<std::unique_ptr<hub::Hub>()> localFace;

    // Declared last on purpose: make() runs while the fixture is being constructed and uses the
    // members above, and the coordinator is destroyed before the repositories it points to.
    std::unique_ptr<LanCoordinator> coordinator = make();

    // Builds a coordinator with no memory of earlier steps, over the same database and the same
    // scripted answers. Tests call it again to get rid of a kept hub address, a loaded key set or
    // a back-off.
    std::unique_ptr<LanCoordinator> make() {
        LanCoordinatorDeps deps;
        deps.database = &database;
        deps.actions = &actions;
        deps.handovers = &handovers;
        deps.incoming = &lanCarts;
        deps.overlay = &overlay;
        deps.attention = &attention;
        deps.settings = &settings;
        deps.now = clock.function();
        deps.identity = [this]() -> QCoro::Task<std::optional<DeviceIdentity>> {
            ++identityReads;
            co_return std::optional<DeviceIdentity>(identity);  // a copy: the member stays
        };
        // A coroutine lambda reads its captured this through the closure, which must therefore
        // outlive the task. Tests replace the coordinator only between steps, when no such task is
        // running.
        deps.loadKeys = [this]() -> QCoro::Task<void> {
            ++loads;
            co_await loadGate;
        };
        deps.refreshKeys = [this]() -> QCoro::Task<bool> {
            ++refreshCalls;
            bool ok = false;
            if (!refreshes.empty()) {
                ok = refreshes.front();
                refreshes.pop_front();
            }
            co_return ok;
        };
        deps.holdsKeySet = [this] { return holdsKeys; };
        deps.credentials = [this] { return credentials; };
        deps.locate = [this]() -> QCoro::Task<LanHubFound> {
            // Counted before the gate, so a search that is still waiting is already in the count.
            ++locates;
            co_await locateGate;
            // The default is an address and no complaint about keys. LanHubFound{} means nothing
            // was found; an empty address with true makes the coordinator refresh its keys and
            // search again.
            LanHubFound found{kHubAt, false};
            if (!finds.empty()) {
                found = finds.front();
                finds.pop_front();
            }
            co_return found;
        };
        deps.openLocal = [this]() -> std::unique_ptr<hub::Hub> {
            // A face set by the test wins over runsHub, and null tells the coordinator that this
            // device is not the hub.
            if (localFace) return localFace();
            if (!runsHub) return nullptr;
            return std::make_unique<ScriptedFace>(hub);
        };
        deps.openRemote = [this](const LanHubAddress&) -> std::unique_ptr<hub::Hub> {
            // Each call makes a new face over the same script, so this counts the steps that got
            // as far as opening a remote client.
            ++remotesOpened;
            return std::make_unique<ScriptedFace>(hub);
        };
        // Keeps every published value in order, so a test can also prove that nothing was
        // published.
        deps.publishLink = [this](LanLink l) { links.push_back(l); };
        deps.alive = [this] { return alive; };
        return std::make_unique<LanCoordinator>(std::move(deps));
    }

    // Runs one whole step to its end before returning. The argument is the number of server
    // failures the step is told about: with 0 or 1 a lone hand-in stays waiting, with 2 it goes to
    // the hub.
    void step(int failed = 0) { runTask(coordinator->step(failed)); }

    // A helper's cart sent to the counter: a BILL_HANDOVER event and a queued SUBMIT.
    db::HandoverCartRow sendCart(const QString& productId, qint64 qtyMilli = 2000, qint64 price = 4550) {
        // The cart is sent as helper H1 whatever identity the coordinator has. The defaults are
        // 2.000 units at 4550 paise, a line of 9100 paise.
        const QString draft = runTask(drafts.addItemToActiveDraft(qtyMilli, productId, price));
        return runTask(handovers.sendCart(draft, identityOf("HELPER", "H1")));
    }
    // Writes the action alone, with no cart behind it, so any id can be queued, even one that no
    // local table knows.
    void queue(const QString& kind, const QString& billId) {
        runTask(database.transaction([=, this](db::Tx& tx) { queueLanAction(tx, kind, billId, clock.now()); }));
    }
    std::vector<db::LanActionRow> queued() {
        return runTask(database.read(
            [this](db::Db& d) { return d.select(database.lanActions(), QStringLiteral("ORDER BY id")); }));
    }
    // Notes pile up over the steps of a test, so a later check still sees those left by earlier
    // steps.
    std::vector<QString> notes() {
        std::vector<QString> out;
        for (const auto& n : runTask(attention.unreviewed())) out.push_back(n.detail);
        return out;
    }
    // An incoming cart known from the hub: LAN business is held.
    void holdIncomingFromHub(const QString& billId, const QString& productId) {
        LanCartView view{billId,
                         QStringLiteral("H1-0009"),
                         4,
                         QStringLiteral("H1"),
                         LanCartState::waiting,
                         1,
                         1,
                         1000,
                         std::nullopt,
                         std::nullopt,
                         {CartLine{productId, QStringLiteral("Rice"), QStringLiteral("PCS"), 1000, 1000, 1000}}};
        // The identity must be set here, as it is dereferenced without a check.
        runTask(lanCarts.applyLanCarts(*identity, {view}, clock.now()));
    }
    void addEvent(const QString& id, const QString& type, const Json& payload,
                  const QString& status = QStringLiteral("PENDING")) {
        runTask(database.transaction([=, this](db::Tx& tx) {
            // One above the highest number so far, or 1 in an empty table, so an added event is
            // always the newest, also after a handover event written by sendCart.
            const qint64 seq =
                1 + tx.rawSelect(QStringLiteral("SELECT COALESCE(MAX(device_seq), 0) AS n FROM sync_outbox_queue"))
                        .front()
                        .integer(QStringLiteral("n"));
            auto c = db::SyncOutboxQueueCompanion::insert(id, type, QString::fromStdString(payload.dump()), seq,
                                                          clock.now());
            // Set after the insert helper has filled the row, so a test can show an event as
            // already acknowledged or on its way.
            c.status = status;
            tx.insert(database.syncOutboxQueue(), c);
        }));
    }
    // Every call the coordinator made on its collaborators so far.
    size_t portCalls() const {
        // Equal sums before and after prove that none of the counted calls happened in between.
        // The checks for keys and credentials and the published links are not in the sum, so links
        // has to be compared separately.
        return static_cast<size_t>(identityReads + loads + locates + refreshCalls + remotesOpened) + hub->calls.size();
    }
    // A key that was never written reads as 0, just like a stored 0.
    qint64 metaInt(const QString& key) { return meta(key).value_or(QStringLiteral("0")).toLongLong(); }
    // The number is written in decimal and padded to twelve digits, so uuid(1) ends in
    // 000000000001 and has the full 36 characters. Its last eight, 00000001, are what a note shows
    // when no bill number is known.
    static QString uuid(int n) { return QStringLiteral("01890a5d-ac96-7ab2-80e2-%1").arg(n, 12, 10, QLatin1Char('0')); }
};

// With a local face there is nothing to search for, so even a pass with no queued work reads the
// carts and the notices.
TEST_F(Coordinator, OnTheHubDeviceEveryPassWorksLocallyAndStaysConnectedEvenWhenBusy) {
    runsHub = true;
    identity = identityOf("OWNER", "C1");
    step(0);
    EXPECT_EQ(hub->calls, (std::vector<QString>{"carts", "notices 0"}));
    EXPECT_EQ(links, (std::vector<LanLink>{LanLink::connected}));

    // A busy answer from the local hub is no lost connection: the link stays as it was and no
    // failure is counted, unlike with a remote hub.
    hub->cartsAnswer = hub::Busy{};
    step(0);
    EXPECT_EQ(coordinator->link(), LanLink::connected);
    EXPECT_EQ(coordinator->failures(), 0);
    EXPECT_EQ(locates, 0);
    EXPECT_EQ(remotesOpened, 0);
    EXPECT_EQ(loads, 1);  // the key set is loaded once
}

TEST_F(Coordinator, AQueuedHandInAloneWaitsWhileTheServerAnswersAndGoesOutAfterTwoFailures) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    // Leaves a handover event and a SUBMIT action, and no other LAN business.
    const auto cart = sendCart(rice);
    step(0);
    step(1);
    EXPECT_TRUE(hub->calls.empty());
    EXPECT_EQ(locates, 0);
    EXPECT_TRUE(links.empty());  // idle all along

    step(2);
    EXPECT_EQ(locates, 1);
    ASSERT_FALSE(hub->calls.empty());
    EXPECT_EQ(hub->calls.front(), QStringLiteral("submit ") + cart.billNumber);
    EXPECT_EQ(links, (std::vector<LanLink>{LanLink::searching, LanLink::connected}));
    // The first unscripted answer carries token 1, and the step stores it on the handover as it
    // removes the action.
    EXPECT_EQ(runTask(handovers.cart(cart.billId))->lanToken, 1);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(hub->closes, 1);
}

TEST_F(Coordinator, HeldLanBusinessEngagesWhileTheServerAnswers) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    // An incoming cart known from the hub engages; the hub no longer lists it, so the
    // mirror lets it go.
    holdIncomingFromHub(uuid(1), rice);
    step(0);
    EXPECT_EQ(locates, 1);
    EXPECT_EQ(coordinator->link(), LanLink::connected);

    hub->calls.clear();
    // The previous step emptied the mirror and nothing is queued, so with the server answering
    // there is no reason left to contact the hub.
    step(0);
    EXPECT_TRUE(hub->calls.empty());
    EXPECT_EQ(coordinator->link(), LanLink::idle);

    // A queued claim engages as well.
    queue(kLanClaim, uuid(2));
    step(0);
    ASSERT_FALSE(hub->calls.empty());
    // Queued actions go out before carts and notices are read, so the claim is the first call.
    EXPECT_EQ(hub->calls.front(), QStringLiteral("claim ") + uuid(2));
}

TEST_F(Coordinator, NoIdentityOrNoDeviceKeyLeavesTheLinkIdleAndTriesNothing) {
    queue(kLanClaim, uuid(1));
    identity.reset();
    // Five failures are more than enough to engage, so only the lack of an identity holds the step
    // back. It is checked before the keys are loaded, hence no load.
    step(5);
    EXPECT_EQ(loads, 0);
    identity = identityOf("CASHIER", "C1");
    credentials.reset();
    // The credentials are checked after the key set is loaded but before the search: one load, no
    // search, and the claim still queued.
    step(5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(locates, 0);
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(queued().size(), 1u);
}

TEST_F(Coordinator, FailedStepsBackOffFiveFifteenFortyFiveThenCapAtFiveMinutes) {
    queue(kLanClaim, uuid(1));
    std::vector<qint64> waits;
    for (int i = 0; i < 6; ++i) {
        // One empty result per round. It is used up by the step that follows, so after the loop
        // the queue is empty and the next search succeeds.
        finds.push_back(LanHubFound{});  // nothing found
        step(2);
        waits.push_back(coordinator->nextAttemptAtMs() - clock.now());
        // Before the wait is over, a step does nothing and publishes nothing.
        const int before = locates;
        const auto linksBefore = links.size();
        // Stops one millisecond short of the due time; the single millisecond added below then
        // makes the next round start exactly when the wait ends.
        clock.advance(waits.back() - 1);
        step(2);
        EXPECT_EQ(locates, before);
        EXPECT_EQ(links.size(), linksBefore);
        clock.advance(1);
    }
    // Each wait is three times the one before. After 135000 the next would be 405000, which is cut
    // to 300000 and stays there.
    EXPECT_EQ(waits, (std::vector<qint64>{5000, 15000, 45000, 135000, 300000, 300000}));
    EXPECT_EQ(coordinator->failures(), 6);
    EXPECT_EQ(coordinator->link(), LanLink::unreachable);

    // One good step resets the count.
    step(2);
    EXPECT_EQ(coordinator->failures(), 0);
    EXPECT_EQ(coordinator->nextAttemptAtMs(), 0);
    EXPECT_EQ(coordinator->link(), LanLink::connected);
}

TEST_F(Coordinator, AClockSetBackADayDuringABackOffTriesAgainWithinThatBackOff) {
    queue(kLanClaim, uuid(1));
    // Five failures with their waits served bring the back-off to its cap, so the failure after
    // the loop also sets 300000.
    for (int i = 0; i < 5; ++i) {
        finds.push_back(LanHubFound{});
        step(2);
        clock.advance(coordinator->nextAttemptAtMs() - clock.now());
    }
    finds.push_back(LanHubFound{});
    step(2);
    ASSERT_EQ(coordinator->nextAttemptAtMs() - clock.now(), 300000);

    // The pass right after the change counts the back-off again from then, never longer.
    clock.advance(-86400000);
    // Left alone, the old due time would now lie 86400000 + 300000 ms ahead. The next step starts
    // no search but sets the due time to 300000 ms from the new clock, so the try comes after
    // 299999 + 1 ms.
    const int before = locates;
    step(2);
    EXPECT_EQ(locates, before);
    clock.advance(299999);
    step(2);
    EXPECT_EQ(locates, before);
    clock.advance(1);
    step(2);
    EXPECT_EQ(locates, before + 1);
}

TEST_F(Coordinator, ADownHubIsForgottenAndSearchedAgainWhileABusyOneIsKept) {
    queue(kLanClaim, uuid(1));
    // Busy counts as a failure and ends the step, but the hub did answer, so its address stays
    // good for the next try.
    hub->cartAnswers.push_back(hub::Busy{});
    step(2);
    EXPECT_EQ(coordinator->hubAddress(), kHubAt);
    EXPECT_EQ(coordinator->link(), LanLink::unreachable);
    EXPECT_EQ(queued().size(), 1u);  // nothing lost

    // The first failure set a wait of 5000 ms; the second, below, sets 15000.
    clock.advance(5000);
    hub->cartAnswers.push_back(hub::Down{});
    step(2);
    EXPECT_EQ(locates, 1);  // the kept address was used
    EXPECT_FALSE(coordinator->hubAddress().has_value());
    // Both steps closed their client, whether the hub was busy or down.
    EXPECT_EQ(hub->closes, 2);

    clock.advance(15000);
    links.clear();
    step(2);
    EXPECT_EQ(locates, 2);
    EXPECT_EQ(links, (std::vector<LanLink>{LanLink::searching, LanLink::connected}));
    EXPECT_TRUE(queued().empty());
}

TEST_F(Coordinator, AKeyOutOfDateWhileLocatingFetchesKeysAndLocatesOnceMore) {
    queue(kLanClaim, uuid(1));
    // Nothing found and keys out of date. The second search finds no scripted result and so gets
    // the default address.
    finds.push_back(LanHubFound{std::nullopt, true});
    refreshes.push_back(true);
    step(2);
    EXPECT_EQ(refreshCalls, 1);
    EXPECT_EQ(locates, 2);
    EXPECT_EQ(coordinator->link(), LanLink::connected);

    // A failed refresh searches no more and counts a failure.
    auto again = make();
    coordinator = std::move(again);
    finds.push_back(LanHubFound{std::nullopt, true});
    refreshes.push_back(false);
    queue(kLanClaim, uuid(2));
    step(2);
    EXPECT_EQ(refreshCalls, 2);
    // Only the one search that reported old keys was added, with no second one after the failed
    // refresh.
    EXPECT_EQ(locates, 3);
    EXPECT_EQ(coordinator->failures(), 1);
}

TEST_F(Coordinator, AMissingKeySetIsFetchedOnlyWhileTheServerAnswersAndAtMostEveryTenMinutesAfterAFailure) {
    holdsKeys = false;
    // One server failure is enough to hold the fetch back, since the keys come from the server.
    step(1);
    EXPECT_EQ(refreshCalls, 0);
    step(0);
    // No result was scripted, so this fetch fails and starts the ten-minute wait of 600000 ms. It
    // is tried neither at 599999 ms nor before, but at the next millisecond.
    EXPECT_EQ(refreshCalls, 1);
    clock.advance(599'999);
    step(0);
    EXPECT_EQ(refreshCalls, 1);
    clock.advance(1);
    refreshes.push_back(true);
    step(0);
    EXPECT_EQ(refreshCalls, 2);
    step(0);  // a success sets no wait
    EXPECT_EQ(refreshCalls, 3);
    holdsKeys = true;
    step(0);
    EXPECT_EQ(refreshCalls, 3);
}

TEST_F(Coordinator, HandInsThatNeedNoHubAreDiscardedAndRefusedOnesLeaveANote) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    // Collected through the server meanwhile: discarded without contacting the hub.
    const auto collected = sendCart(rice);
    // Marks the cart as collected and leaves its SUBMIT in the queue, so the step itself has to
    // notice that the hand-in is pointless.
    runTask(handovers.markCollected(collected.billId));
    step(2);
    // Looks for this one call only, because the step may still read carts and notices.
    EXPECT_EQ(std::count(hub->calls.begin(), hub->calls.end(), QStringLiteral("submit ") + collected.billNumber), 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(notes().empty());

    // Refused by the hub: dropped with its reason, or its error when it has none.
    const auto refused = sendCart(rice);
    const auto plain = sendCart(rice);
    // Answers follow the queue order. The first refusal has a reason, number_taken, which goes
    // into the note; the second has none, so its error, bad_request, is used.
    hub->cartAnswers.push_back(hub::No{QStringLiteral("conflict"), QStringLiteral("number_taken")});
    hub->cartAnswers.push_back(hub::No{QStringLiteral("bad_request"), std::nullopt});
    step(2);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(notes(),
              (std::vector<QString>{lanActionDroppedNote(refused.billNumber, lanWhyCartRefusedPhrase("number_taken")),
                                    lanActionDroppedNote(plain.billNumber, lanWhyCartRefusedPhrase("bad_request"))}));
    // A refused hand-in must not leave a token, which would make the cart look known to the hub.
    EXPECT_FALSE(runTask(handovers.cart(refused.billId))->lanToken.has_value());
}

TEST_F(Coordinator, AHandInIsBuiltFromTheNewestHandoverEventWithStoredNamesAndRoundedTotals) {
    const QString rice =
        addProduct(1, QStringLiteral("Rice"), 10000, 1000, std::nullopt, true, kShop, QStringLiteral("KG"));
    const auto cart = sendCart(rice, 1333, 4550);  // 1.333 kg at 45.50: 6065.15 paise
    const auto built = runTask(
        database.read([&](db::Db& d) { return LanCoordinator::buildSubmission(d, cart.billId, cart.billNumber); }));
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(built->billId, cart.billId);
    EXPECT_EQ(built->billNumber, cart.billNumber);
    // The total is 1333 x 4550 = 6065150, divided by 1000 and rounded to 6065 paise. The name and
    // the unit are those of the product row.
    EXPECT_EQ(built->lines,
              (std::vector<CartLine>{{rice, QStringLiteral("Rice"), QStringLiteral("KG"), 1333, 4550, 6065}}));

    // A newer event of the same bill wins; one whose product is gone cannot be built.
    const Json newer = {
        {"billId", cart.billId.toStdString()},
        {"items", Json::array({Json{{"shopProductId", "gone"}, {"qtySold", "1"}, {"unitSellingPrice", "2"}}})}};
    // Gets a higher device number than the event from sendCart and is therefore the one looked at.
    // It decodes, so its unknown product ends the build rather than sending the search back to the
    // older event.
    addEvent(uuid(50), QStringLiteral("BILL_HANDOVER"), newer);
    EXPECT_FALSE(runTask(
        database.read([&](db::Db& d) { return LanCoordinator::buildSubmission(d, cart.billId, cart.billNumber); })));
    // The step treats such a hand-in as unreadable: it drops the action and leaves a note instead
    // of trying it forever.
    step(2);
    EXPECT_EQ(notes(), (std::vector<QString>{lanActionDroppedNote(cart.billNumber, lanWhyUnreadablePhrase())}));
}

TEST_F(Coordinator, HandInLinesThatDoNotReadMakeNoSubmission) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    const QString bill = uuid(7);
    // The product exists, so each case fails for its named reason alone. In the last one both
    // numbers fit on their own, 9000000000000 units at 9000000000000 paise, but the total of
    // 8.1e25 paise is far beyond the 64-bit limit of about 9.2e18.
    const std::vector<std::pair<const char*, Json>> cases = {
        {"no items", Json::array()},
        {"not an object", Json::array({1})},
        {"quantity zero",
         Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "0"}, {"unitSellingPrice", "1"}}})},
        {"four places",
         Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "1.0001"}, {"unitSellingPrice", "1"}}})},
        {"signed",
         Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "-1"}, {"unitSellingPrice", "1"}}})},
        {"price three places",
         Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "1"}, {"unitSellingPrice", "1.001"}}})},
        {"price a number",
         Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "1"}, {"unitSellingPrice", 1}}})},
        {"total past 64 bits", Json::array({Json{{"shopProductId", rice.toStdString()},
                                                 {"qtySold", "9000000000000"},
                                                 {"unitSellingPrice", "90000000000"}}})},
    };
    int n = 100;
    for (const auto& [name, items] : cases) {
        // All cases use the same bill. Each event is newer than the one before, so it is the one
        // being judged and the earlier cases do not disturb it.
        addEvent(uuid(++n), QStringLiteral("BILL_HANDOVER"), Json{{"billId", bill.toStdString()}, {"items", items}});
        EXPECT_FALSE(runTask(database.read([&](db::Db& d) {
            return LanCoordinator::buildSubmission(d, bill, "H1-1");
        }))) << name;
    }
    // A newer payload that does not decode is skipped, and the older readable one is used.
    const QString other = uuid(8);
    addEvent(
        uuid(199), QStringLiteral("BILL_HANDOVER"),
        Json{{"billId", other.toStdString()},
             {"items", Json::array({Json{
                           {"shopProductId", rice.toStdString()}, {"qtySold", "2"}, {"unitSellingPrice", "10"}}})}});
    addEvent(uuid(200), QStringLiteral("BILL_HANDOVER"), Json::object());
    // addEvent can write only well-formed JSON, so the text is broken afterwards with a direct
    // update.
    runTask(database.transaction([id = uuid(200)](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("UPDATE sync_outbox_queue SET payload_json = '{' WHERE event_id = ?"), {id},
                     {QStringLiteral("sync_outbox_queue")}, db::UpdateKind::Update);
    }));
    const auto built =
        runTask(database.read([&](db::Db& d) { return LanCoordinator::buildSubmission(d, other, "H1-2"); }));
    ASSERT_TRUE(built.has_value());
    // Quantity 2 is 2000 thousandths and price 10 is 1000 paise, which gives 2000 paise. The value
    // proves that the older event was used.
    EXPECT_EQ(built->lines.front().lineTotalPaise, 2000);
}

TEST_F(Coordinator, RefusedClaimsAreDroppedSilentlyAndRefusedCompletionsNoteThePayment) {
    const QString a = uuid(1), b = uuid(2), c = uuid(3), e = uuid(4);
    queue(kLanClaim, a);
    queue(kLanComplete, b);
    queue(kLanComplete, c);
    queue(kLanComplete, e);
    queue(kLanComplete, uuid(5));
    // In queue order: the claim on a is held by another, b is unknown to the hub, c belongs to
    // another counter, e is already closed and the fifth is forbidden. Only the last three leave a
    // note, since there a payment was taken that the hub did not record.
    hub->cartAnswers = {hub::No{QStringLiteral("conflict"), QStringLiteral("held")},
                        hub::No{QStringLiteral("not_found"), std::nullopt},
                        hub::No{QStringLiteral("conflict"), QStringLiteral("not_holder")},
                        hub::No{QStringLiteral("conflict"), QStringLiteral("closed")},
                        hub::No{QStringLiteral("forbidden"), std::nullopt}};
    step(2);
    EXPECT_TRUE(queued().empty());
    // No local table knows a bill number for these ids, so each note names its cart by the last
    // eight characters.
    EXPECT_EQ(notes(),
              (std::vector<QString>{lanCartPaidNote(c.right(8), lanCauseOtherCounterPhrase()),
                                    lanCartPaidNote(e.right(8), lanCauseAlreadyBilledPhrase()),
                                    lanCartPaidNote(uuid(5).right(8), lanCauseHubRefusedPhrase("forbidden"))}));
}

TEST_F(Coordinator, ACancelHeldElsewhereStaysQueuedAndOneAlreadyClosedMarksTheCartCollected) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    const auto held = sendCart(rice);
    const auto closed = sendCart(rice);
    const auto other = sendCart(rice);
    for (const auto& cart : {held, closed, other}) {
        // A token makes the cart one the hub knows, so taking it back queues a CANCEL. Each cart
        // must end with exactly one action, or the three answers below would go to the wrong
        // calls.
        runTask(handovers.lanSubmitted(cart.billId, 1));
        runTask(handovers.takeBack(cart.billId, identityOf("HELPER", "H1")));
    }
    ASSERT_EQ(queued().size(), 3u);
    // In cart order: held keeps its action for another try, closed means that the cart was billed
    // after all, and the plain refusal is dropped with a note.
    hub->cartAnswers = {hub::No{QStringLiteral("conflict"), QStringLiteral("held")},
                        hub::No{QStringLiteral("conflict"), QStringLiteral("closed")},
                        hub::No{QStringLiteral("forbidden"), std::nullopt}};
    step(2);
    const auto left = queued();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().billId, held.billId);
    EXPECT_EQ(runTask(handovers.cart(closed.billId))->state, QStringLiteral("COLLECTED"));
    EXPECT_EQ(notes(),
              (std::vector<QString>{lanActionDroppedNote(other.billNumber, lanWhyCancelRefusedPhrase("forbidden"))}));

    // Tried again at the next step; a cart the hub never knew is simply forgotten.
    hub->cartAnswers = {hub::No{QStringLiteral("not_found"), std::nullopt}};
    // The clock has not moved since the last step, so this also shows that a refused cancel sets
    // no back-off. The single note is still the one from that step.
    step(2);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(notes().size(), 1u);
}

TEST_F(Coordinator, IdsThatAreNotUuidsNeverReachTheHubAndLeaveTheUndeliveredNote) {
    queue(kLanClaim, QStringLiteral("bill-1/../../x"));
    queue(kLanCancel, QStringLiteral("short"));
    // The step goes on to read carts and notices, so the log is checked by prefix and need not be
    // empty.
    step(2);
    for (const auto& call : hub->calls)
        EXPECT_FALSE(call.startsWith("claim") || call.startsWith("cancel")) << call.toStdString();
    EXPECT_TRUE(queued().empty());
    // A note shows the last eight characters of an id: of the first that is /../../x, while the
    // second has only five and is shown whole.
    EXPECT_EQ(notes(),
              (std::vector<QString>{lanActionUndeliveredNote(QStringLiteral("/../../x"), lanActionWhat("CLAIM")),
                                    lanActionUndeliveredNote(QStringLiteral("short"), lanActionWhat("CANCEL"))}));
}

TEST_F(Coordinator, AStepStopsAtTheFirstBusyPieceAndLosesNothing) {
    queue(kLanClaim, uuid(1));
    queue(kLanClaim, uuid(2));
    hub->cartAnswers = {hub::Ok<LanCartView>{}, hub::Busy{}};
    step(2);
    // The list ends with the second claim: after a busy answer the step reads neither carts nor
    // notices. The first claim is finished and gone, the second stays queued.
    EXPECT_EQ(hub->calls,
              (std::vector<QString>{QStringLiteral("claim ") + uuid(1), QStringLiteral("claim ") + uuid(2)}));
    EXPECT_EQ(queued().size(), 1u);
    EXPECT_EQ(coordinator->failures(), 1);
}

TEST_F(Coordinator, AHelperNeverReadsCartsButTradesNotices) {
    identity = identityOf("HELPER", "H1");
    hub->notices = {LanNotice{1, uuid(30), QStringLiteral("C2"), 1, {LanNoticeItem{QStringLiteral("p"), -1000}}}};
    step(2);
    // An exact comparison, so a carts call would fail it. The cursor moves to 1 although the
    // notice is about a product this shop does not have.
    EXPECT_EQ(hub->calls, (std::vector<QString>{"notices 0"}));
    EXPECT_EQ(metaInt(kLanNoticeAfterKey), 1);
}

TEST_F(Coordinator, UnsentSalesGoOutAsNoticesAndTheMarkMovesPastEveryEvent) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    // Makes a sale payload with one line per quantity, all for the same product.
    const auto saleItems = [&](std::vector<std::string> qtys) {
        Json items = Json::array();
        for (const auto& q : qtys) items.push_back(Json{{"shopProductId", rice.toStdString()}, {"qtySold", q}});
        return Json{{"items", items}};
    };
    addEvent(uuid(1), QStringLiteral("SALE_DELTA"), saleItems({"1.5"}), QStringLiteral("ACKED"));  // the server has it
    addEvent(uuid(2), QStringLiteral("SALE_DELTA"), saleItems({"2", "0.25"}));
    // 201 lines are too many for one notice, so this event is passed over without a call.
    addEvent(uuid(3), QStringLiteral("SALE_DELTA"), saleItems(std::vector<std::string>(201, "1")));
    // A single zero quantity spoils the whole event; the good line beside it is not sent alone.
    addEvent(uuid(4), QStringLiteral("SALE_DELTA"), saleItems({"1", "0"}));
    addEvent(uuid(5), QStringLiteral("STOCK_IN_BATCH"),
             Json{{"shopProductId", rice.toStdString()}, {"quantityAdded", "12"}}, QStringLiteral("IN_FLIGHT"));
    addEvent(uuid(6), QStringLiteral("SHIFT_OPEN"), Json::object());
    addEvent(uuid(7), QStringLiteral("SALE_DELTA"), saleItems({"3"}));
    // The three answers meet events 2, 5 and 7, the only ones sent. A refusal is final and lets
    // the mark pass event 5, while Busy holds the mark before event 7.
    hub->noticeAnswers = {hub::Ok<LanNotice>{}, hub::No{QStringLiteral("conflict"), QStringLiteral("different_cart")},
                          hub::Busy{}};
    identity = identityOf("HELPER", "H1");
    step(2);
    EXPECT_EQ(hub->calls,
              (std::vector<QString>{QStringLiteral("notice ") + uuid(2), QStringLiteral("notice ") + uuid(5),
                                    QStringLiteral("notice ") + uuid(7)}));
    // The busy event is tried again; the shift event is no sale and never dealt with.
    EXPECT_EQ(metaInt(kLanNoticeSeqMarkKey), 5);

    // The busy answer counted as the first failure, so 5000 ms have to pass. The step had also
    // stopped before reading notices, which now follows the retried event.
    clock.advance(5000);
    hub->calls.clear();
    step(2);
    EXPECT_EQ(hub->calls, (std::vector<QString>{QStringLiteral("notice ") + uuid(7), "notices 0"}));
    EXPECT_EQ(metaInt(kLanNoticeSeqMarkKey), 7);
    // Only the retry had no scripted answer, so it alone was recorded. A sale of 3 goes out as
    // -3000 thousandths.
    ASSERT_EQ(hub->sent.size(), 1u);
    EXPECT_EQ(hub->sent.front().items, (std::vector<LanNoticeItem>{{rice, -3000}}));
}

TEST_F(Coordinator, EventsBecomeNoticesOnlyWhenEveryPartReads) {
    struct Case {
        const char* name;
        const char* type;
        Json payload;
        // Empty means that no notice may be made from the payload.
        std::optional<std::vector<LanNoticeItem>> items;
    };
    // Quantities become thousandths, negative for sales and positive for stock coming in: 1.250
    // sold gives -1250 and 0.005 added gives 5. One unreadable part makes the whole event
    // unusable.
    const std::vector<Case> cases = {
        {"sale", "SALE_DELTA",
         Json{{"items", Json::array({Json{{"shopProductId", "p1"}, {"qtySold", "1.250"}},
                                     Json{{"shopProductId", "p2"}, {"qtySold", "2"}}})}},
         std::vector<LanNoticeItem>{{"p1", -1250}, {"p2", -2000}}},
        {"stock in", "STOCK_IN_BATCH", Json{{"shopProductId", "p1"}, {"quantityAdded", "0.005"}},
         std::vector<LanNoticeItem>{{"p1", 5}}},
        {"stock in of nothing", "STOCK_IN_BATCH", Json{{"shopProductId", "p1"}, {"quantityAdded", "0"}}, std::nullopt},
        {"stock in of a number", "STOCK_IN_BATCH", Json{{"shopProductId", "p1"}, {"quantityAdded", 5}}, std::nullopt},
        {"no lines", "SALE_DELTA", Json{{"items", Json::array()}}, std::nullopt},
        {"items not a list", "SALE_DELTA", Json{{"items", "p1"}}, std::nullopt},
        {"quantity with a sign", "SALE_DELTA",
         Json{{"items", Json::array({Json{{"shopProductId", "p1"}, {"qtySold", "-1"}}})}}, std::nullopt},
        {"quantity of four places", "SALE_DELTA",
         Json{{"items", Json::array({Json{{"shopProductId", "p1"}, {"qtySold", "0.0001"}}})}}, std::nullopt},
        {"product not a text", "SALE_DELTA",
         Json{{"items", Json::array({Json{{"shopProductId", 7}, {"qtySold", "1"}}})}}, std::nullopt},
        {"not an object", "SALE_DELTA", Json::array(), std::nullopt},
        {"another type", "BILL_HANDOVER",
         Json{{"items", Json::array({Json{{"shopProductId", "p1"}, {"qtySold", "1"}}})}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto notice =
            LanCoordinator::noticeOf(uuid(1), QString::fromLatin1(c.type), QString::fromStdString(c.payload.dump()));
        // Has to stop the test on a mismatch, because the expected items are dereferenced below
        // whenever a notice came back.
        ASSERT_EQ(notice.has_value(), c.items.has_value()) << c.name;
        if (notice) {
            EXPECT_EQ(notice->eventId, uuid(1)) << c.name;
            EXPECT_EQ(notice->items, *c.items) << c.name;
        }
    }
    // Broken text gives an empty result and no exception.
    EXPECT_FALSE(LanCoordinator::noticeOf(uuid(1), "SALE_DELTA", "{not json"));
}

TEST_F(Coordinator, NoticesAreReadPageByPageIntoTheOverlayAndAFreshHubIsReadFromTheStartOnce) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    identity = identityOf("HELPER", "H1");
    for (int i = 1; i <= 450; ++i)
        hub->notices.push_back(LanNotice{i, uuid(1000 + i), QStringLiteral("C2"), 1, {LanNoticeItem{rice, -10}}});
    step(2);
    // Each page starts after the last notice of the one before: 200, 200 and then 50, which
    // reaches latestSeq 450 and ends the loop within a single step.
    EXPECT_EQ(hub->calls, (std::vector<QString>{"notices 0", "notices 200", "notices 400"}));
    EXPECT_EQ(metaInt(kLanNoticeAfterKey), 450);
    // The product's available stock includes the overlay: 450 notices of -10 take off 4500.
    EXPECT_EQ(product(rice).totalAvailableMilli, 10000 - 4500);

    // The hub started afresh (cursor 900, hub latest 12): reset once, read from the start.
    runTask(settings.put(kLanNoticeAfterKey, QStringLiteral("900")));
    // Keeps notices 1 to 12, whose event ids the device has already heard. A cursor of 900 above a
    // latest number of 12 is the sign to start again from 0.
    hub->notices.resize(12);
    hub->calls.clear();
    step(2);
    EXPECT_EQ(hub->calls, (std::vector<QString>{"notices 900", "notices 0"}));
    EXPECT_EQ(metaInt(kLanNoticeAfterKey), 12);
    EXPECT_EQ(product(rice).totalAvailableMilli, 10000 - 4500);  // heard already

    // A hub that keeps answering below the cursor is not reset twice in one step.
    runTask(settings.put(kLanNoticeAfterKey, QStringLiteral("900")));
    // The second answer, -1, lies below even the reset cursor of 0. A second reset would ask again
    // without end, so the step stops there and leaves the cursor at 0.
    hub->noticesAnswers = {hub::Ok<LanNoticeList>{{12, {}}}, hub::Ok<LanNoticeList>{{-1, {}}}};
    hub->calls.clear();
    step(2);
    EXPECT_EQ(hub->calls, (std::vector<QString>{"notices 900", "notices 0"}));
    EXPECT_EQ(metaInt(kLanNoticeAfterKey), 0);
}

TEST_F(Coordinator, NotesNameTheCartByItsBillNumberWhereverItIsKnown) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    const auto helperCart = sendCart(rice);
    holdIncomingFromHub(uuid(2), rice);
    addEvent(uuid(40), QStringLiteral("SALE_DELTA"),
             Json{{"billId", uuid(3).toStdString()}, {"billNumber", "C1-0042"}});
    const auto label = [&](const QString& id) {
        return runTask(database.read([id](db::Db& d) { return LanCoordinator::cartLabel(d, id); }));
    };
    // The number comes from the device's own handover, then from the mirrored incoming cart, then
    // from the payload of a sale event. With none of these the label is the last eight characters,
    // or the whole id when it is shorter.
    EXPECT_EQ(label(helperCart.billId), helperCart.billNumber);
    EXPECT_EQ(label(uuid(2)), QStringLiteral("H1-0009"));
    EXPECT_EQ(label(uuid(3)), QStringLiteral("C1-0042"));
    EXPECT_EQ(label(uuid(4)), uuid(4).right(8));
    EXPECT_EQ(uuid(4).size(), 36);
    EXPECT_EQ(label(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST_F(Coordinator, AnErrorInsideAStepClosesTheClientAndTheNextStepRuns) {
    hub->throwOnCarts = true;
    queue(kLanClaim, uuid(1));
    step(2);
    EXPECT_EQ(hub->closes, 1);
    EXPECT_EQ(coordinator->failures(), 0);  // neither counted nor reset
    hub->throwOnCarts = false;
    // The clock has not moved, so this also shows that the failed step set no back-off and did not
    // leave the coordinator marked as busy.
    step(2);
    EXPECT_EQ(hub->closes, 2);
    EXPECT_EQ(coordinator->link(), LanLink::connected);
}

TEST_F(Coordinator, AStepAskedForWhileOneRunsDoesNothing) {
    queue(kLanClaim, uuid(1));
    // The first step waits on the database when the second is asked for.
    auto first = coordinator->step(2);
    // A QCoro task starts running when it is called, so the first step is already under way here.
    // Finishing the second one first shows that it returns by itself instead of waiting for the
    // other.
    auto second = coordinator->step(2);
    runTask(std::move(second));
    runTask(std::move(first));
    EXPECT_EQ(locates, 1);
    EXPECT_EQ(hub->calls.front(), QStringLiteral("claim ") + uuid(1));
    step(2);
    EXPECT_EQ(locates, 1);  // the found address is kept
    // One client for the first step and one for the last; the overlapping call opened none.
    EXPECT_EQ(remotesOpened, 2);
}

TEST_F(Coordinator, AStepResumedAfterItsCollaboratorsWentTouchesNoneOfThemAgain) {
    // Where the step waits when the container that holds its collaborators goes.
    struct Case {
        const char* name;
        // Points to a gate owned by the fixture or its hub, so it stays valid while the
        // coordinator is replaced.
        Gate* held;
    };
    const Case cases[] = {
        {"loading the key set", &loadGate},
        {"searching for the hub", &locateGate},
        {"waiting for the hub's answer", &hub->claimGate},
    };
    queue(kLanClaim, uuid(1));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        alive = true;
        // A coordinator loads its keys once and keeps the address it found, so only a new one
        // passes all three waiting points.
        coordinator = make();
        k.held->shut();
        auto running = coordinator->step(2);
        // The step must really be parked at the gate before the counts are taken, or calls still
        // to come on the way there would be taken for late ones.
        ASSERT_TRUE(waitUntil([&] { return k.held->holding(); }));
        const size_t calls = portCalls();
        const std::vector<LanLink> published = links;
        const int closes = hub->closes;

        // Must come before the gate opens, because the step checks it on resuming.
        alive = false;
        k.held->openNow();
        runTask(std::move(running));
        EXPECT_EQ(portCalls(), calls);
        EXPECT_EQ(links, published);
        // The claim stays queued for the next run, and the step's own client is closed.
        EXPECT_EQ(queued().size(), 1u);
        EXPECT_TRUE(notes().empty());
        // Only in this case had the step opened a client. The hub did grant the claim, yet the
        // queue keeps it, since the step may no longer write the result down.
        if (k.held == &hub->claimGate) EXPECT_EQ(hub->closes, closes + 1);
    }
}

TEST_F(Coordinator, OnTheHubDeviceTheStepWorksOnTheHubsOwnStore) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 10000);
    // The hub store uses the same database as the coordinator, as on a device that is both hub and
    // counter.
    auto store = std::make_shared<LanHubStore>(&database, clock.function());
    const LanActor self{QStringLiteral("owner-1"), QStringLiteral("A"), QStringLiteral("OWNER")};
    identity = identityOf("OWNER", "A");
    // Called for each step. It captures the store and the actor by reference, so both must stay in
    // scope while steps run.
    localFace = [&] { return std::make_unique<hub::Local>(store, self); };
    const LanActor helper{QStringLiteral("helper-1"), QStringLiteral("H1"), QStringLiteral("HELPER")};
    const CartLine line{rice, QStringLiteral("Rice"), QStringLiteral("PCS"), 2000, 4550, 9100};
    ASSERT_TRUE(std::holds_alternative<HubOk<LanCartView>>(
        runTask(store->submitCart(helper, LanCartSubmit{uuid(1), QStringLiteral("H1-1"), {line}}))));
    // This notice gets number 1, from another counter. The device's own sale below is sent by the
    // step and becomes number 2.
    ASSERT_TRUE(std::holds_alternative<HubOk<LanNotice>>(runTask(store->addNotice(
        LanActor{QStringLiteral("counter-2"), QStringLiteral("C2"), QStringLiteral("CASHIER")},
        LanNoticeSubmit{uuid(50), {LanNoticeItem{rice, -1500}}}))));
    addEvent(uuid(60), QStringLiteral("SALE_DELTA"),
             Json{{"items", Json::array({Json{{"shopProductId", rice.toStdString()}, {"qtySold", "2"}}})}});
    queue(kLanClaim, uuid(1));

    step(0);  // the server answers: the hub device works all the same
    EXPECT_EQ(coordinator->link(), LanLink::connected);
    EXPECT_EQ(remotesOpened, 0);
    EXPECT_TRUE(queued().empty());
    const auto incomingRows = runTask(database.read(
        [this](db::Db& d) { return d.select(database.incomingHandovers(), QStringLiteral("ORDER BY bill_id")); }));
    ASSERT_EQ(incomingRows.size(), 1u);
    EXPECT_EQ(incomingRows[0].billNumber, QStringLiteral("H1-1"));
    // The step claimed the cart first and then mirrored it, so the row already names this counter
    // as the holder.
    EXPECT_EQ(incomingRows[0].claimedBy, std::optional<QString>(QStringLiteral("A")));
    // This device's unsent sale is on the hub; the other counter's sale is held here.
    const LanNoticeList held = runTask(store->noticesAfter(0));
    ASSERT_EQ(held.notices.size(), 2u);
    EXPECT_EQ(held.notices[1].eventId, uuid(60));
    EXPECT_EQ(held.notices[1].fromCounterCode, QStringLiteral("A"));
    // The cursor moves past the device's own notice too, or it would be read again in each step.
    EXPECT_EQ(metaInt(kLanNoticeAfterKey), 2);
    // Only the other counter's 1500 is taken off, leaving 8500. Counting the own notice as well
    // would take off 2000 more.
    EXPECT_EQ(product(rice).totalAvailableMilli, 10000 - 1500);  // its own notice adds nothing
}

TEST_F(Coordinator, TheQueueWatchCountsEveryChange) {
    std::vector<qint64> counts;
    auto sub = coordinator->watchQueue([&](const qint64& n) { counts.push_back(n); });
    // The watch reports the present count at once, before any change. Waiting for each report
    // before the next change ties every number to one cause.
    ASSERT_TRUE(waitUntil([&] { return counts.size() == 1; }));
    queue(kLanSubmit, uuid(1));
    ASSERT_TRUE(waitUntil([&] { return counts.size() == 2; }));
    runTask(actions.remove(queued().front().id));
    ASSERT_TRUE(waitUntil([&] { return counts.size() == 3; }));
    EXPECT_EQ(counts, (std::vector<qint64>{0, 1, 0}));
}

}  // namespace
}  // namespace tavelko
