/*
 * Runs the session controller through start-up, sign-in, sign-out, pairing, computer sign-in, role
 * switches and sign-up, with a scripted server and the device's own storage. A test arranges the
 * stored token, identity and flags, routes the answers, runs a controller task to its end and then
 * compares the published state with what is stored and what was requested. States are compared as
 * short texts from describe. Much of the work happens behind the published state, so tests wait
 * for a condition or drain events before counting requests. Arranging storage before start
 * matters, because start decides from it.
 */
#include "core/overloaded.h"
#include "data/repositories/refusals.h"
#include "data/session/session_fixture.h"
#include "domain/shop_location.h"

namespace tavelko {
namespace {

using namespace test;

// Builds the profiles part of the "/auth/me" answer. The word "none" gives a member that does not
// exist and has no status; other text becomes the status of an existing member.
Json profiles(const char* shopkeeper, const char* seller) {
    auto member = [](const char* s) -> Json {
        if (std::string(s) == "none") return Json{{"exists", false}};
        return Json{{"exists", true}, {"status", s}};
    };
    return Json{{"shopkeeper", member(shopkeeper)}, {"seller", member(seller)}};
}

// A short description of a state, so table rows can name what they expect.
std::string describe(const SessionStatePtr& s) {
    // Landing kinds and sign-in problems appear as their enum numbers, so expected texts must be
    // built with the same cast and not with a literal number. A sign-out without a message ends
    // right after the colon.
    return std::visit(overloaded{
                          [](const SessionLoading&) { return std::string("loading"); },
                          [](const SessionSignedOut& o) { return "signedOut:" + o.message.value_or("").toStdString(); },
                          [](const SessionFinishing& f) { return "finishing:" + std::to_string(static_cast<int>(f.problem)); },
                          [](const SessionLanding& l) { return "landing:" + std::to_string(static_cast<int>(l.kind)); },
                          [](const SessionNeedsShop&) { return std::string("needsShop"); },
                          [](const SessionNeedsSeller&) { return std::string("needsSeller"); },
                          [](const SessionReady& r) { return "ready:" + r.identity.role.toStdString(); },
                          [](const SessionSalesperson&) { return std::string("salesperson"); },
                      },
                      s->value);
}

const std::string kUnavailable = "finishing:" + std::to_string(static_cast<int>(SignInProblem::unavailable));

// ------------------------------------------------------------------ start-up

class StartUp : public SessionFixture {};

// A stored identity is enough to open the shop: the state, the identity and the active shop id are
// in place with no server involved.
TEST_F(StartUp, StoredIdentityBecomesReadyWithoutAnyRequest) {
    saveIdentity(kCashier);
    start();
    EXPECT_EQ(describe(state()), "ready:CASHIER");
    EXPECT_EQ(c->read(deviceIdentityProvider).get(), kCashier);
    EXPECT_EQ(c->read(activeShopIdProvider).get(), QStringLiteral("shop-1"));
    // Gives background work a chance to run first; a request counted straight after start could
    // still be on its way.
    drainEvents(50);
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(c->read(shopRolePendingProvider).get());
}

// Shows which stored facts win at start-up, and when the server is asked for a flag that is still
// unknown.
TEST_F(StartUp, DecidesFromTheStoredSessionAndFlags) {
    struct Case {
        const char* name;
        bool identity;
        bool session;
        bool salespersonMode;
        bool shopProfileKnown;
        std::string expected;
        int meRequests;
    };
    // Salesperson mode needs a session: without one an owner falls back to the shop, and a device
    // with no identity is signed out. The profile request is made only in the row where the shop
    // flag was not stored, and even there the state does not wait for it.
    const Case cases[] = {
        {"nothing stored, mode set", false, false, true, true, "signedOut:", 0},
        {"salesperson, shop flag known", false, true, true, true, "salesperson", 0},
        {"salesperson, shop flag unknown", false, true, true, false, "salesperson", 1},
        {"owner in salesperson mode", true, true, true, true, "salesperson", 0},
        {"owner in salesperson mode without session", true, false, true, true, "ready:OWNER", 0},
    };
    me = FakeResponse::json(200, testJson("auth/me_seller_profile.json"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Rows must not inherit stored flags from each other, so each begins with an empty device.
        freshDevice();
        store->token = k.session ? std::optional<QString>("r1") : std::nullopt;
        if (k.identity) {
            saveIdentity(kOwner);
            runTask(ids().setHasSellerProfile(true));
        }
        if (k.salespersonMode) runTask(ids().setSalespersonMode(true));
        // Known means that a value is stored, even the value false. The row that skips this line
        // leaves the flag absent, which is what triggers the request.
        if (k.shopProfileKnown) runTask(ids().setHasShopProfile(false));
        // Requests from earlier rows stay in the server's record, so the checks use the
        // difference.
        const int before = count("GET", "/auth/me");
        start();
        EXPECT_EQ(describe(state()), k.expected);
        // Waiting proves that enough requests came, and the drain before the next check proves
        // that no extra one follows. With zero expected the wait ends at once and the drain does
        // the work.
        EXPECT_TRUE(waitUntil([&] { return count("GET", "/auth/me") - before >= k.meRequests; }));
        drainEvents(50);
        EXPECT_EQ(count("GET", "/auth/me") - before, k.meRequests);
        // Start-up also clears a salesperson mode that has neither a session nor an identity
        // behind it.
        if (!k.session && !k.identity) EXPECT_FALSE(runTask(ids().salespersonMode()));
        if (k.meRequests) {
            // The flags are written after the answer has arrived, so the request count alone
            // doesn't mean they are stored.
            EXPECT_TRUE(waitUntil([&] { return meta("has_shop_profile").has_value(); }));
            EXPECT_EQ(meta("has_shop_profile"), QStringLiteral("0"));
            EXPECT_EQ(meta("has_seller_profile"), QStringLiteral("1"));
        }
    }
}

// ------------------------------------------------------------------ finishing a sign-in

class FinishSignIn : public SessionFixture {
protected:
    // A refresh token without an identity is the position right after signing in: the server still
    // has to say who this is.
    FinishSignIn() { store->token = "r1"; }
};

TEST_F(FinishSignIn, EveryAnswerLeadsToItsState) {
    struct Case {
        const char* name;
        FakeResponse answer;
        std::optional<WelcomeRole> requested;
        std::string expected;
        bool identityStored;
    };
    // Answers that can't be read or used for now leave the sign-in unfinished, while a readable
    // answer that fits no device signs the person out with a message. A shop identity needs all
    // its parts: a missing device id, a missing counter code or the number 7 in place of a code is
    // refused. Without profiles in the answer, the requested role decides which screen follows.
    const Case cases[] = {
        {"server error", FakeResponse::json(503, Json::object()), {}, kUnavailable, false},
        {"rate limited", FakeResponse::json(429, Json::object()), {}, kUnavailable, false},
        {"refused", FakeResponse::json(400, Json::object()), {}, kUnavailable, false},
        {"not json", FakeResponse::text(200, "<html>"), {}, kUnavailable, false},
        {"a list", FakeResponse::json(200, Json::array()), {}, kUnavailable, false},
        {"ended session", FakeResponse::json(401, Json::object()), {}, "signedOut:Please sign in again.", false},
        {"cashier without counter code",
         FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "CASHIER"}, {"device_id", "dev-2"}}), {},
         "signedOut:This account cannot sign in on this device.", false},
        {"cashier", FakeResponse::json(200, testJson("auth/me_cashier.json")),
         {}, "ready:CASHIER", true},
        {"cashier with a number for its code",
         FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "CASHIER"}, {"device_id", "dev-2"}, {"counter_code", 7}}), {},
         "signedOut:This account cannot sign in on this device.", false},
        {"owner without device id", FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "OWNER"}, {"counter_code", "C1"}}), {},
         "signedOut:This account cannot sign in on this device.", false},
        {"owner", FakeResponse::json(200, testJson("auth/me_owner.json")),
         {}, "ready:OWNER", true},
        {"seller only, no request, active role seller",
         FakeResponse::json(200, testJson("auth/me_salesperson.json")), {}, "salesperson", false},
        {"no shop, probe says not a salesperson", FakeResponse::json(200, Json::object()), {}, "needsShop", false},
        {"requested seller, no profiles, no shop", FakeResponse::json(200, Json::object()), WelcomeRole::Seller,
         "landing:" + std::to_string(static_cast<int>(LandingKind::noSeller)), false},
        {"requested seller, no profiles, an owner's shop",
         FakeResponse::json(200, testJson("auth/me_owner.json")),
         WelcomeRole::Seller, "landing:" + std::to_string(static_cast<int>(LandingKind::shopOnly)), false},
        {"unreadable profiles are left out", FakeResponse::json(200, {{"profiles", {{"shopkeeper", 1}}}}), {}, "needsShop", false},
        {"both active, no active role", FakeResponse::json(200, {{"profiles", profiles("ACTIVE", "ACTIVE")}}), {},
         "signedOut:Please sign in again.", false},
        {"suspended shopkeeper asked", FakeResponse::json(200, {{"profiles", profiles("SUSPENDED", "none")}}), WelcomeRole::Shopkeeper,
         "landing:" + std::to_string(static_cast<int>(LandingKind::cannotSignIn)), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshDevice();
        store->token = "r1";
        me = k.answer;
        // Rows with a requested role go through code verification, since finishSignIn takes no
        // role of its own.
        if (k.requested) {
            // A verified code leaves the requested role behind.
            server.route("POST", "/auth/otp/verify", [](const FakeRequest&) { return tokenPair(); });
            runTask(ctl().verifyOtp("9876543210", "123456", nullptr, *k.requested));
        } else {
            runTask(ctl().finishSignIn());
        }
        EXPECT_EQ(describe(state()), k.expected);
        // An identity is stored only in the two rows that end ready; landings, sign-up and
        // refusals leave none behind.
        EXPECT_EQ(runTask(ids().read()).has_value(), k.identityStored);
    }
}

