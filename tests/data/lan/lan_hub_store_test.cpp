/*
 * Exercises LanHubStore, which keeps the carts helper devices hand in and the stock notices
 * counters post, and compares both its answers and the stored rows with what is expected. The
 * fixture's clock moves only when a test sets or advances it, so leases, day changes and retention
 * are probed to the millisecond. A cart goes from submit, with or without a claim, to complete or
 * cancel, and the tests use ok to unwrap an accepted answer and refusedWith to build a refusal.
 * Operations such as list and claim also clear out old rows, so the order of calls decides what
 * later reads see.
 */
#include "hub_store_fixture.h"

#include <QTimeZone>

#include <ctime>
#include <functional>

namespace tavelko::test {
namespace {

using HubStoreTest = HubStoreFixture;

TEST_F(HubStoreTest, SubmitStoresAWaitingCartWithTheDaysNextTokenAndItsTotal) {
    const qint64 at = clock.now();
    const LanCartView first = ok(submit(cart(1)));
    EXPECT_EQ(first.billId, eventId(1));
    EXPECT_EQ(first.billNumber, QStringLiteral("H1-1"));
    EXPECT_EQ(first.token, 1);
    EXPECT_EQ(first.fromCounterCode, QStringLiteral("H1"));
    EXPECT_EQ(first.state, LanCartState::waiting);
    EXPECT_EQ(first.createdAtMs, at);
    EXPECT_EQ(first.updatedAtMs, at);
    // The cart's total is checked against fixed paise, 5000 + 600 = 5600, so a change to the
    // fixture's default lines breaks this line too.
    EXPECT_EQ(first.grossPaise, 5000 + 600);
    EXPECT_EQ(first.claimedByCounterCode, std::nullopt);
    EXPECT_EQ(first.leaseUntilMs, std::nullopt);
    EXPECT_EQ(first.lines, cart(1).lines);

    // The second cart comes from another helper yet gets token 2: the day's numbering is shared by
    // the whole hub, not kept per helper.
    clock.advance(1000);
    EXPECT_EQ(ok(submit(cart(2, kOtherHelper), kOtherHelper)).token, 2);

    const auto rows = cartRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fromDeviceId, kHelper.deviceId);
    // The day key belongs to the moment of submission, hence the saved time and not the clock,
    // which has moved on by a second.
    EXPECT_EQ(rows[0].dayKey, LanHubStore::dayKey(at));
    EXPECT_EQ(rows[0].linesJson, lanLinesText(cart(1).lines));
    EXPECT_EQ(rows[0].closedAtMs, std::nullopt);
}

TEST_F(HubStoreTest, ResubmittingTheSameCartAnswersItsCurrentViewAsReplayedWhateverHappenedToIt) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        QString state;
    };
    // Each step changes the stored cart between the two submits, so the replay has to report the
    // state of now and not the one first answered.
    const Case cases[] = {
        {"untouched", [] {}, LanCartState::waiting},
        {"claimed", [this] { ok(runTask(store.claim(kCounter, eventId(1)))); }, LanCartState::claimed},
        {"billed", [this] { ok(runTask(store.complete(kCounter, eventId(1)))); },
         LanCartState::collected},
        {"cancelled", [this] { ok(runTask(store.cancel(kHelper, eventId(1)))); },
         LanCartState::cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse bill id 1, so a cart left from the previous case would turn the first
        // submit into a replay. With the table empty the numbering also starts again, which is why
        // every case can expect token 1.
        write([](db::Tx& tx) { tx.deleteAll(db::HubCartsTable()); });
        ok(submit(cart(1)));
        clock.advance(500);
        c.meanwhile();
        const auto before = cartRows();
        // Time moves on before the repeat, so a rewritten timestamp would show up when the rows
        // are compared.
        clock.advance(500);
        // The second argument is the expected replayed flag; left out, as in the first submit, it
        // stands for a fresh answer.
        const LanCartView again = ok(submit(cart(1)), true);
        EXPECT_EQ(again.state, c.state);
        EXPECT_EQ(again.token, 1);
        EXPECT_EQ(cartRows(), before);  // nothing written, no second row or token
    }
}