TEST_F(FinishSignIn, AnotherShopsPersonSignsOutAndLeavesTheDataAlone) {
    saveIdentity(kOwner);
    // Work of the stored shop that hasn't been sent. Removing it because somebody else signed in
    // would lose it.
    addOutboxEvent("e1", "PENDING");
    me = FakeResponse::json(200, {{"shop_id", "shop-9"}, {"role", "OWNER"}, {"device_id", "dev-9"}, {"counter_code", "C9"}});
    runTask(ctl().finishSignIn());
    EXPECT_EQ(describe(state()), "signedOut:" + signedOutMessage::otherShop.toStdString());
    // The new session is given up on the server and on the device, but the old shop's identity and
    // its waiting event stay untouched.
    EXPECT_EQ(count("POST", "/auth/logout"), 1);
    EXPECT_FALSE(store->token);
    EXPECT_EQ(runTask(ids().read()), kOwner);
    EXPECT_EQ(outboxCount(), 1);
}

TEST_F(FinishSignIn, VerifiedCodeRunsTheActionBeforeAskingWhoIsSignedIn) {
    server.route("POST", "/auth/otp/verify", [](const FakeRequest&) { return tokenPair(); });
    // Starting at -1 tells an action that never ran apart from one that ran before any profile
    // request, which sets 0.
    int meBeforeAction = -1;
    me = FakeResponse::json(200, testJson("auth/me_cashier.json"));
    const auto outcome = runTask(ctl().verifyOtp("9876543210", "123456", [&] { meBeforeAction = count("GET", "/auth/me"); },
                                                WelcomeRole::Shopkeeper));
    EXPECT_FALSE(outcome.problem);
    EXPECT_EQ(meBeforeAction, 0);
    EXPECT_EQ(describe(state()), "ready:CASHIER");
    // The first recorded request is the verification itself. The ten typed digits are sent with
    // +91 in front, and the role goes along in capitals.
    const auto& verify = server.requests().at(0);
    EXPECT_EQ(verify.json()["phone"], "+919876543210");
    EXPECT_EQ(verify.json()["requested_role"], "SHOPKEEPER");
}

// The shop in the answer already settles what a shopkeeper asked for, so the feed is not used to
// find out about a seller side.
TEST_F(FinishSignIn, RequestedShopkeeperWithAShopNeedsNoSalespersonProbe) {
    server.route("POST", "/auth/otp/verify", [](const FakeRequest&) { return tokenPair(); });
    me = FakeResponse::json(200, testJson("auth/me_owner.json"));
    runTask(ctl().verifyOtp("9876543210", "1", nullptr, WelcomeRole::Shopkeeper));
    EXPECT_EQ(describe(state()), "ready:OWNER");
    EXPECT_EQ(count("GET", "/salesperson/shops"), 0);
    // An owner arriving on this device leaves a mark that bill numbers must still be seeded from
    // the server's history.
    EXPECT_EQ(meta("bill_number_seed_pending"), QStringLiteral("1"));
}

// Without profiles in "/auth/me", one shop card asked of the feed tells whether the person
// is a salesperson; only a page that reads says yes.
TEST_F(FinishSignIn, TheSalespersonProbeReadsOneShopCardPage) {
    const Json page{{"shops", Json::array()}, {"nextCursor", nullptr}};
    struct Case {
        const char* name;
        FakeResponse feed;
        std::string expected;
    };
    const std::string finishing = "finishing:";
    // 403 and 404 are clear answers that there is no seller here and lead to a landing. The others
    // prove nothing, so the sign-in stays unfinished with a problem; a 200 with an empty object
    // counts as no proof either.
    const Case cases[] = {
        {"a page", FakeResponse::json(200, page), "salesperson"},
        {"an object that is no page", FakeResponse::json(200, Json::object()), kUnavailable},
        {"an empty answer", FakeResponse::text(200, ""), kUnavailable},
        {"not a salesperson", FakeResponse::json(403, Json::object()),
         "landing:" + std::to_string(static_cast<int>(LandingKind::noSeller))},
        {"no feed", FakeResponse::json(404, Json::object()),
         "landing:" + std::to_string(static_cast<int>(LandingKind::noSeller))},
        {"a conflict", FakeResponse::json(409, Json::object()), kUnavailable},
        {"rate limited", FakeResponse::json(429, Json::object()),
         finishing + std::to_string(static_cast<int>(SignInProblem::tooManyRequests))},
        {"offline", FakeResponse::dropped(), finishing + std::to_string(static_cast<int>(SignInProblem::offline))},
    };
    server.route("POST", "/auth/otp/verify", [](const FakeRequest&) { return tokenPair(); });
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshDevice();
        me = FakeResponse::json(200, Json::object());
        sellerFeed = k.feed;
        runTask(ctl().verifyOtp("9876543210", "123456", nullptr, WelcomeRole::Seller));
        EXPECT_EQ(describe(state()), k.expected);
        // Searches from the newest request backwards, because the probes of earlier rows are still
        // in the list.
        const auto probe = std::find_if(server.requests().rbegin(), server.requests().rend(),
                                        [](const FakeRequest& r) { return r.path == "/salesperson/shops"; });
        ASSERT_NE(probe, server.requests().rend());
        // One card is enough to learn whether the feed answers, so the probe asks for no more.
        EXPECT_EQ(probe->query, "limit=1");
    }
}

// ------------------------------------------------------------------ restart