TEST_F(HubStoreTest, RefusedSubmitsWriteNothing) {
    // This one stored cart is what the conflict cases below collide with.
    ok(submit(cart(1)));
    const auto before = cartRows();
    auto otherLines = cart(1, kHelper, {line(QStringLiteral("p-1"), 3000, 2500)});
    auto otherNumber = cart(1);
    // H1-77 is not in use, so the refusal can only come from bill id 1 already standing for a cart
    // with another number.
    otherNumber.billNumber = QStringLiteral("H1-77");
    auto takenNumber = cart(2);
    // The reverse collision: bill id 2 is new, but its number already belongs to cart 1.
    takenNumber.billNumber = QStringLiteral("H1-1");
    auto lowerCode = cart(3);
    lowerCode.billNumber = QStringLiteral("h1-3");
    auto noHyphen = cart(4);
    noHyphen.billNumber = QStringLiteral("H14");
    struct Case {
        const char* name;
        LanActor actor;
        LanCartSubmit submit;
        HubOutcome<LanCartView> expected;
    };
    // Three kinds of refusal: the role may not submit, the bill number does not fit the sender's
    // counter code, or the cart clashes with a stored one. The helper-9 case sends cart 1
    // unchanged and under the same counter code H1, so only the device id differs; a repeat counts
    // as a replay only from the device that first sent it.
    const Case cases[] = {
        {"a counter hands in", kCounter, cart(5, kCounter), refusedWith("forbidden")},
        {"the owner hands in", kOwner, cart(5, kOwner), refusedWith("forbidden")},
        {"another helper's counter code", kHelper, cart(5, kOtherHelper), refusedWith("bad_request")},
        {"a lower-case counter code", kHelper, lowerCode, refusedWith("bad_request")},
        {"a code without its hyphen", kHelper, noHyphen, refusedWith("bad_request")},
        {"same bill id, other lines", kHelper, otherLines, refusedWith("conflict", "different_cart")},
        {"same bill id, other number", kHelper, otherNumber, refusedWith("conflict", "different_cart")},
        {"same bill id from another device", LanActor{QStringLiteral("helper-9"), QStringLiteral("H1"),
                                                      QStringLiteral("HELPER")},
         cart(1), refusedWith("conflict", "different_cart")},
        {"new bill id, number taken", kHelper, takenNumber, refusedWith("conflict", "number_taken")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(submit(c.submit, c.actor), c.expected);
        // Because no refusal may write, the cases need no reset between them and all compare with
        // the same snapshot.
        EXPECT_EQ(cartRows(), before);
    }
}

TEST_F(HubStoreTest, TheHundredAndFirstOpenCartIsRefusedAndClosedCartsDoNotCount) {
    // Two closed carts first: they take no place among the open ones.
    ok(submit(cart(1)));
    ok(runTask(store.cancel(kHelper, eventId(1))));
    ok(submit(cart(2)));
    ok(runTask(store.complete(kCounter, eventId(2))));
    // Carts 3 to 101 make 99 open ones, one short of the limit of 100.
    for (int n = 3; n < 3 + 99; ++n) ok(submit(cart(n)));
    ok(runTask(store.claim(kCounter, eventId(3))));  // claimed carts are open too

    // The token is 102 although only 100 carts are open, since the two closed carts keep tokens 1
    // and 2.
    EXPECT_EQ(ok(submit(cart(102))).token, 102);  // the 100th open cart
    EXPECT_EQ(submit(cart(103)), refusedWith("hub_full"));
    // The 102 rows are the 100 open carts and the 2 closed ones; the refused cart left none.
    EXPECT_EQ(cartRows().size(), 102u);

    // Closing any open cart frees a place. The cart refused before now gets token 103, so the
    // refusal used up no number.
    ok(runTask(store.cancel(kHelper, eventId(50))));
    EXPECT_EQ(ok(submit(cart(103))).token, 103);
}

// Runs the body with the process in the named time zone.
class LocalZone {
public:
    // Both members are read before the body overwrites TZ. The variable belongs to the whole
    // process, and tzset makes the C library take up the new value.
    explicit LocalZone(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    ~LocalZone() {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        // Without this call the C library could go on using the zone set for the test.
        tzset();
    }

private:
    QByteArray saved_;
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag tells
    // whether to put the value back or remove it.
    bool had_;
};

TEST_F(HubStoreTest, TokensStartAgainAtOneOnEachLocalDayOfTheHubDevice) {
    // New York midnight in winter is 10:30 in India: the shop's UTC+05:30 date would not change here.
    const LocalZone zone("America/New_York");
    // Qt::LocalTime is resolved in the zone set just above, so the zone object has to exist before
    // this line.
    const qint64 midnight = QDateTime(QDate(2026, 2, 10), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    // New York is five hours behind UTC in February, so its midnight is 05:00 UTC. The test stops
    // here if the zone did not take effect, as the day checks below would then mean nothing.
    ASSERT_EQ(midnight, QDateTime(QDate(2026, 2, 10), QTime(5, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // The day changes exactly at midnight: one millisecond earlier still belongs to the 9th.
    EXPECT_EQ(LanHubStore::dayKey(midnight - 1), QStringLiteral("2026-02-09"));
    EXPECT_EQ(LanHubStore::dayKey(midnight), QStringLiteral("2026-02-10"));

    // Two carts in the last two milliseconds of the 9th take tokens 1 and 2, so a count that
    // failed to restart would give the next cart 3.
    clock.set(midnight - 2);
    EXPECT_EQ(ok(submit(cart(1))).token, 1);
    clock.set(midnight - 1);
    EXPECT_EQ(ok(submit(cart(2))).token, 2);
    clock.set(midnight);
    EXPECT_EQ(ok(submit(cart(3))).token, 1);  // while yesterday's token 1 still waits
    // In the list below, cart 3 with token 1 still follows cart 2 with token 2, because the time
    // of creation sorts before the token.
    clock.advance(kHourMs);
    EXPECT_EQ(ok(submit(cart(4))).token, 2);
    // Oldest first, then by token.
    EXPECT_EQ(listed(kCounter),
              (std::vector<QString>{"H1-1:WAITING", "H1-2:WAITING", "H1-3:WAITING", "H1-4:WAITING"}));
    // The new day leaves the older rows as they were: cart 1 keeps the 9th as its day, while cart
    // 3 carries the 10th.
    const auto rows = cartRows();
    EXPECT_EQ(rows[0].dayKey, QStringLiteral("2026-02-09"));
    EXPECT_EQ(rows[2].dayKey, QStringLiteral("2026-02-10"));
}

TEST_F(HubStoreTest, AClaimHoldsTheCartForExactlyOneHundredTwentySeconds) {
    ok(submit(cart(1)));
    const qint64 at = clock.now();
    const LanCartView claimed = ok(runTask(store.claim(kCounter, eventId(1))));
    EXPECT_EQ(claimed.state, LanCartState::claimed);
    EXPECT_EQ(claimed.claimedByCounterCode, QStringLiteral("C1"));
    EXPECT_EQ(claimed.leaseUntilMs, at + 120000);
    EXPECT_EQ(claimed.updatedAtMs, at);

    // In the last millisecond of the lease another counter can do nothing with the cart. Claim and
    // cancel answer held, while complete has its own detail, not_holder.
    clock.set(at + 119999);
    EXPECT_EQ(runTask(store.claim(kOtherCounter, eventId(1))), refusedWith("conflict", "held"));
    EXPECT_EQ(runTask(store.complete(kOtherCounter, eventId(1))), refusedWith("conflict", "not_holder"));
    EXPECT_EQ(runTask(store.cancel(kOtherCounter, eventId(1))), refusedWith("conflict", "held"));
    EXPECT_EQ(listed(kCounter), std::vector<QString>{"H1-1:CLAIMED"});

    // At the lease's end every operation sees the cart waiting again.
    clock.set(at + 120000);
    // Listing alone is enough to end the lease. The stored row loses its holder as well, so this
    // is more than a change in the view.
    const auto views = runTask(store.list(kCounter));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].state, LanCartState::waiting);
    EXPECT_EQ(views[0].claimedByCounterCode, std::nullopt);
    EXPECT_EQ(views[0].leaseUntilMs, std::nullopt);
    EXPECT_EQ(views[0].updatedAtMs, at + 120000);
    const auto row = cartRows().front();
    EXPECT_EQ(row.claimedByDeviceId, std::nullopt);

    const LanCartView taken = ok(runTask(store.claim(kOtherCounter, eventId(1))));
    EXPECT_EQ(taken.claimedByCounterCode, QStringLiteral("C2"));
    // Half the lease has run. Renewal counts the full 120 seconds from now, ending 180 seconds
    // after the first claim by this counter and not 120.
    clock.advance(60000);
    // The holder claiming again renews the lease; it is not a repeat.
    EXPECT_EQ(ok(runTask(store.claim(kOtherCounter, eventId(1)))).leaseUntilMs, clock.now() + 120000);
}

TEST_F(HubStoreTest, CompleteAndCancelFollowTheCartStateMachine) {
    // Each case: how the cart is prepared, then the operation and its answer.
    using Op = std::function<HubOutcome<LanCartView>()>;
    const Op claimBy1 = [this] { return runTask(store.claim(kCounter, eventId(1))); };
    const Op completeBy1 = [this] { return runTask(store.complete(kCounter, eventId(1))); };
    const Op completeBy2 = [this] { return runTask(store.complete(kOtherCounter, eventId(1))); };
    const Op cancelBy1 = [this] { return runTask(store.cancel(kCounter, eventId(1))); };
    const Op cancelByHelper = [this] { return runTask(store.cancel(kHelper, eventId(1))); };
    const Op cancelByOtherHelper = [this] { return runTask(store.cancel(kOtherHelper, eventId(1))); };
    const Op claimByHelper = [this] { return runTask(store.claim(kHelper, eventId(1))); };
    const Op completeByHelper = [this] { return runTask(store.complete(kHelper, eventId(1))); };
    struct Case {
        const char* name;
        // Every preparing step must be accepted as a fresh answer, or the case fails before its
        // own operation is reached.
        std::vector<Op> before;
        Op op;
        // A QString means the operation is accepted and the cart ends in that state; a full
        // outcome is compared as a whole and must leave the rows alone.
        std::variant<QString, HubOutcome<LanCartView>> expected;  // a fresh state, or the exact answer
        // Read only when a state is expected.
        bool replayed = false;
    };
    // A cart can be completed without a claim. Repeating complete is a replay only for the device
    // that billed the cart, whereas a cancelled cart may be cancelled again by someone else.
    // Ownership is decided before state: another helper's cancel of a billed cart answers
    // not_owner, not closed.
    const Case cases[] = {
        {"complete a waiting cart nobody claimed", {}, completeBy1, LanCartState::collected},
        {"complete the cart one holds", {claimBy1}, completeBy1, LanCartState::collected},
        {"complete twice from the same device", {completeBy1}, completeBy1, LanCartState::collected, true},
        {"complete a cart billed elsewhere", {completeBy1}, completeBy2, refusedWith("conflict", "closed")},
        {"complete a cancelled cart", {cancelByHelper}, completeBy1, refusedWith("conflict", "closed")},
        {"a helper completes", {}, completeByHelper, refusedWith("forbidden")},
        {"a helper claims", {}, claimByHelper, refusedWith("forbidden")},
        {"claim a billed cart", {completeBy1}, claimBy1, refusedWith("conflict", "closed")},
        {"claim a cancelled cart", {cancelBy1}, claimBy1, refusedWith("conflict", "closed")},
        {"a counter turns a waiting cart down", {}, cancelBy1, LanCartState::cancelled},
        {"the holder turns its cart down", {claimBy1}, cancelBy1, LanCartState::cancelled},
        {"the helper takes its cart back", {}, cancelByHelper, LanCartState::cancelled},
        {"cancel a cancelled cart", {cancelByHelper}, cancelBy1, LanCartState::cancelled, true},
        {"cancel a billed cart", {completeBy1}, cancelByHelper, refusedWith("conflict", "closed")},
        {"a helper cancels another's cart", {}, cancelByOtherHelper, refusedWith("conflict", "not_owner")},
        {"a helper cancels another's closed cart", {completeBy1}, cancelByOtherHelper,
         refusedWith("conflict", "not_owner")},
        {"a helper cancels its cart a counter holds", {claimBy1}, cancelByHelper, refusedWith("conflict", "held")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write([](db::Tx& tx) { tx.deleteAll(db::HubCartsTable()); });
        ok(submit(cart(1)));
        for (const auto& step : c.before) {
            // At most a few seconds pass in a case, far below the 120-second lease, so a claim
            // made here still holds when the operation runs.
            clock.advance(1000);
            ok(step());
        }
        // The extra second separates the operation's own timestamps from those of the preparing
        // steps.
        clock.advance(1000);
        const auto rowsBefore = cartRows();
        const auto answer = c.op();
        if (const auto* state = std::get_if<QString>(&c.expected)) {
            const LanCartView v = ok(answer, c.replayed);
            EXPECT_EQ(v.state, *state);
            // Closing a cart ends its lease, also when a counter was holding it.
            EXPECT_EQ(v.leaseUntilMs, std::nullopt);
            const auto row = cartRows().front();
            // A replay must keep the original closing time, so the rows are compared with the
            // snapshot; a fresh closing must carry the current time.
            if (c.replayed) {
                EXPECT_EQ(cartRows(), rowsBefore);
            } else {
                EXPECT_EQ(row.closedAtMs, clock.now());
                EXPECT_EQ(row.updatedAtMs, clock.now());
            }
            // Completing records the billing counter as the holder even when nobody had claimed
            // the cart first.
            if (*state == LanCartState::collected) {
                EXPECT_EQ(row.claimedByDeviceId, kCounter.deviceId);
                EXPECT_EQ(v.claimedByCounterCode, QStringLiteral("C1"));
            }
        } else {
            EXPECT_EQ(answer, std::get<HubOutcome<LanCartView>>(c.expected));
            EXPECT_EQ(cartRows(), rowsBefore);
        }
    }
}

TEST_F(HubStoreTest, OperationsOnAnUnknownCartAnswerNotFound) {
    // One cart is stored, so not_found below comes from the id and not from an empty table.
    ok(submit(cart(1)));
    EXPECT_EQ(runTask(store.claim(kCounter, eventId(9))), refusedWith("not_found"));
    EXPECT_EQ(runTask(store.complete(kCounter, eventId(9))), refusedWith("not_found"));
    EXPECT_EQ(runTask(store.cancel(kHelper, eventId(9))), refusedWith("not_found"));
    // Ids are matched as stored: the same id in capitals is another cart.
    EXPECT_EQ(runTask(store.claim(kCounter, eventId(1).toUpper())), refusedWith("not_found"));
}

TEST_F(HubStoreTest, HelpersListTheirOwnCartsUntilADayAfterClosingCountersOnlyOpenOnes) {
    ok(submit(cart(1)));
    clock.advance(10);
    ok(submit(cart(2)));
    clock.advance(10);
    ok(submit(cart(3, kOtherHelper), kOtherHelper));
    clock.advance(10);
    ok(submit(cart(4)));
    ok(runTask(store.complete(kCounter, eventId(1))));
    // The clock stands still until the cancel below, so carts 1 and 4 close at the same moment and
    // also run out together.
    const qint64 closedAt = clock.now();
    ok(runTask(store.claim(kCounter, eventId(2))));
    ok(runTask(store.cancel(kHelper, eventId(4))));

    // A helper sees its own carts in every state, and none of the other helper's.
    EXPECT_EQ(listed(kHelper), (std::vector<QString>{"H1-1:COLLECTED", "H1-2:CLAIMED", "H1-4:CANCELLED"}));
    EXPECT_EQ(listed(kOtherHelper), std::vector<QString>{"H2-3:WAITING"});
    // Counters and the owner get the same list: open carts of all helpers, without the closed
    // ones.
    const std::vector<QString> open{"H1-2:CLAIMED", "H2-3:WAITING"};
    EXPECT_EQ(listed(kCounter), open);
    EXPECT_EQ(listed(kOwner), open);

    // One millisecond before the day is up both closed carts are still listed. Cart 2 reads
    // WAITING because its claim ran out long ago.
    clock.set(closedAt + kDayMs - 1);
    EXPECT_EQ(listed(kHelper), (std::vector<QString>{"H1-1:COLLECTED", "H1-2:WAITING", "H1-4:CANCELLED"}));
    clock.set(closedAt + kDayMs);  // closed carts go 24 hours after closing
    EXPECT_EQ(listed(kHelper), std::vector<QString>{"H1-2:WAITING"});
    // The closed carts are deleted, not just hidden: only carts 2 and 3 remain, both open and so
    // kept past the day.
    EXPECT_EQ(cartRows().size(), 2u);
}

TEST_F(HubStoreTest, AStoredCartWhoseLinesCannotBeReadIsLeftOutOfListsAndFailsItsOperations) {
    ok(submit(cart(1)));
    ok(submit(cart(2)));
    write([](db::Tx& tx) {
        db::HubCartsCompanion c;
        // The text is valid JSON, but its line has nothing beyond the product id, so it cannot be
        // turned back into a cart line.
        c.linesJson = QStringLiteral("[{\"shopProductId\":\"p-1\"}]");
        tx.update(db::HubCartsTable(), c, QStringLiteral("bill_id = ?"), {eventId(2)});
    });
    // One unreadable cart must not cost the counter the rest of its list.
    EXPECT_EQ(listed(kCounter), std::vector<QString>{"H1-1:WAITING"});

    const auto before = cartRows();
    clock.advance(1000);
    // Damaged stored data is reported by an exception, not by a refusal, so the caller gets no
    // HubOutcome here. The message names the cart's bill id.
    try {
        runTask(store.claim(kCounter, eventId(2)));
        ADD_FAILURE() << "the claim of an unreadable cart went through";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "hub cart " + eventId(2).toStdString() + " cannot be read back");
    }
    EXPECT_EQ(cartRows(), before);  // the claim was rolled back
}

// --- stock notices --------------------------------------------------------------

TEST_F(HubStoreTest, ANoticeIsStoredOnceAndItsRepeatAnswersTheSameSeq) {
    // The time of the first post is saved because the repeat, five seconds later, must still
    // answer with it.
    const qint64 at = clock.now();
    const auto first = runTask(store.addNotice(kCounter, notice(1, {{"p-1", -2000}, {"p-2", 500}})));
    ASSERT_TRUE(std::holds_alternative<HubOk<LanNotice>>(first));
    const LanNotice stored = std::get<HubOk<LanNotice>>(first).value;
    EXPECT_FALSE(std::get<HubOk<LanNotice>>(first).replayed);
    // The caller supplies only the event id and the items; the sequence number, counter code and
    // time are filled in by the store.
    EXPECT_EQ(stored, (LanNotice{1, eventId(1), QStringLiteral("C1"), at, {{"p-1", -2000}, {"p-2", 500}}}));
    EXPECT_EQ(noticeRows().front().itemsJson,
              QStringLiteral(R"([{"shopProductId":"p-1","deltaMilli":-2000},{"shopProductId":"p-2","deltaMilli":500}])"));

    clock.advance(5000);
    EXPECT_EQ(runTask(store.addNotice(kCounter, notice(1, {{"p-1", -2000}, {"p-2", 500}}))),
              (HubOutcome<LanNotice>{HubOk<LanNotice>{stored, true}}));
    // Notices reuse the detail different_cart. It answers both an event id sent again with other
    // items and the same notice coming from another counter.
    const HubOutcome<LanNotice> conflict = HubRefused{QStringLiteral("conflict"), QStringLiteral("different_cart")};
    EXPECT_EQ(runTask(store.addNotice(kCounter, notice(1, {{"p-1", -2000}}))), conflict);
    EXPECT_EQ(runTask(store.addNotice(kOtherCounter, notice(1, {{"p-1", -2000}, {"p-2", 500}}))), conflict);
    EXPECT_EQ(noticeRows().size(), 1u);
}

TEST_F(HubStoreTest, NoticesAfterAnswersAscendingPagesWithTheLatestSeq) {
    // With no notices stored, the answer equals a default-constructed list.
    EXPECT_EQ(runTask(store.noticesAfter(0)), LanNoticeList{});
    for (int n = 1; n <= 250; ++n) runTask(store.addNotice(kCounter, notice(n)));
    struct Case {
        qint64 after;
        std::optional<int> limit;
        size_t count;
        qint64 firstSeq;
    };
    // Limits are held between 1 and 200: none given and 500 both yield 200, while 0 and -5 yield
    // 1. After 240 only 10 of the 50 asked for are left, starting at 241. In the last case nothing
    // is left, so its first sequence number is never compared.
    const Case cases[] = {
        {0, std::nullopt, 200, 1}, {0, 500, 200, 1}, {0, 0, 1, 1},     {0, -5, 1, 1},
        {10, 5, 5, 11},           {240, 50, 10, 241}, {250, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const auto page = runTask(store.noticesAfter(c.after, c.limit));
        // The latest number is that of the whole store, not of the page, so a reader can tell that
        // more is waiting.
        EXPECT_EQ(page.latestSeq, 250);
        ASSERT_EQ(page.notices.size(), c.count);
        for (size_t i = 0; i < page.notices.size(); ++i) EXPECT_EQ(page.notices[i].seq, c.firstSeq + qint64(i));
    }

    // A row whose items no longer read is skipped, not an error.
    write([](db::Tx& tx) {
        // Three ways to be unreadable: text that is not JSON, a change of zero, and an object
        // where a list is needed.
        const std::pair<qint64, const char*> bad[] = {
            {2, "not json"}, {5, R"([{"shopProductId":"p-1","deltaMilli":0}])"}, {8, "{}"}};
        for (const auto& [seq, text] : bad) {
            db::HubStockNoticesCompanion c;
            c.itemsJson = QString::fromLatin1(text);
            tx.update(db::HubStockNoticesTable(), c, QStringLiteral("seq = ?"), {seq});
        }
    });
    // The limit counts stored rows before the unreadable ones are dropped. The page covers 1 to 12
    // and loses 2, 5 and 8, leaving nine notices; it is not filled up from 13 onwards.
    const auto page = runTask(store.noticesAfter(0, 12));
    std::vector<qint64> seqs;
    for (const auto& n : page.notices) seqs.push_back(n.seq);
    EXPECT_EQ(seqs, (std::vector<qint64>{1, 3, 4, 6, 7, 9, 10, 11, 12}));
}

TEST_F(HubStoreTest, HousekeepingKeepsTheNewestFiveThousandNoticesOfTheLastDayAndAlwaysTheNewest) {
    // 5,001 notices: the oldest is 5,000 below the newest and goes.
    write([this](db::Tx& tx) {
        // The rows are inserted directly, not through addNotice, so no housekeeping runs while the
        // table fills and all 5,001 are there at once.
        for (int n = 1; n <= 5001; ++n)
            tx.insert(database.hubStockNotices(),
                      db::HubStockNoticesCompanion::insert(eventId(n), kCounter.deviceId, kCounter.counterCode,
                                                           clock.now(), QStringLiteral("[]")));
    });
    ok(submit(cart(1)));  // any operation runs the housekeeping
    auto rows = noticeRows();
    ASSERT_EQ(rows.size(), 5000u);
    EXPECT_EQ(rows.front().seq, 2);

    // A day later only the newest is left; it stays however old it grows.
    clock.advance(kDayMs - 1);
    ok(runTask(store.claim(kCounter, eventId(1))));
    EXPECT_EQ(noticeRows().size(), 5000u);
    clock.advance(1);
    // The same counter claims again, which renews its lease and counts as a fresh answer, so the
    // call serves here to trigger housekeeping a second time.
    ok(runTask(store.claim(kCounter, eventId(1))));
    rows = noticeRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().seq, 5001);
    clock.advance(30 * kDayMs);
    runTask(store.list(kCounter));
    EXPECT_EQ(noticeRows().size(), 1u);

    // Posting runs the housekeeping before its insert; the old newest goes with the next operation.
    runTask(store.addNotice(kCounter, notice(6000)));
    EXPECT_EQ(noticeRows().size(), 2u);
    runTask(store.noticesAfter(0));  // reading runs none
    EXPECT_EQ(noticeRows().size(), 2u);
    // Now 5001 is no longer the newest and is far older than a day, so it loses its protection and
    // only the new notice stays.
    runTask(store.list(kCounter));
    rows = noticeRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().eventId, eventId(6000));
}

}  // namespace
}  // namespace tavelko::test