TEST_F(FinishSignIn, RestartAfterAnySignInLandsInTheSameStateWithoutTheServer) {
    struct Case {
        const char* name;
        FakeResponse answer;
        std::string expected;
    };
    // One row for each way a sign-in can settle: a counter, an owner, and a salesperson without a
    // shop identity.
    const Case cases[] = {
        {"cashier", FakeResponse::json(200, testJson("auth/me_cashier.json")),
         "ready:CASHIER"},
        {"owner", FakeResponse::json(200, testJson("auth/me_owner.json")),
         "ready:OWNER"},
        {"salesperson", FakeResponse::json(200, testJson("auth/me_salesperson.json")), "salesperson"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshDevice();
        store->token = "r1";
        me = k.answer;
        // The device holds a token but no identity, so this first start has to ask the server and
        // store what it learns.
        start();
        ASSERT_EQ(describe(state()), k.expected);
        const auto identityBefore = c->read(deviceIdentityProvider).get();
        // Lets pending work run before the container goes away, so the restart finds what a
        // settled process left behind.
        drainEvents(50);
        dropContainer();  // the process ends
        me = FakeResponse::json(503, Json::object());  // the server would say nothing useful now
        c = makeContainer();
        const int before = requests();
        start();
        EXPECT_EQ(describe(state()), k.expected);
        EXPECT_EQ(c->read(deviceIdentityProvider).get(), identityBefore);
        // Counted as soon as start returns: the state must come from storage alone, whatever
        // background work may follow.
        EXPECT_EQ(requests() - before, 0);
    }
}

// ------------------------------------------------------------------ shop role

TEST_F(FinishSignIn, OwnerWithSellerSideConfirmsShopRoleAndRetriesEveryTwentySeconds) {
    // An owner who also has a seller side may hold a session in the other role, so the controller
    // asks the server to confirm the shop role while the shop is already open.
    saveIdentity(kOwner);
    runTask(ids().setHasSellerProfile(true));
    // Three failures of two kinds and then a success. A rate limit is retried on the same schedule
    // as a server error.
    std::vector<FakeResponse> answers{FakeResponse::json(503, Json::object()), FakeResponse::json(429, Json::object()),
                                      FakeResponse::json(503, Json::object()),
                                      FakeResponse::json(200, {{"active_role", "SHOPKEEPER"}, {"accessToken", "a9"}, {"expiresIn", 900}})};
    size_t next = 0;
    // The index stops at the last entry, so an unexpected fifth request would get the success
    // again and show up in the count below, not run past the end.
    server.route("POST", "/auth/switch-role", [&](const FakeRequest&) { return answers.at(std::min(next++, answers.size() - 1)); });
    start();
    EXPECT_EQ(describe(state()), "ready:OWNER");
    auto& pending = c->read(shopRolePendingProvider);
    EXPECT_TRUE(pending.get());
    for (int i = 1; i <= 3; ++i) {
        // Both conditions are needed. The request is counted when it arrives, but the retry timer
        // exists only after its answer was handled, and advancing the clock before that would fire
        // nothing.
        ASSERT_TRUE(waitUntil([&] { return count("POST", "/auth/switch-role") == i && timers.pendingCount() == 1; }));
        EXPECT_TRUE(pending.get());
        EXPECT_EQ(timers.nextDueIn(), SessionController::shopRoleRetry);
        timers.advance(SessionController::shopRoleRetry);
    }
    ASSERT_TRUE(waitUntil([&] { return !pending.get(); }));
    // The first attempt and the three retries make four.
    EXPECT_EQ(count("POST", "/auth/switch-role"), 4);
    EXPECT_EQ(server.requests().back().json(), (Json{{"role", "SHOPKEEPER"}, {"installId", meta("install_id")->toStdString()}}));
    // No timer may remain once the role is confirmed, or the request would be repeated without
    // need.
    EXPECT_EQ(timers.pendingCount(), 0);
}

TEST_F(FinishSignIn, SignOutEndsTheShopRoleRetries) {
    saveIdentity(kOwner);
    runTask(ids().setHasSellerProfile(true));
    server.route("POST", "/auth/switch-role", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
    start();
    // Waits until a retry is really scheduled; otherwise the sign-out would have nothing to cancel
    // and the test would prove little.
    ASSERT_TRUE(waitUntil([&] { return count("POST", "/auth/switch-role") == 1 && timers.pendingCount() == 1; }));
    EXPECT_EQ(runTask(ctl().signOut()), SignOutOutcome{});
    // Moves past the moment the retry was due. A timer that survived the sign-out would now send a
    // second request for a person who is gone.
    timers.advance(SessionController::shopRoleRetry);
    drainEvents(100);
    EXPECT_EQ(count("POST", "/auth/switch-role"), 1);
    EXPECT_FALSE(c->read(shopRolePendingProvider).get());
}

// ------------------------------------------------------------------ sign-out

class SignOut : public SessionFixture {
protected:
    // Token and identity are stored before start, so every test here begins as an owner in an open
    // shop.
    SignOut() {
        store->token = "r1";
        saveIdentity(kOwner);
        start();
    }
};

TEST_F(SignOut, RefusedWithTheCountsWhileWorkWaits) {
    struct Case {
        const char* name;
        std::function<void(SignOut&)> arrange;
        // Prepares the waiting work through the fixture's helpers, after the loop has cleared what
        // the row before left.
        SignOutOutcome expected;
    };
    // The three counts are events still to send, settings still to send and events the server
    // refused. An acknowledgement from the hub alone doesn't count as sent. In the last row the
    // discovery change was already refused, so one setting is waiting and not two.
    const Case cases[] = {
        {"a waiting event", [](SignOut& t) { t.addOutboxEvent("e1", "PENDING"); }, {1, 0, 0}},
        {"an event only the hub acknowledged", [](SignOut& t) { t.addOutboxEvent("e1", "ACKED", "LAN_HUB"); }, {1, 0, 0}},
        {"a refused event", [](SignOut& t) { t.addOutboxEvent("e1", "REJECTED"); }, {0, 0, 1}},
        {"payment settings unsent, discovery refused",
         [](SignOut& t) {
             t.putMeta("shop_upi_pending", "1");
             t.putMeta("shop_discovery_pending", "1");
             t.putMeta("shop_discovery_push_refused", "1");
         },
         {0, 1, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Clears events and shop settings between rows, or their counts would pile up; the
        // identity and the session stay.
        runTask(database().transaction([](db::Tx& tx) {
            tx.rawUpdate(QStringLiteral("DELETE FROM sync_outbox_queue"), {}, {QStringLiteral("sync_outbox_queue")});
            tx.rawUpdate(QStringLiteral("DELETE FROM local_meta WHERE key LIKE 'shop_%'"), {}, {QStringLiteral("local_meta")});
        }));
        k.arrange(*this);
        const int before = requests();
        EXPECT_EQ(runTask(ctl().signOut()), k.expected);
        // A refused sign-out is decided on the device: no request is made, and state, identity and
        // token are as before.
        EXPECT_EQ(requests(), before);
        EXPECT_EQ(describe(state()), "ready:OWNER");
        EXPECT_EQ(runTask(ids().read()), kOwner);
        EXPECT_TRUE(store->token);
    }
}

TEST_F(SignOut, WipesTheShopButKeepsInstallIdLanguageAndLastRole) {
    // Read before signing out, to compare with what is left after the wipe.
    const QString install = runTask(c->read(installIdRepositoryProvider).read());
    runTask(c->read(languageRepositoryProvider).save(AppLanguage::Kn));
    // An event acknowledged by the cloud is safely stored elsewhere, so unlike one known only to
    // the hub it doesn't hold the sign-out back.
    addOutboxEvent("e1", "ACKED", "CLOUD");
    EXPECT_EQ(runTask(ctl().signOut()), SignOutOutcome{});
    EXPECT_EQ(describe(state()), "signedOut:");
    EXPECT_EQ(count("POST", "/auth/logout"), 1);
    EXPECT_FALSE(store->token);
    EXPECT_FALSE(runTask(ids().read()));
    EXPECT_EQ(outboxCount(), 0);
    EXPECT_EQ(runTask(c->read(installIdRepositoryProvider).read()), install);
    EXPECT_EQ(runTask(c->read(languageRepositoryProvider).read()), AppLanguage::Kn);
    // The last role survives the wipe although the identity it belonged to does not.
    EXPECT_EQ(runTask(c->read(lastRoleRepositoryProvider).read()), WelcomeRole::Shopkeeper);
    // Clearing storage is not enough: the values held in memory must be emptied too, or screens
    // would go on showing the old shop.
    EXPECT_FALSE(c->read(deviceIdentityProvider).get());
    EXPECT_FALSE(c->read(activeShopIdProvider).get());
    EXPECT_EQ(c->read(roleAccessProvider).get(), RoleAccess{});
    EXPECT_EQ(hubShutdowns, 1);
    EXPECT_EQ(lanKeyClears, 1);
}

TEST_F(SignOut, SaleMadeWhileSigningOutKeepsTheDataAndAsksForANewSignIn) {
    // Writes a sale while the sign-out is running. The check at its start has found nothing
    // waiting by then, so a second look before the wipe is what has to catch this event.
    duringSignOut = [this]() -> QCoro::Task<void> {
        auto& db = database();
        co_await db.transaction([](db::Tx& tx) {
            tx.rawUpdate(QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                                        "created_at_ms) VALUES ('late', 'SALE_DELTA', '{}', 1, 1)"),
                         {}, {QStringLiteral("sync_outbox_queue")});
        });
    };
    EXPECT_EQ(runTask(ctl().signOut()), (SignOutOutcome{1, 0, 0}));
    // Ending in signedOut sets this apart from a refusal, which would have left the state at
    // ready:OWNER. The session is already gone, so the token is dropped while the shop's data
    // waits for the next sign-in.
    EXPECT_EQ(describe(state()), "signedOut:" + signedOutMessage::keepData.toStdString());
    EXPECT_EQ(outboxCount(), 1);
    EXPECT_EQ(runTask(ids().read()), kOwner);
    EXPECT_FALSE(store->token);
}

TEST_F(SignOut, SignOutOfAllDevicesKeepsASaleMadeMeanwhile) {
    server.route("POST", "/auth/sessions/revoke-all",
                 [](const FakeRequest&) { return FakeResponse::json(200, {{"revoked", 3}}); });
    // The sale lands while the server is asked.
    auto task = ctl().signOutAllDevices(false);
    // QCoro tasks begin running when they are called, so the sign-out has passed its first check
    // before this event is added, and runTask then carries it to its end.
    addOutboxEvent("late", "PENDING");
    const auto outcome = runTask(std::move(task));
    EXPECT_TRUE(std::holds_alternative<SignedOutKeepingData>(outcome));
    EXPECT_EQ(describe(state()), "signedOut:" + signedOutMessage::keepData.toStdString());
    EXPECT_EQ(outboxCount(), 1);
    // Revoking the sessions has already ended this one, so a separate logout request is not made.
    EXPECT_EQ(count("POST", "/auth/logout"), 0);
}

TEST_F(SignOut, SignOutOfAllDevicesStopsAtTheFirstProblemAndCountsRemovedCounters) {
    // Lists the owner's device and three counters. The three delete routes below then give one
    // success, one counter that is already gone and one failure.
    server.route("GET", "/devices", [](const FakeRequest&) {
        Json devices = Json::array();
        devices.push_back({{"id", "dev-1"}, {"counterCode", "C1"}, {"role", "OWNER"}, {"name", "Owner"}, {"active", true}});
        for (int i = 2; i <= 4; ++i)
            devices.push_back({{"id", "dev-" + std::to_string(i)}, {"counterCode", "C" + std::to_string(i)}, {"role", "CASHIER"},
                               {"name", "Counter"}, {"active", true}});
        return FakeResponse::json(200, {{"devices", devices}});
    });
    server.route("DELETE", "/devices/dev-2", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
    server.route("DELETE", "/devices/dev-3", [](const FakeRequest&) { return FakeResponse::json(404, Json::object()); });
    server.route("DELETE", "/devices/dev-4", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
    const auto outcome = runTask(ctl().signOutAllDevices(true));
    const auto* problem = std::get_if<SignOutAllProblem>(&outcome);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, AdminProblemKind::unavailable);
    // Only dev-2 was really removed. The 404 for dev-3 doesn't stop the run but isn't counted, and
    // the 503 for dev-4 ends it, so the count is 1.
    EXPECT_EQ(problem->removedCounters, 1);
    // Sessions are revoked only after the counters are gone. Stopping earlier keeps the owner
    // signed in and able to try again.
    EXPECT_EQ(count("POST", "/auth/sessions/revoke-all"), 0);
    EXPECT_EQ(count("DELETE", "/devices/dev-1"), 0);
    EXPECT_EQ(describe(state()), "ready:OWNER");
}

TEST_F(StartUp, SignOutOfAllDevicesOnACounterIsNotAllowed) {
    // The refusal depends on the stored role, so it comes at once and without asking the server.
    saveIdentity(kCashier);
    start();
    const auto outcome = runTask(ctl().signOutAllDevices(true));
    const auto* problem = std::get_if<SignOutAllProblem>(&outcome);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, AdminProblemKind::notAllowed);
    EXPECT_EQ(problem->removedCounters, 0);
    EXPECT_EQ(requests(), 0);
}

// ------------------------------------------------------------------ pairing

TEST_F(StartUp, PairingRefusesBadCodesAndOccupiedDevicesWithoutARequest) {
    // A code of the accepted length, so that the second attempt fails because of the stored
    // identity and not because of its form.
    const QString code(43, QLatin1Char('a'));
    EXPECT_EQ(runTask(ctl().pairDevice("not a code")).problem, PairProblem::invalidCode);
    saveIdentity(kOwner);
    EXPECT_EQ(runTask(ctl().pairDevice(code)).problem, PairProblem::deviceNotEmpty);
    EXPECT_EQ(requests(), 0);
}

TEST_F(StartUp, PairingMakesTheDeviceACounter) {
    start();
    server.route("POST", "/devices/pair", [](const FakeRequest&) {
        return FakeResponse::json(200, {{"accessToken", "a1"}, {"refreshToken", "r7"}, {"expiresIn", 900},
                                        {"device", {{"id", "dev-5"}, {"shopId", "shop-1"}, {"counterCode", "C5"}, {"role", "HELPER"}}}});
    });
    // A leftover mark from before. A paired counter doesn't take bill numbers from an owner's
    // history, so pairing has to remove it.
    putMeta("bill_number_seed_pending", "1");
    // Spaces around a typed or pasted code are ignored.
    const auto outcome = runTask(ctl().pairDevice("  " + QString(43, QLatin1Char('b')) + " "));
    EXPECT_FALSE(outcome.problem);
    const DeviceIdentity helper{"shop-1", "dev-5", "C5", "HELPER"};
    // The same identity must appear in the outcome, in the state and in storage, so that a restart
    // opens the same counter.
    EXPECT_EQ(outcome.identity, helper);
    EXPECT_EQ(describe(state()), "ready:HELPER");
    EXPECT_EQ(runTask(ids().read()), helper);
    EXPECT_FALSE(meta("bill_number_seed_pending"));
    EXPECT_EQ(store->token, QStringLiteral("r7"));
}

TEST_F(StartUp, PairingSendsTheTokenOfAPrefixedCodeAndRefusesAMangledPrefix) {
    start();
    // Five characters and 38 more make the 43 of a valid token; the dash and underscore show that
    // letters and digits are not the whole alphabet.
    const QString token = QStringLiteral("Ab9-_") + QString(38, QLatin1Char('z'));
    // A space after the prefix, a capital letter in it, the prefix given twice and a trailing
    // equals sign are each refused. The prefix is matched exactly and removed once, and what
    // remains must be a token by itself.
    for (const QString& bad : {QStringLiteral("zelvora-pair:1: ") + token, QStringLiteral("Zelvora-pair:1:") + token,
                               QStringLiteral("zelvora-pair:1:zelvora-pair:1:") + token, token + QStringLiteral("=")})
        EXPECT_EQ(runTask(ctl().pairDevice(bad)).problem, PairProblem::invalidCode);
    EXPECT_EQ(requests(), 0);

    Json sent;
    server.route("POST", "/devices/pair", [&](const FakeRequest& r) {
        sent = r.json();
        return FakeResponse::json(200, {{"accessToken", "a1"}, {"refreshToken", "r7"}, {"expiresIn", 900},
                                        {"device", {{"id", "dev-5"}, {"shopId", "shop-1"}, {"counterCode", "C5"}, {"role", "CASHIER"}}}});
    });
    // White space and line ends around the whole code are trimmed before the prefix is looked for.
    EXPECT_FALSE(runTask(ctl().pairDevice(QStringLiteral("\n zelvora-pair:1:") + token + QStringLiteral(" \r\n"))).problem);
    // The server gets the bare token as the single key of the body; the prefix stays on the
    // device.
    EXPECT_EQ(sent, (Json{{"token", token.toStdString()}}));
    EXPECT_EQ(describe(state()), "ready:CASHIER");
}

// ------------------------------------------------------------------ computer sign-in

TEST_F(FinishSignIn, PcSignInFinishMapsEachHeldBackStateToItsProblem) {
    struct Case {
        const char* name;
        FakeResponse answer;
        // When set, the device already belongs to shop-9, so the answer naming shop-1 is somebody
        // else's shop.
        bool storedOtherShop;
        std::optional<PcSignInProblem> expected;
        bool signsOut;
    };
    // Computer sign-in has no screens for landings or for creating a shop, so those become
    // cannotOpen. Sessions that can't be used here are ended on the server, whereas a server error
    // keeps the session and sends no logout, since a second try may work.
    const Case cases[] = {
        {"server error", FakeResponse::json(503, Json::object()), false, PcSignInProblem::unavailable, false},
        {"ended session", FakeResponse::json(401, Json::object()), false, PcSignInProblem::sessionEnded, true},
        {"another shop", FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "OWNER"}, {"device_id", "d"}, {"counter_code", "C"}}),
         true, PcSignInProblem::otherShopData, true},
        {"fits no device", FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "MANAGER"}}), false, PcSignInProblem::cannotOpen,
         true},
        {"would create a shop", FakeResponse::json(200, testJson("auth/me_no_profiles.json")), false, PcSignInProblem::cannotOpen,
         true},
        {"a landing", FakeResponse::json(200, testJson("auth/me_seller_profile.json")), false, PcSignInProblem::cannotOpen, true},
        {"a counter", FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", "CASHIER"}, {"device_id", "d"}, {"counter_code", "C"}}),
         false, std::nullopt, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshDevice();
        store->token = "r1";
        if (k.storedOtherShop) saveIdentity(DeviceIdentity{"shop-9", "dev-9", "C9", "OWNER"});
        start();  // no identity: asks the server once; with one, ready at once
        // Puts the controller back to rest after start asked the server with the bare token. With
        // a stored shop it is ready and there is no sign-in to give up.
        if (!k.storedOtherShop) runTask(ctl().abandonSignIn());
        // Set again so that finishing has a session to work with, whatever start and abandoning
        // did to the first one.
        store->token = "r1";
        // Taken just before the call: a held-back sign-in must report its problem without moving
        // the published state.
        const auto before = state();
        const int logouts = count("POST", "/auth/logout");
        me = k.answer;
        EXPECT_EQ(runTask(ctl().finishPcSignIn(WelcomeRole::Shopkeeper)), k.expected);
        if (k.expected) {
            EXPECT_EQ(state(), before);
        } else {
            EXPECT_EQ(describe(state()), "ready:CASHIER");
        }
        // The change is counted, because abandoning and earlier rows may have logged out as well.
        EXPECT_EQ(count("POST", "/auth/logout") - logouts, k.signsOut ? 1 : 0);
    }
}

// ------------------------------------------------------------------ bill numbers

TEST_F(FinishSignIn, OwnerOnAFreshDeviceSeedsBillNumbersFromTheServersHistory) {
    server.route("GET", "/bills", [](const FakeRequest& r) {
        // A query without "before" is the first page; the cursor p2 then leads to the second.
        if (!r.query.contains("before")) {
            Json items = Json::array();
            // Of this page only number 7 can be used. The others belong to another counter, hold
            // no number, exceed 64 bits, are no text or are no object; 9223372036854775807 fits
            // but leaves no room for the next number. None of them may stop the seeding.
            items.push_back({{"billNumber", "C1-7"}, {"counterCode", "C1"}});
            items.push_back({{"billNumber", "C12-100"}, {"counterCode", "C12"}});
            items.push_back({{"billNumber", "C1-x9"}, {"counterCode", "C1"}});
            items.push_back({{"billNumber", "C1-99999999999999999999"}, {"counterCode", "C1"}});
            items.push_back({{"billNumber", "C1-9223372036854775807"}, {"counterCode", "C1"}});
            items.push_back({{"billNumber", 55}, {"counterCode", "C1"}});
            items.push_back("junk");
            return FakeResponse::json(200, {{"items", items}, {"nextCursor", "p2"}});
        }
        Json items = Json::array();
        items.push_back({{"billNumber", "C1-12"}, {"counterCode", "C1"}});
        return FakeResponse::json(200, {{"items", items}, {"nextCursor", nullptr}});
    });
    me = FakeResponse::json(200, testJson("auth/me_owner.json"));
    start();
    ASSERT_TRUE(waitUntil([&] { return !meta("bill_number_seed_pending"); }));
    // The highest usable number is 12 from the second page, so the next bill is 13. Stopping after
    // the first page would give 8 and repeat numbers already used.
    EXPECT_EQ(meta("next_bill_number"), QStringLiteral("13"));
    EXPECT_EQ(count("GET", "/bills"), 2);
}

TEST_F(FinishSignIn, FailedSeedingKeepsTheMarkForTheNextStart) {
    int calls = 0;
    server.route("GET", "/bills", [&](const FakeRequest&) {
        ++calls;
        // The first page reads well and the second fails, so the highest number is not known for
        // certain.
        if (calls == 1) return FakeResponse::json(200, {{"items", {{{"billNumber", "C1-4"}, {"counterCode", "C1"}}}}, {"nextCursor", "p2"}});
        return FakeResponse::json(503, Json::object());
    });
    me = FakeResponse::json(200, testJson("auth/me_owner.json"));
    start();
    ASSERT_TRUE(waitUntil([&] { return calls == 2; }));
    drainEvents(50);
    EXPECT_EQ(meta("bill_number_seed_pending"), QStringLiteral("1"));
    // A next number of 5 from the first page alone could collide with a later bill, so nothing is
    // stored and the mark stays.
    EXPECT_FALSE(meta("next_bill_number"));
    // The next start seeds again.
    dropContainer();
    c = makeContainer();
    calls = 10;
    server.route("GET", "/bills", [&](const FakeRequest&) {
        // Here the nextCursor key is missing altogether, which ends the paging just as null does.
        return FakeResponse::json(200, {{"items", {{{"billNumber", "C1-4"}, {"counterCode", "C1"}}}}});
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return !meta("bill_number_seed_pending"); }));
    // The only bill is number 4, so the next one is 5.
    EXPECT_EQ(meta("next_bill_number"), QStringLiteral("5"));
}

// ------------------------------------------------------------------ landing and roles

TEST_F(FinishSignIn, ContinueAndSignUpMovesCheckTheStateFirst) {
    // No landing has been reached yet, so there is nothing to continue from.
    EXPECT_EQ(runTask(ctl().continueAs(WelcomeRole::Seller)).problem, ContinueProblem::notAllowed);
    me = FakeResponse::json(200, testJson("auth/me_seller_profile.json"));
    server.route("POST", "/auth/otp/verify", [](const FakeRequest&) { return tokenPair(); });
    // Asking for the shop side with just a seller profile leads to a landing that can offer the
    // seller side or a new shop.
    runTask(ctl().verifyOtp("9876543210", "1", nullptr, WelcomeRole::Shopkeeper));
    ASSERT_EQ(describe(state()), "landing:" + std::to_string(static_cast<int>(LandingKind::sellerOnly)));
    const int before = requests();
    // A landing for a seller without a shop can't continue as shopkeeper, and that is known
    // without asking the server.
    EXPECT_EQ(runTask(ctl().continueAs(WelcomeRole::Shopkeeper)).problem, ContinueProblem::notAllowed);
    EXPECT_EQ(requests(), before);

    // The server switches to another role than asked: refused, state unchanged.
    server.route("POST", "/auth/switch-role", [](const FakeRequest&) {
        return FakeResponse::json(200, {{"active_role", "SHOPKEEPER"}, {"accessToken", "x"}, {"expiresIn", 5}});
    });
    // Kept for two comparisons: after the refused switch and again after leaving shop sign-up.
    const auto landing = state();
    EXPECT_EQ(runTask(ctl().continueAs(WelcomeRole::Seller)).problem, ContinueProblem::notAllowed);
    EXPECT_EQ(state(), landing);

    ctl().startShopSignup();
    EXPECT_EQ(describe(state()), "needsShop");
    // Leaving is possible because the sign-up was opened from a landing, which the controller
    // keeps to return to.
    EXPECT_TRUE(ctl().canLeaveShopSignup());
    ctl().leaveShopSignup();
    EXPECT_EQ(state(), landing);
}

TEST_F(StartUp, LeavingSellerSignUpFromTheShopReturnsToTheSameReadyState) {
    saveIdentity(kOwner);
    start();
    // Compared with the state after the detour, so the return must bring back this state and not a
    // newly decided one.
    const auto ready = state();
    ctl().startSellerSignupFromShop();
    EXPECT_EQ(describe(state()), "needsSeller");
    ctl().leaveSellerSignup();
    EXPECT_EQ(state(), ready);
}

TEST_F(StartUp, PublishingTheSameStateTellsNobody) {
    saveIdentity(kCashier);
    start();
    int changes = 0;
    auto sub = ctl().states().subscribe([&](const SessionStatePtr&) { ++changes; });
    // Setting an equal state again must not notify, or listeners would redo their work for
    // nothing.
    ctl().states().set(state());
    ctl().leaveShopSignup();  // not in the create-shop screens: nothing happens
    EXPECT_EQ(changes, 0);
}

TEST_F(StartUp, SwitchingRolesOnACounterIsNotAllowed) {
    saveIdentity(kCashier);
    // A counter has no role to switch to, and both directions are refused from the stored identity
    // without a request.
    start();
    EXPECT_EQ(runTask(ctl().switchToSeller()).problem, ContinueProblem::notAllowed);
    EXPECT_EQ(runTask(ctl().switchToShopkeeper()).problem, ContinueProblem::notAllowed);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FinishSignIn, OwnerSwitchesToSellerAndBackWithoutLosingTheShop) {
    saveIdentity(kOwner);
    runTask(ids().setHasSellerProfile(true));
    server.route("POST", "/auth/switch-role", [](const FakeRequest& r) {
        // Echoes the role that was asked for, so the confirmation at start and the switch to
        // seller both succeed.
        return FakeResponse::json(200, {{"active_role", r.json()["role"]}, {"accessToken", "a5"}, {"expiresIn", 900}});
    });
    start();
    // Waits until the confirmation begun by start is finished, so it can't mix with the switch
    // that follows.
    ASSERT_TRUE(waitUntil([&] { return !c->read(shopRolePendingProvider).get(); }));
    EXPECT_EQ(runTask(ctl().switchToSeller()), ContinueOutcome{});
    EXPECT_EQ(describe(state()), "salesperson");
    // The identity disappears from memory while the owner acts as a seller, but it stays in
    // storage; that is how the way back can open the shop without asking the server.
    EXPECT_FALSE(c->read(deviceIdentityProvider).get());
    EXPECT_TRUE(runTask(ids().salespersonMode()));
    // Shows that the return to the shop is published before the server has confirmed the role.
    const int before = count("POST", "/auth/switch-role");
    EXPECT_EQ(runTask(ctl().switchToShopkeeper()), ContinueOutcome{});
    EXPECT_EQ(describe(state()), "ready:OWNER");
    EXPECT_EQ(count("POST", "/auth/switch-role"), before);  // the confirmation runs behind
    EXPECT_FALSE(runTask(ids().salespersonMode()));
}

TEST_F(FinishSignIn, SalespersonOnlySignOutClearsTheSellerFlag) {
    me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
    start();
    ASSERT_EQ(describe(state()), "salesperson");
    // No value means no problem. Unlike the shop sign-out there are no waiting events to count for
    // a person without a shop.
    EXPECT_EQ(runTask(ctl().signOutSalesperson()), std::nullopt);
    EXPECT_EQ(describe(state()), "signedOut:");
    // A seller flag left behind would make the next person on this device look like a seller.
    EXPECT_FALSE(meta("has_seller_profile"));
    EXPECT_EQ(c->read(roleAccessProvider).get(), RoleAccess{});
    EXPECT_FALSE(store->token);
}

// ------------------------------------------------------------------ sign-up

TEST_F(FinishSignIn, CreateShopChecksTheFormAndStoresTheNewOwner) {
    me = FakeResponse::json(200, testJson("auth/me_no_profiles.json"));
    start();
    ASSERT_EQ(describe(state()), "needsShop");
    // A blank name, a payment address that is not one, and a location that can't be read as
    // coordinates. All three are caught before anything is sent.
    for (const NewShopForm& bad : {NewShopForm{"   "}, NewShopForm{"Shop", "not a upi"}, NewShopForm{"Shop", "", "north"}}) {
        EXPECT_EQ(runTask(ctl().createShop(bad)).problem, CreateShopProblem::invalid);
    }
    EXPECT_EQ(count("POST", "/shops"), 0);

    Json sent;
    server.route("POST", "/shops", [&](const FakeRequest& r) {
        sent = r.json();
        return FakeResponse::json(200, testJson("shops/created_owner.json"));
    });
    // Text is trimmed and inner runs of spaces shrink to one, so "  Ravi   Stores " becomes "Ravi
    // Stores". An area of spaces alone counts as not given.
    NewShopForm form{"  Ravi   Stores ", "", "", true, "   ", " MG  Road "};
    EXPECT_EQ(runTask(ctl().createShop(form)), CreateShopOutcome{});
    EXPECT_EQ(describe(state()), "ready:OWNER");
    EXPECT_EQ(sent["shopName"], "Ravi Stores");
    // Without a typed location its source is left out too, since a source alone would describe
    // nothing.
    EXPECT_FALSE(sent.contains("location"));
    EXPECT_FALSE(sent.contains("locationSource"));
    EXPECT_FALSE(sent.contains("area"));
    EXPECT_EQ(sent["address"], "MG Road");
    EXPECT_EQ(runTask(ids().read()), (DeviceIdentity{"shop-7", "dev-1", "C1", "OWNER"}));
    // A shop just created has no bills on the server, so there is no history to seed from.
    EXPECT_FALSE(meta("bill_number_seed_pending"));
}

TEST_F(FinishSignIn, CreatedShopKeepsTheServersDiscoveryChoiceAndTheTypedLocation) {
    me = FakeResponse::json(200, {{"profiles", profiles("none", "none")}});
    start();
    // Leftovers of an earlier shop on this device: the new shop starts clean.
    putMeta("shop_discovery_pending", "1");
    putMeta("shop_discovery_push_refused", "1");
    putMeta("shop_location_unknown", "1");
    Json sent;
    server.route("POST", "/shops", [&](const FakeRequest& r) {
        sent = r.json();
        // The server answers false although the form asks to be found, which makes the two sources
        // distinguishable below.
        return FakeResponse::json(200, {{"shop", {{"id", "shop-7"}, {"deviceId", "dev-1"}, {"counterCode", "C1"}, {"role", "OWNER"},
                                                  {"discoverableByCustomers", false}}},
                                        {"accessToken", "a2"},
                                        {"expiresIn", 900}});
    });
    // Degree signs, compass letters and outer spaces are accepted. The server gets the plain
    // numbers, and the device stores them with six decimals.
    NewShopForm form{"Ravi Stores", "", u" 12.9716\u00B0 N, 77.5946\u00B0 E "_qs, true};
    EXPECT_EQ(runTask(ctl().createShop(form)), CreateShopOutcome{});
    EXPECT_EQ(sent["location"], (Json{{"lat", 12.9716}, {"lng", 77.5946}}));
    EXPECT_EQ(sent["locationSource"], "TYPED");
    EXPECT_EQ(meta("shop_discoverable"), QStringLiteral("0"));  // the server's answer, not the form's
    EXPECT_EQ(meta("shop_location"), QStringLiteral("12.971600, 77.594600"));
    EXPECT_FALSE(meta("shop_discovery_pending"));
    EXPECT_FALSE(meta("shop_discovery_push_refused"));
    EXPECT_FALSE(meta("shop_location_unknown"));
    // The choice was just made in the form, so the notice about it counts as seen.
    EXPECT_EQ(meta("shop_discovery_notice_seen"), QStringLiteral("1"));
}

TEST_F(StartUp, DiscoveryAdoptionWithoutALocationDeletesItAndRefusesACounter) {
    auto& ports = c->read(sessionPortsProvider);
    putMeta("shop_location", "12.971600, 77.594600");
    // Having no location is an answer too: the stored one must be deleted, or the device would go
    // on showing a place the shop no longer has.
    runTask(ports.adoptDiscoverySettings(kOwner, true, std::nullopt));
    EXPECT_EQ(meta("shop_discoverable"), QStringLiteral("1"));
    EXPECT_FALSE(meta("shop_location"));
    EXPECT_EQ(meta("shop_discovery_notice_seen"), QStringLiteral("1"));

    putMeta("shop_discovery_pending", "1");
    try {
        // Both values differ from what is stored, so a partial write would be visible in the
        // checks after the catch.
        runTask(ports.adoptDiscoverySettings(kCashier, false, shopLocationFromStored("12.000000, 77.000000")));
        ADD_FAILURE() << "a counter adopted the shop's discovery settings";
    } catch (const SettingsRefused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Only the owner can change who finds the shop"));
    }
    // The refusal comes before any write: the choice, the missing location and the pending mark
    // are as they were.
    EXPECT_EQ(meta("shop_discoverable"), QStringLiteral("1"));
    EXPECT_FALSE(meta("shop_location"));
    EXPECT_EQ(meta("shop_discovery_pending"), QStringLiteral("1"));
}

TEST_F(FinishSignIn, UnreadableCreatedShopStoresNothing) {
    me = FakeResponse::json(200, testJson("auth/me_no_profiles.json"));
    start();
    server.route("POST", "/shops", [&](const FakeRequest&) {
        // Everything here reads well except the role: whoever creates a shop must be its owner, so
        // CASHIER makes the whole answer unusable. Taking it anyway would leave the device as a
        // counter of a shop without an owner's device.
        return FakeResponse::json(200, {{"shop", {{"id", "shop-7"}, {"deviceId", "dev-1"}, {"counterCode", "C1"}, {"role", "CASHIER"},
                                                  {"discoverableByCustomers", true}}},
                                        {"accessToken", "a2"},
                                        {"expiresIn", 900}});
    });
    EXPECT_EQ(runTask(ctl().createShop(NewShopForm{"Shop"})).problem, CreateShopProblem::unavailable);
    EXPECT_FALSE(runTask(ids().read()));
    // The person stays on the create-shop screen and can try again.
    EXPECT_EQ(describe(state()), "needsShop");
}

TEST_F(FinishSignIn, CreateSellerRefusesAWrongRoleAnswer) {
    me = FakeResponse::json(200, testJson("auth/me_no_profiles.json"));
    start();
    server.route("POST", "/sellers", [](const FakeRequest&) {
        // The tokens are valid in form but belong to the shopkeeper role, so the answer can't be
        // taken as a finished seller sign-up.
        return FakeResponse::json(200, {{"accessToken", "s1"}, {"expiresIn", 900}, {"active_role", "SHOPKEEPER"}});
    });
    NewSellerForm form{"Asha", "  ", "file-1", SellerPoint{12.97, 77.59}, 5, {"GROCERY"}};
    // A name of 81 characters is too long, and the next form has no category. Each is otherwise
    // filled in, so the one fault decides.
    EXPECT_EQ(runTask(ctl().createSeller(NewSellerForm{QString(81, QLatin1Char('a')), "", "f", {}, 5, {"G"}})).problem,
              CreateShopProblem::invalid);
    EXPECT_EQ(runTask(ctl().createSeller(NewSellerForm{"Asha", "", "f", {}, 5, {}})).problem,
              CreateShopProblem::invalid);
    EXPECT_EQ(count("POST", "/sellers"), 0);
    EXPECT_EQ(runTask(ctl().createSeller(form)).problem, CreateShopProblem::unavailable);
    // A company of spaces alone is left out of the request and not sent as empty text.
    EXPECT_FALSE(server.requests().back().json().contains("company"));
    EXPECT_EQ(describe(state()), "needsShop");
}

}  // namespace
}  // namespace tavelko
