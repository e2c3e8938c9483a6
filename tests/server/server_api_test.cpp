/*
 * Drives the server through its HTTP routes and checks both what it answers and what it leaves
 * behind in its store. The suite names are aliases of one fixture, which supplies the running
 * server, the clock that the tests move by hand, and helpers that send requests and set up shops,
 * counters and products. A typical test signs a person in or opens a shop, takes the token out of
 * that answer, and feeds it to the next call, so the steps within a test depend on their order.
 * Refusals are checked by status or error code, and often also by comparing stock figures or a
 * snapshot of the store from before and after. Expiry is tested by advancing the clock, with no
 * real waiting.
 */
#include "server/server_fixture.h"

#include "data/lan/lan_key_service.h"
#include "data/lan/lan_wire.h"

#include <QDir>

#include <functional>

namespace tavelko::test {
namespace {

// Two different people. Tests that check one account against another need both numbers, and both
// must pass the format rule that the code request applies.
const QString kOwnerPhone = QStringLiteral("+919812345670");
const QString kOtherPhone = QStringLiteral("+919812345671");

using Sign = ServerFixture;

// Walks the first contact of an unknown phone: sign-in returns a token pair, and /auth/me then
// describes an account with neither side set up.
TEST_F(Sign, CodeSignInGivesTokensAndANewPersonLandsWithoutAShop) {
    const Answer in = signIn(kOwnerPhone, QStringLiteral("install-1"));
    ASSERT_EQ(in.status, 200) << in.body.dump();
    EXPECT_FALSE(in.text("accessToken").empty());
    EXPECT_FALSE(in.text("refreshToken").empty());
    // Given in seconds, while the test clock moves in milliseconds. The token expiry test depends
    // on this value when it advances 901 * 1000.
    EXPECT_EQ(in.body["expiresIn"], 900);
    EXPECT_EQ(in.body["isNewUser"], true);
    const Answer me = get(QStringLiteral("/auth/me"), str(in, "accessToken"));
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.body["active_role"], "SHOPKEEPER");
    EXPECT_EQ(me.body["profiles"]["shopkeeper"]["exists"], false);
    EXPECT_EQ(me.body["profiles"]["seller"]["exists"], false);
    // Having no shop is told by leaving the key out, not by a null, so a client has to test for
    // its presence.
    EXPECT_FALSE(me.body.contains("shop_id"));
    // The code is written only to the data folder, and a second sign-in is no new person.
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("last-code.txt"))));
    EXPECT_EQ(signIn(kOwnerPhone, QStringLiteral("install-1")).body["isNewUser"], false);
}

// Collects each kind of secret that the server hands out and searches the stored data for it in
// plain form. A new kind of token or secret belongs in the list here as well.
TEST_F(Sign, SecretsAreKeptOnlyAsTheirHashes) {
    ASSERT_EQ(post(QStringLiteral("/auth/otp/request"), Json{{"phone", kOwnerPhone.toStdString()}}).status, 200);
    const std::string code = lastCode().toStdString();
    // Taken while the code is still waiting to be used. A snapshot after the verify call could
    // lack the code simply because it was spent, and the last check would then prove nothing.
    const std::string waiting = snapshot();
    const Answer in = post(QStringLiteral("/auth/otp/verify"), Json{{"phone", kOwnerPhone.toStdString()}, {"code", code}});
    ASSERT_EQ(in.status, 200);
    const Answer made = post(QStringLiteral("/shops"),
                             Json{{"shopName", "Hash Store"}, {"installId", "install-1"}, {"discoverableByCustomers", false}},
                             str(in, "accessToken"));
    // Creating the shop answers with an access token of its own, and that one is used here because
    // a pairing offer is made by the owner of a shop.
    const Answer offer = post(QStringLiteral("/devices/pairing-tokens"), Json{{"role", "CASHIER"}}, str(made, "accessToken"));
    const Answer pc = post(QStringLiteral("/auth/pc-sign-in"), Json{{"installId", "install-pc"}, {"remember", "DEVICE"}});
    const std::string all = snapshot();
    // The QR payload carries text in front of the pairing code, so the first 15 characters are cut
    // off. Searching for the whole payload would miss a code that was stored alone.
    for (const std::string& secret : {in.text("accessToken"), in.text("refreshToken"), made.text("accessToken"),
                                      offer.text("qrPayload").substr(15), pc.text("pollSecret")}) {
        // Guards the search below: a very short value could turn up in the snapshot by chance, and
        // a long one makes a match mean what it says.
        ASSERT_GE(secret.size(), 43u);
        EXPECT_EQ(all.find(secret), std::string::npos);
    }
    // A code has six digits and could appear inside a timestamp or a phone number by accident. It
    // is therefore searched for as a complete field value, between the equals sign and the
    // semicolon.
    EXPECT_EQ(waiting.find("=" + code + ";"), std::string::npos) << "the waiting code is kept hashed";
}

// Runs through the life of a code in one sequence: refused numbers, the wait between two requests,
// the limit on wrong tries, and expiry. Each stage starts from the state the one before it left.
TEST_F(Sign, CodesAreRefusedForBadNumbersWrongTriesAndExpiry) {
    // Each number breaks one rule: no country prefix, nine digits after the prefix, a first digit
    // of 5, and eleven digits after the prefix.
    for (const char* phone : {"9812345670", "+91981234567", "+915812345670", "+9198123456700"}) {
        EXPECT_EQ(post(QStringLiteral("/auth/otp/request"), Json{{"phone", phone}}).status, 422) << phone;
    }
    ASSERT_EQ(post(QStringLiteral("/auth/otp/request"), Json{{"phone", kOwnerPhone.toStdString()}}).status, 200);
    const QString code = lastCode();
    // Asking again at once must wait.
    const Answer again = post(QStringLiteral("/auth/otp/request"), Json{{"phone", kOwnerPhone.toStdString()}});
    EXPECT_EQ(again.status, 429);

    // The real code is random to this test and could be the very guess that is meant to be wrong.
    // If it is 000000, the guess becomes 111111, so the two can't coincide.
    const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    const auto verify = [&](const QString& c) {
        return post(QStringLiteral("/auth/otp/verify"),
                    Json{{"phone", kOwnerPhone.toStdString()}, {"code", c.toStdString()}, {"requested_role", "SHOPKEEPER"}});
    };
    // Tries one to four are answered as wrong and leave the code usable. The loop has to stop at
    // four, since the next try is the one that ends it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(verify(wrong).code(), "WRONG_CODE");
    EXPECT_EQ(verify(wrong).status, 400);  // the fifth wrong try burns the code
    EXPECT_EQ(verify(code).status, 400) << "a burnt code no longer signs in";

    // A minute is enough for the same phone to ask again, and the burnt code doesn't stand in the
    // way of a new one.
    clock.advance(60000);
    ASSERT_EQ(post(QStringLiteral("/auth/otp/request"), Json{{"phone", kOwnerPhone.toStdString()}}).status, 200);
    const QString fresh = lastCode();
    // One millisecond past five minutes, 300001 in all. The right code is sent, so the answer
    // shows that age is reported under its own error code and not as a wrong code.
    clock.advance(5 * 60 * 1000 + 1);
    EXPECT_EQ(verify(fresh).code(), "CODE_EXPIRED");
}

// Covers the ways a token stops working: it is missing, made up, of the wrong kind, replaced, run
// out, or ended by logout. All of them answer 401.
TEST_F(Sign, BadOrEndedTokensAreUnauthorized) {
    const Answer in = signIn(kOwnerPhone, QStringLiteral("install-1"));
    const QString access = str(in, "accessToken");
    const QString refresh = str(in, "refreshToken");
    EXPECT_EQ(get(QStringLiteral("/auth/me")).status, 401);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), QStringLiteral("not-a-token")).status, 401);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), refresh).status, 401) << "a refresh token is no access token";

    // Refreshing rotates the refresh token; once the new pair is in use the old one is refused.
    const Answer renewed = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", refresh.toStdString()}});
    ASSERT_EQ(renewed.status, 200);
    EXPECT_NE(renewed.text("refreshToken"), refresh.toStdString());
    // This call is more than a check: it counts as using the new pair. Without it the old refresh
    // token would still be in its grace time and the next refresh would answer 200.
    ASSERT_EQ(get(QStringLiteral("/auth/me"), str(renewed, "accessToken")).status, 200);
    EXPECT_EQ(post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", refresh.toStdString()}}).status, 401);

    // 901 seconds is one more than the 900 promised at sign-in. Rotation gave the second access
    // token no longer life, so both are refused.
    clock.advance(901 * 1000);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), access).status, 401) << "the access token ran out";
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(renewed, "accessToken")).status, 401);

    // The refresh token outlives the access token that came with it, which is what lets a device
    // carry on after the quarter of an hour.
    const QString refresh2 = str(renewed, "refreshToken");
    const Answer again = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", refresh2.toStdString()}});
    ASSERT_EQ(again.status, 200);
    // Logout names its session by the refresh token in the body and needs no access token. The
    // access token checked next was issued a moment ago, so its refusal comes from the ended
    // session and not from age.
    EXPECT_EQ(post(QStringLiteral("/auth/logout"), Json{{"refreshToken", again.text("refreshToken")}}).status, 200);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(again, "accessToken")).status, 401) << "logout ends the session";
    EXPECT_EQ(post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", again.text("refreshToken")}}).status, 401);
}

// Plays a device whose refresh answers get lost. Until a successor is used, the held token may be
// exchanged again, and each exchange ends the pair handed out before it: lost gives way to again,
// and again to third.
TEST_F(Sign, ARefreshTokenJustReplacedRefreshesAgainWhileNothingItWasReplacedWithWasUsed) {
    const Answer in = signIn(kOwnerPhone, QStringLiteral("install-1"));
    const std::string held = in.text("refreshToken");
    const auto renew = [&](const std::string& token) {
        return post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", token}});
    };

    // The answer of this refresh never reaches the device, which still holds the old token.
    const Answer lost = renew(held);
    ASSERT_EQ(lost.status, 200);
    // Still well inside the five minutes of grace, and nothing from the lost answer has been used.
    clock.advance(60000);
    const Answer again = renew(held);
    ASSERT_EQ(again.status, 200) << again.body.dump();
    EXPECT_NE(again.text("refreshToken"), lost.text("refreshToken"));
    // A refused attempt with an ended token must not count as use of the new pair. If it did, the
    // held token would already be closed when it is tried again further down.
    EXPECT_EQ(renew(lost.text("refreshToken")).status, 401) << "the unused successor ends";
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(lost, "accessToken")).status, 401)
        << "and the access token given with it";

    // That answer is lost too: the old token still works until its grace runs out.
    clock.advance(5 * 60000 - 60001);
    // The clock now stands 60000 + 239999 = 299999 ms after the first refresh, the last
    // millisecond inside five minutes. The exchange in between did not shut the grace early.
    const Answer third = renew(held);
    ASSERT_EQ(third.status, 200);
    EXPECT_EQ(renew(again.text("refreshToken")).status, 401);
    // Using the access token is enough to confirm the newest pair, just as refreshing with its
    // refresh token would be. From here on the held token is refused although its grace time has
    // not run out.
    const Answer me = get(QStringLiteral("/auth/me"), str(third, "accessToken"));
    EXPECT_EQ(me.status, 200);
    EXPECT_EQ(renew(held).status, 401) << "the newest pair is in use";
    // The refused reuse of the held token leaves the session standing, so the device with the
    // newest pair can go on.
    const Answer next = renew(third.text("refreshToken"));
    EXPECT_EQ(next.status, 200);

    // Live, replaced and ended tokens are all searched for, since rotation writes to the store
    // several times and each write must keep to hashes.
    const std::string all = snapshot();
    for (const Answer& a : {lost, again, third, next}) {
        EXPECT_EQ(all.find(a.text("refreshToken")), std::string::npos);
        EXPECT_EQ(all.find(a.text("accessToken")), std::string::npos);
    }
    EXPECT_EQ(all.find(held), std::string::npos);
}

// Takes the events that close the grace one by one, then signs out with a token that was already
// replaced.
TEST_F(Sign, AReplacedRefreshTokenIsRefusedOnceItsSuccessorWasUsedOrItsGraceIsOver) {
    const auto renew = [&](const std::string& token) {
        return post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", token}}).status;
    };
    // Each case says what happens to the successor before the old token is tried. A false
    // successorWorks skips the last check for that case; it doesn't claim that the successor is
    // refused.
    const struct {
        const char* name;
        std::function<void(const Answer& successor)> then;
        bool successorWorks;
    } cases[] = {
        {"the successor refreshed", [&](const Answer& s) { EXPECT_EQ(renew(s.text("refreshToken")), 200); }, false},
        {"the successor's access token used",
         [&](const Answer& s) { EXPECT_EQ(get(QStringLiteral("/auth/me"), str(s, "accessToken")).status, 200); }, true},
        {"five minutes passed", [&](const Answer&) { clock.advance(5 * 60000); }, true},
    };
    // Numbers the install ids, install-1 to install-3, so that each case signs in as its own
    // computer and doesn't lean on the session of the case before.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer in = signIn(kOwnerPhone, QStringLiteral("install-") + QString::number(++n));
        const std::string replaced = in.text("refreshToken");
        const Answer successor = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", replaced}});
        ASSERT_EQ(successor.status, 200);
        c.then(successor);
        // In the last case the clock moved by exactly 300000 ms, and that already is too late. The
        // test above still succeeds at 299999, so the grace ends when five minutes are reached.
        EXPECT_EQ(renew(replaced), 401);
        // Trying the old token again must not take down the successor that replaced it, not even
        // after the grace has passed.
        if (c.successorWorks) EXPECT_EQ(renew(successor.text("refreshToken")), 200);
    }

    // A device whose refresh answer was lost signs out with the token it still holds, and
    // the successor it never had ends with the session.
    const Answer in = signIn(kOwnerPhone, QStringLiteral("install-out"));
    const Answer successor = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", in.text("refreshToken")}});
    // The token sent here has been replaced, yet logout still finds the session through it. The
    // checks that follow cover every token of that session, including the pair the device never
    // received.
    EXPECT_EQ(post(QStringLiteral("/auth/logout"), Json{{"refreshToken", in.text("refreshToken")}}).status, 200);
    EXPECT_EQ(renew(successor.text("refreshToken")), 401);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(successor, "accessToken")).status, 401);
    EXPECT_EQ(renew(in.text("refreshToken")), 401);
}

// One person on two computers has two sessions. The test ends one from the other, then tries a
// stranger's, then ends what is left.
TEST_F(Sign, SessionsAreListedAndEndedOneOrAll) {
    const Answer a = signIn(kOwnerPhone, QStringLiteral("install-a"));
    const Answer b = signIn(kOwnerPhone, QStringLiteral("install-b"));
    const Answer list = get(QStringLiteral("/auth/sessions"), str(a, "accessToken"));
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.body["sessions"].size(), 2u);
    // Exactly one session may be marked as the caller's own. The one without the mark supplies the
    // id to be ended, so a wrong mark would make the test cut off its own token.
    int mine = 0;
    QString other;
    for (const Json& s : list.body["sessions"]) {
        EXPECT_TRUE(s["createdAt"].is_string());
        EXPECT_EQ(s["deviceLabel"], "Windows PC");
        if (s["isThisDevice"] == true) ++mine;
        else other = QString::fromStdString(s["id"]);
    }
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(del(QStringLiteral("/auth/sessions/") + other, str(a, "accessToken")).status, 200);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(b, "accessToken")).status, 401);
    // An ended session answers like an id that never existed, so ending it twice is told apart
    // from ending it once.
    EXPECT_EQ(del(QStringLiteral("/auth/sessions/") + other, str(a, "accessToken")).status, 404);

    // Another person's session is not found, and revoke-all ends the caller's own sessions.
    const Answer stranger = signIn(kOtherPhone, QStringLiteral("install-c"));
    const Answer theirs = get(QStringLiteral("/auth/sessions"), str(stranger, "accessToken"));
    const QString theirId = QString::fromStdString(theirs.body["sessions"][0]["id"]);
    // The answer is 404 and not 403, the same as for an ended session, so the caller doesn't learn
    // that the id belongs to someone.
    EXPECT_EQ(del(QStringLiteral("/auth/sessions/") + theirId, str(a, "accessToken")).status, 404);
    const Answer all = call(QStringLiteral("POST"), QStringLiteral("/auth/sessions/revoke-all"), std::nullopt, str(a, "accessToken"));
    ASSERT_EQ(all.status, 200);
    // The session of install-b ended earlier and the stranger's is not the caller's, so one is
    // left to count: the caller's own. It is not spared, as the next check shows.
    EXPECT_EQ(all.body["revoked"], 1);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(a, "accessToken")).status, 401);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(stranger, "accessToken")).status, 200);
}

using Shops = ServerFixture;

// Follows a new shop from its creation to what /auth/me and the pull say of it, then signs the
// owner in on known and unknown computers.
TEST_F(Shops, CreatingAShopMakesTheOwnerCounterAndMeNamesIt) {
    const ShopOwner o = openShop(kOwnerPhone, QStringLiteral("  Lakshmi   Stores "));
    // The owner's computer becomes the first counter of the shop. Codes count upwards from there,
    // so tests that pair a device right after opening a shop expect C2.
    EXPECT_EQ(o.counterCode, QStringLiteral("C1"));
    const Answer me = get(QStringLiteral("/auth/me"), o.token);
    EXPECT_EQ(me.body["shop_id"], o.shopId.toStdString());
    EXPECT_EQ(me.body["role"], "OWNER");
    EXPECT_EQ(me.body["device_id"], o.deviceId.toStdString());
    EXPECT_EQ(me.body["counter_code"], "C1");
    EXPECT_EQ(me.body["profiles"]["shopkeeper"]["status"], "ACTIVE");
    // The name was given with spaces at both ends and three in the middle. It is stored trimmed,
    // with inner runs cut down to one space, and the pull sends that form.
    const Answer page = get(QStringLiteral("/sync/pull?since=0"), o.token);
    EXPECT_EQ(page.body["settings"]["shopName"], "Lakshmi Stores");

    // A second shop for the same person is a conflict; signing in again on the same computer
    // finds the same counter, another computer gets a counter of its own.
    const Answer twice = post(QStringLiteral("/shops"),
                              Json{{"shopName", "Again"}, {"installId", "install-owner"}, {"discoverableByCustomers", false}},
                              o.token);
    // The body is valid and the token is good, so the conflict comes from the shop this person
    // already has.
    EXPECT_EQ(twice.status, 409);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(signIn(kOwnerPhone, QStringLiteral("install-owner")), "accessToken"))
                  .body["device_id"],
              o.deviceId.toStdString());
    // The counter is looked up by the install id. An unseen one makes a new counter at sign-in,
    // without any pairing offer.
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(signIn(kOwnerPhone, QStringLiteral("install-2")), "accessToken"))
                  .body["counter_code"],
              "C2");
}

// Sends one broken shop form after another and expects the store to stay as it was through all of
// them.
TEST_F(Shops, ShopFormsThatBreakARuleAreRefusedAndWriteNothing) {
    const Answer in = signIn(kOwnerPhone, QStringLiteral("install-1"));
    const QString token = str(in, "accessToken");
    const Json good{{"shopName", "Good Name"}, {"installId", "install-1"}, {"discoverableByCustomers", true}};
    struct Case {
        const char* what;
        Json body;
        int status;
    };
    // Copies the valid form and changes or adds a single field. Each case therefore differs from a
    // good request in one place, and its status can be put down to that field.
    const auto with = [&](const char* key, Json value) {
        Json b = good;
        b[key] = std::move(value);
        return b;
    };
    // A field that is absent can't be made with the helper above, which can only set values, so
    // the key is removed by hand.
    Json noInstall = good;
    noInstall.erase("installId");
    // The two statuses are part of the contract. A blank name is treated like a missing one and
    // answers 400, while a tab or 121 characters answer 422. A latitude of 95 lies outside the
    // range of -90 to 90.
    const std::vector<Case> cases{
        {"blank name", with("shopName", "   "), 400},
        {"name with a tab", with("shopName", "Good\tName"), 422},
        {"name too long", with("shopName", std::string(121, 'a')), 422},
        {"bad upi id", with("upiVpa", "not a vpa"), 422},
        {"location outside the globe", with("location", Json{{"lat", 95.0}, {"lng", 10.0}}), 422},
        {"location as text", with("location", "12,77"), 422},
        {"flag as text", with("discoverableByCustomers", "yes"), 400},
        {"no install id", noInstall, 400},
        {"source without a location", with("locationSource", "GPS"), 400},
    };
    // Compared as a whole after the loop, so a shop, counter or setting left half written by any
    // of the refused forms would show.
    const std::string before = snapshot();
    for (const Case& c : cases) {
        const Answer a = post(QStringLiteral("/shops"), c.body, token);
        EXPECT_EQ(a.status, c.status) << c.what << ' ' << a.body.dump();
    }
    EXPECT_EQ(snapshot(), before);
}

// The owner writes the settings and the cashier reads them back through the pull, which is how the
// other counters learn of them. The second half checks who may not write and what clearing does.
TEST_F(Shops, SettingsAreTheOwnersAndTravelWithThePull) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter cashier = pairCounter(o);
    // The id is trimmed and put into lower case before it is stored, and the answer carries the
    // stored form and not the one that was sent.
    EXPECT_EQ(put(QStringLiteral("/shops/me/upi-vpa"), Json{{"upiVpa", " Shop@OKAXIS "}}, o.token).body["upiVpa"], "shop@okaxis");
    EXPECT_EQ(put(QStringLiteral("/shops/me/discoverability"), Json{{"discoverable", true}}, o.token).status, 200);
    EXPECT_EQ(put(QStringLiteral("/shops/me/location"), Json{{"location", Json{{"lat", 12.5}, {"lng", 77.25}}}}, o.token).status, 200);
    const Answer renamed = call(QStringLiteral("PATCH"), QStringLiteral("/shops/me"), Json{{"shopName", " New   Name "}}, o.token);
    EXPECT_EQ(renamed.body["shopName"], "New Name");

    const Json settings = get(QStringLiteral("/sync/pull?since=0"), cashier.token).body["settings"];
    EXPECT_EQ(settings["shopName"], "New Name");
    EXPECT_EQ(settings["upiVpa"], "shop@okaxis");
    EXPECT_EQ(settings["discoverable"], true);
    EXPECT_EQ(settings["locationSet"], true);
    EXPECT_EQ(settings["location"]["lat"], 12.5);

    // The cashier's value is well formed, so the refusal is about the role. The line after it
    // turns this round: the right role with a value that breaks the format.
    EXPECT_EQ(put(QStringLiteral("/shops/me/upi-vpa"), Json{{"upiVpa", "x@y"}}, cashier.token).status, 403);
    EXPECT_EQ(put(QStringLiteral("/shops/me/upi-vpa"), Json{{"upiVpa", "not one"}}, o.token).status, 422);
    // The answer also says whether a location is set. It is true here because the location was
    // saved above; this check has to come before the location is cleared.
    const Answer sharing = put(QStringLiteral("/shops/me/low-stock-sharing"), Json{{"shareLowStock", true}}, o.token);
    EXPECT_EQ(sharing.body, (Json{{"shareLowStock", true}, {"locationSet", true}}));
    EXPECT_EQ(get(QStringLiteral("/shops/me/low-stock-sharing"), cashier.token).status, 403);
    // An explicit null removes the location. The pull then reports it as not set, so the other
    // counters drop it too.
    EXPECT_EQ(put(QStringLiteral("/shops/me/location"), Json{{"location", nullptr}}, o.token).body["location"], nullptr);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0"), o.token).body["settings"]["locationSet"], false);
}

// Moves one person between the shopkeeper and the seller side. Each switch answers with a new
// access token, and the test has to pick the right one for each call.
TEST_F(Shops, RoleSwitchNeedsTheProfileAndTheSellerSideIsCreatedOnce) {
    const ShopOwner o = openShop(kOwnerPhone);
    // The role exists but this person has no seller side yet, which is 403. An unknown role, tried
    // at the end of the test, is 400.
    EXPECT_EQ(post(QStringLiteral("/auth/switch-role"), Json{{"role", "SELLER"}}, o.token).status, 403);
    const Answer seller = post(QStringLiteral("/sellers"), Json{{"name", "Ravi  Kumar"}, {"selfieFileId", "file-1"}}, o.token);
    ASSERT_EQ(seller.status, 200) << seller.body.dump();
    // Creating the seller side switches to it at once, without a separate switch call.
    EXPECT_EQ(seller.body["active_role"], "SELLER");
    EXPECT_EQ(post(QStringLiteral("/sellers"), Json{{"name", "Ravi"}, {"selfieFileId", "file-1"}}, o.token).status, 409);
    // In the seller role the shop's own calls are closed until the role is switched back.
    const QString sellerToken = str(seller, "accessToken");
    // The token is valid but its role may not pull shop data, so the answer is 403. A client must
    // not take this as a reason to sign in again.
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0"), sellerToken).status, 403);
    // The install id is the one the shop was opened with. It tells the server which computer is
    // returning to the shop side, and the pull then works with the new token.
    const Answer back = post(QStringLiteral("/auth/switch-role"), Json{{"role", "SHOPKEEPER"}, {"installId", "install-owner"}}, sellerToken);
    ASSERT_EQ(back.status, 200);
    EXPECT_EQ(back.body["active_role"], "SHOPKEEPER");
    EXPECT_EQ(back.body["expiresIn"], 900);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0"), str(back, "accessToken")).status, 200);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), str(back, "accessToken")).body["profiles"]["seller"]["status"], "ACTIVE");
    EXPECT_EQ(post(QStringLiteral("/auth/switch-role"), Json{{"role", "ADMIN"}}, o.token).status, 400);
}

// Five bills on five days give enough for two full pages and a date range that leaves bills out on
// both sides.
TEST_F(Shops, BillsOfTheShopAreListedNewestFirstInPages) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Biscuits", 1);
    // The number is padded to four digits, so i = 3 gives C1-0003 with a time on 3 January. Number
    // and date rise together, which lets the checks below name bills by number.
    for (int i = 1; i <= 5; ++i) {
        Json s = sale(o, p, "1.000", QStringLiteral("C1-%1").arg(i, 4, 10, QLatin1Char('0')));
        // The time is set in the event itself, so neither the order nor the date range depends on
        // when the test runs.
        s["occurredAt"] = QStringLiteral("2026-01-0%1T06:00:00.000Z").arg(i).toStdString();
        ASSERT_EQ(post(QStringLiteral("/bills/settle"), s, o.token).status, 200);
    }
    const Answer first = get(QStringLiteral("/bills?limit=2"), o.token);
    ASSERT_EQ(first.body["items"].size(), 2u);
    // Page one holds bills 5 and 4, so the next page must begin with 3. A cursor that included its
    // own bill would repeat number 4.
    EXPECT_EQ(first.body["items"][0]["billNumber"], "C1-0005");
    EXPECT_EQ(first.body["items"][0]["counterCode"], "C1");
    EXPECT_EQ(first.body["items"][0]["netPayable"], "10.00");
    const QString cursor = QString::fromStdString(first.body["nextCursor"]);
    const Answer second = get(QStringLiteral("/bills?limit=2&before=") + cursor, o.token);
    EXPECT_EQ(second.body["items"][0]["billNumber"], "C1-0003");
    // Both dates count in full: the bill of 3 January at 06:00 is still in the range, so the
    // result is bills 2 and 3. The limit of 200 leaves no further page, and the cursor is null.
    const Answer ranged = get(QStringLiteral("/bills?from=2026-01-02&to=2026-01-03&limit=200"), o.token);
    EXPECT_EQ(ranged.body["items"].size(), 2u);
    EXPECT_TRUE(ranged.body["nextCursor"].is_null());
    // A cursor that can't be read is refused. Starting over from the newest bill would send a
    // client round the same pages again.
    EXPECT_EQ(get(QStringLiteral("/bills?before=garbage"), o.token).status, 400);
    EXPECT_EQ(get(QStringLiteral("/bills?limit=0"), o.token).status, 400);
}

using Devices = ServerFixture;

// Follows an offer from the owner to a working counter, then tries the same code twice and a
// second offer too late.
TEST_F(Devices, APairingCodePairsOneCounterOnce) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Answer offer = post(QStringLiteral("/devices/pairing-tokens"), Json{{"role", "HELPER"}, {"deviceName", " Back  door "}}, o.token);
    ASSERT_EQ(offer.status, 200);
    EXPECT_EQ(offer.body["role"], "HELPER");
    // Device names are cleaned like shop names: trimmed, with double spaces inside reduced to one.
    EXPECT_EQ(offer.body["deviceName"], "Back door");
    EXPECT_EQ(offer.body["expiresInSeconds"], 600);
    // Takes what stands after the last colon of the payload, which is the bare code that the pair
    // call expects.
    const QString code = str(offer, "qrPayload").section(QLatin1Char(':'), -1);
    EXPECT_EQ(code.size(), 43);
    // No access token is sent. The code is the sole proof a new device has, which is why it works
    // once and for ten minutes.
    const Answer paired = post(QStringLiteral("/devices/pair"), Json{{"token", code.toStdString()}});
    ASSERT_EQ(paired.status, 200);
    EXPECT_EQ(paired.body["device"]["role"], "HELPER");
    EXPECT_EQ(paired.body["device"]["shopId"], o.shopId.toStdString());
    EXPECT_EQ(paired.body["device"]["counterCode"], "C2");
    EXPECT_EQ(post(QStringLiteral("/devices/pair"), Json{{"token", code.toStdString()}}).status, 401) << "used once";

    const Answer me = get(QStringLiteral("/auth/me"), str(paired, "accessToken"));
    EXPECT_EQ(me.body["role"], "HELPER");
    EXPECT_EQ(me.body["counter_code"], "C2");
    // A paired counter belongs to the shop and not to a person, so there are no profiles to
    // report. Clients can't rely on that key for every kind of token.
    EXPECT_FALSE(me.body.contains("profiles"));

    const Answer late = post(QStringLiteral("/devices/pairing-tokens"), Json{{"role", "CASHIER"}}, o.token);
    // One second past the 600 that the offer promised. The code was not used before, so the
    // refusal is due to its age alone.
    clock.advance(601 * 1000);
    EXPECT_EQ(post(QStringLiteral("/devices/pair"), Json{{"token", str(late, "qrPayload").section(QLatin1Char(':'), -1).toStdString()}})
                  .status,
              401)
        << "an offer runs out";
}

// Removing a counter must reach its live tokens as well as the list, because the device itself may
// go on using what it holds.
TEST_F(Devices, RemovingACounterEndsItsSessionAndTheListShowsIt) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter c = pairCounter(o);
    const Answer list = get(QStringLiteral("/devices"), o.token);
    ASSERT_EQ(list.body["devices"].size(), 2u);
    EXPECT_EQ(list.body["devices"][0]["role"], "OWNER");
    EXPECT_EQ(list.body["devices"][1]["active"], true);
    // Removing this counter would leave the shop without its owner's place, so it is refused as a
    // conflict even though the owner asks.
    EXPECT_EQ(del(QStringLiteral("/devices/") + o.deviceId, o.token).status, 409) << "the owner's own counter stays";
    EXPECT_EQ(del(QStringLiteral("/devices/") + c.deviceId, o.token).status, 200);
    // A second removal finds nothing to remove. The list below still shows the counter as
    // inactive, so its entry is kept.
    EXPECT_EQ(del(QStringLiteral("/devices/") + c.deviceId, o.token).status, 404);
    EXPECT_EQ(get(QStringLiteral("/devices"), o.token).body["devices"][1]["active"], false);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0"), c.token).status, 401);
    // The refresh token has to end too, or the removed device could fetch itself a new access
    // token.
    EXPECT_EQ(post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", c.refresh.toStdString()}}).status, 401);
}

TEST_F(Devices, TheShopHasAtMostTenDevices) {
    const ShopOwner o = openShop(kOwnerPhone);
    // Nine paired counters and the owner's own make ten. The offer for an eleventh is already
    // refused, so no one gets a code that could not be used.
    for (int i = 0; i < 9; ++i) pairCounter(o);
    const Answer full = post(QStringLiteral("/devices/pairing-tokens"), Json{{"role", "CASHIER"}}, o.token);
    EXPECT_EQ(full.status, 409);
    EXPECT_EQ(full.code(), "DEVICE_LIMIT");
}

// A counter receives its own key, and the hub receives the shop secret from which all those keys
// can be derived. The test checks that neither side is sent the other's.
TEST_F(Devices, TheLanKeySetIsADeviceKeyOrTheHubsShopSecret) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter c = pairCounter(o);
    // Asked before any hub is chosen: the counter already has a key at version 1, and the hub
    // field is present but null.
    const Answer before = get(QStringLiteral("/devices/lan"), c.token);
    ASSERT_EQ(before.status, 200);
    EXPECT_TRUE(before.body["hub"].is_null());
    EXPECT_EQ(before.body["role"], "CASHIER");
    EXPECT_EQ(before.body["keyVersion"], 1);
    ASSERT_EQ(before.text("deviceKey").size(), 64u);
    EXPECT_FALSE(before.body.contains("shopSecret"));

    // Naming the hub is for the owner. The cashier's call must change nothing, since the owner's
    // own call right after it has to succeed.
    EXPECT_EQ(put(QStringLiteral("/devices/hub"), Json::object(), c.token).status, 403);
    ASSERT_EQ(call(QStringLiteral("PUT"), QStringLiteral("/devices/hub"), std::nullopt, o.token).status, 200);
    const Answer hub = get(QStringLiteral("/devices/lan"), o.token);
    const std::string secret = hub.text("shopSecret");
    // The length check also protects the search in the snapshot further down, where an empty
    // secret would make the comparison meaningless.
    ASSERT_GE(secret.size(), 32u);
    EXPECT_FALSE(hub.body.contains("deviceKey"));
    EXPECT_EQ(hub.body["hub"]["deviceId"], o.deviceId.toStdString());
    // The counter's key is the one the hub derives from the shop secret.
    const Answer after = get(QStringLiteral("/devices/lan"), c.token);
    // The device id, the key version, the role and the secret all go into the key. Both sides must
    // use the same four, or hub and counter could not talk to each other.
    EXPECT_EQ(after.text("deviceKey"),
              deriveLanDeviceKey(c.deviceId, 1, QStringLiteral("CASHIER"), QString::fromStdString(secret)).toStdString());
    EXPECT_EQ(after.body["hub"]["counterCode"], "C1");
    // The secret is kept sealed in the store.
    EXPECT_EQ(snapshot().find(secret), std::string::npos);
    // Giving up the hub takes it out of the counters' key set again, so they stop looking for it.
    EXPECT_EQ(del(QStringLiteral("/devices/hub"), o.token).status, 200);
    EXPECT_TRUE(get(QStringLiteral("/devices/lan"), c.token).body["hub"].is_null());
}

// A limit of 80 counted in UTF-16 units would split the last character, which takes two. The label
// would then no longer compare equal.
TEST_F(Devices, TheHubsNameInTheLanKeySetKeepsEveryCharacterOfTheOwnersDeviceLabel) {
    // 80 characters, the last one outside the Basic Multilingual Plane: 81 UTF-16 units.
    const QString label = QString(79, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x9B\x92");
    const ShopOwner o = openShop(kOwnerPhone, QStringLiteral("Test Store"), QStringLiteral("install-owner"), label);
    const Counter c = pairCounter(o);
    ASSERT_EQ(call(QStringLiteral("PUT"), QStringLiteral("/devices/hub"), std::nullopt, o.token).status, 200);
    // The hub and a counter get differently built answers, so both are checked for the name, and
    // both must pass the parser that reads this answer.
    for (const QString& token : {o.token, c.token}) {
        const Answer keys = get(QStringLiteral("/devices/lan"), token);
        ASSERT_EQ(keys.status, 200);
        EXPECT_EQ(QString::fromStdString(keys.body["hub"]["deviceName"].get<std::string>()), label);
        EXPECT_TRUE(parseLanSetup(keys.body)) << keys.body.dump();
    }
}

// The key version must move on whenever someone could still hold old keys: from 1 to 2 with the
// removal, and from 2 to 3 with signing out everywhere.
TEST_F(Devices, RemovingADeviceOrSigningOutEverywhereMovesTheLanKeyOn) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter removed = pairCounter(o);
    const Counter kept = pairCounter(o, "HELPER");
    ASSERT_EQ(call(QStringLiteral("PUT"), QStringLiteral("/devices/hub"), std::nullopt, o.token).status, 200);
    const auto lanKeys = [&](const QString& token) { return get(QStringLiteral("/devices/lan"), token); };
    const std::string firstSecret = lanKeys(o.token).text("shopSecret");
    EXPECT_EQ(lanKeys(kept.token).body["keyVersion"], 1);

    // A refused removal moves nothing.
    EXPECT_EQ(del(QStringLiteral("/devices/") + o.deviceId, o.token).status, 409);
    EXPECT_EQ(lanKeys(kept.token).body["keyVersion"], 1);

    ASSERT_EQ(del(QStringLiteral("/devices/") + removed.deviceId, o.token).status, 200);
    // The removed counter is cut off from the new keys because its session ended with it. A new
    // version alone would be of no use if it could still ask for it.
    EXPECT_EQ(lanKeys(removed.token).status, 401);
    const Answer hub = lanKeys(o.token);
    EXPECT_EQ(hub.body["keyVersion"], 2);
    const std::string secondSecret = hub.text("shopSecret");
    ASSERT_GE(secondSecret.size(), 32u);
    // A higher version over the same secret would not be enough: the secret itself has to be a new
    // one.
    EXPECT_NE(secondSecret, firstSecret);
    const Answer helper = lanKeys(kept.token);
    EXPECT_EQ(helper.body["keyVersion"], 2);
    // The helper did nothing and still gets a key made from version 2 and the new secret. Counters
    // therefore have to fetch their key set again after such a change.
    EXPECT_EQ(helper.text("deviceKey"),
              deriveLanDeviceKey(kept.deviceId, 2, QStringLiteral("HELPER"), QString::fromStdString(secondSecret))
                  .toStdString());

    // Signing out everywhere: the counters keep working, on the next version.
    ASSERT_EQ(call(QStringLiteral("POST"), QStringLiteral("/auth/sessions/revoke-all"), std::nullopt, o.token).status,
              200);
    // Read through the helper because the owner's token has just been ended by the call above.
    EXPECT_EQ(lanKeys(kept.token).body["keyVersion"], 3);
    EXPECT_NE(lanKeys(kept.token).text("deviceKey"), helper.text("deviceKey"));
}

// The computer starts a request without being signed in, the owner answers it from a device that
// is, and the computer collects its tokens by polling.
TEST_F(Devices, AComputerSignsInWhenTheOwnerApprovesItsRequest) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Answer start = post(QStringLiteral("/auth/pc-sign-in"),
                              Json{{"installId", "install-pc"}, {"remember", "SHARED"}, {"deviceLabel", "Windows PC"}});
    ASSERT_EQ(start.status, 200);
    const QString id = str(start, "requestId");
    const std::string secret = start.text("pollSecret");
    EXPECT_EQ(start.body["role"], "SHOPKEEPER");
    // Polling needs the id and the secret from the start answer. The owner gets to know the id, so
    // the id alone must not be enough to collect the tokens.
    const QString poll = QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/poll");
    EXPECT_EQ(post(poll, Json{{"pollSecret", secret}}).body["status"], "PENDING");
    // A wrong secret looks the same as an unknown request. It also leaves the request as it was,
    // for the right secret still works later.
    EXPECT_EQ(post(poll, Json{{"pollSecret", "wrong"}}).status, 404);

    const Counter cashier = pairCounter(o);
    EXPECT_EQ(get(QStringLiteral("/auth/pc-sign-in/") + id, cashier.token).code(), "NOT_OWNER");
    // Request ids are matched without regard to case, so an id typed or scanned in capitals is
    // found.
    const Answer look = get(QStringLiteral("/auth/pc-sign-in/") + id.toUpper(), o.token);
    ASSERT_EQ(look.status, 200);
    EXPECT_EQ(look.body["remember"], "SHARED");
    EXPECT_EQ(look.body["deviceLabel"], "Windows PC");
    EXPECT_TRUE(look.body["createdAt"].is_string());
    ASSERT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/decision"), Json{{"approve", true}}, o.token).status, 200);
    // The second answer says the opposite of the first and is turned away. A decision stands once
    // it is made, and the approval is still there for the next poll.
    EXPECT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/decision"), Json{{"approve", false}}, o.token).status, 409);

    const Answer approved = post(poll, Json{{"pollSecret", secret}});
    ASSERT_EQ(approved.status, 200);
    EXPECT_EQ(approved.body["status"], "APPROVED");
    const Answer me = get(QStringLiteral("/auth/me"), str(approved, "accessToken"));
    EXPECT_EQ(me.body["shop_id"], o.shopId.toStdString());
    // The owner is C1 and the cashier paired above took C2, so the approved computer becomes a
    // counter of its own, C3.
    EXPECT_EQ(me.body["counter_code"], "C3");
    EXPECT_EQ(post(poll, Json{{"pollSecret", secret}}).status, 404) << "tokens are handed out once";

    // A seller request is refused by a shopkeeper phone; a request that ran out is gone.
    const Answer seller = post(QStringLiteral("/auth/pc-sign-in"), Json{{"installId", "install-pc2"}, {"remember", "DEVICE"}, {"role", "SELLER"}});
    EXPECT_EQ(seller.body["role"], "SELLER");
    // The owner has no seller side, so the wrong role is reported at the look and not just when
    // deciding.
    EXPECT_EQ(get(QStringLiteral("/auth/pc-sign-in/") + str(seller, "requestId"), o.token).code(), "PC_SIGN_IN_WRONG_ROLE");
    // One millisecond past the five minutes a request lives. The approver then gets 410, while the
    // polling computer is told by a status in the body, so that it can stop asking.
    clock.advance(5 * 60 * 1000 + 1);
    EXPECT_EQ(get(QStringLiteral("/auth/pc-sign-in/") + str(seller, "requestId"), o.token).status, 410);
    EXPECT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + str(seller, "requestId") + QStringLiteral("/poll"),
                   Json{{"pollSecret", seller.text("pollSecret")}})
                  .body["status"],
              "EXPIRED");
    // An id that isn't a UUID is answered like an unknown one and not as a malformed request.
    EXPECT_EQ(get(QStringLiteral("/auth/pc-sign-in/not-a-uuid"), o.token).status, 404);
}

// Covers the seller's part of computer sign-in: saying no, meeting a request for the other role,
// and losing the seller side while a request is still open.
TEST_F(Devices, ASalespersonAnswersAComputersSalespersonSignInWhileTheSellerSideStands) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Answer made = post(QStringLiteral("/sellers"), Json{{"name", "Ravi"}, {"selfieFileId", "file-1"}}, o.token);
    ASSERT_EQ(made.status, 200) << made.body.dump();
    const QString seller = str(made, "accessToken");
    const auto start = [&](const char* install, const char* role) {
        return post(QStringLiteral("/auth/pc-sign-in"),
                    Json{{"installId", install}, {"remember", "DEVICE"}, {"role", role}});
    };
    // The answer is taken as a JSON value and not as a bool, so that a case below can send text in
    // its place.
    const auto decide = [&](const QString& id, Json approve) {
        return post(QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/decision"), Json{{"approve", approve}},
                    seller);
    };

    // Refused: the computer hears it, and a second answer finds it decided.
    const Answer first = start("install-pc1", "SELLER");
    const QString firstId = str(first, "requestId");
    const Answer look = get(QStringLiteral("/auth/pc-sign-in/") + firstId, seller);
    ASSERT_EQ(look.status, 200) << look.body.dump();
    EXPECT_EQ(look.body["role"], "SELLER");
    // The text "yes" is refused and decides nothing, otherwise the proper answer on the next line
    // would find the request closed.
    EXPECT_EQ(decide(firstId, "yes").status, 400);
    ASSERT_EQ(decide(firstId, false).status, 200);
    EXPECT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + firstId + QStringLiteral("/poll"),
                   Json{{"pollSecret", first.text("pollSecret")}})
                  .body["status"],
              "DENIED");
    EXPECT_EQ(decide(firstId, true).code(), "DECIDED");
    // A shop owner's request is not the salesperson's to answer.
    EXPECT_EQ(
        get(QStringLiteral("/auth/pc-sign-in/") + str(start("install-pc2", "SHOPKEEPER"), "requestId"), seller).code(),
        "PC_SIGN_IN_WRONG_ROLE");

    // Once the seller side is gone, neither the look nor the answer goes through, and the
    // request still waits.
    const Answer second = start("install-pc3", "SELLER");
    const QString secondId = str(second, "requestId");
    // Takes the seller side away directly in the store while the token stays valid. The server
    // must look at the present state of the person here and can't go by the role in the token.
    server->api().store().run("UPDATE users SET seller_since_ms = NULL");
    EXPECT_EQ(get(QStringLiteral("/auth/pc-sign-in/") + secondId, seller).code(), "PC_SIGN_IN_APPROVER_GONE");
    EXPECT_EQ(decide(secondId, true).code(), "PC_SIGN_IN_APPROVER_GONE");
    EXPECT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + secondId + QStringLiteral("/poll"),
                   Json{{"pollSecret", second.text("pollSecret")}})
                  .body["status"],
              "PENDING");
}

using Events = ServerFixture;

// A device that gets no answer sends the same event again, so the server must recognise it by its
// event id and not sell twice. The test also changes the body and the id in turn to see which one
// is caught.
TEST_F(Events, ASaleIsAcceptedOnceAndARepeatGetsTheSameAnswer) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Tea", 1);
    const Json s = sale(o, p, "2.500", QStringLiteral("C1-0001"));
    const Answer first = post(QStringLiteral("/bills/settle"), s, o.token);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.body["netPayable"], "25.00");
    // Stock is counted in thousandths here: 20.000 less 2.500 is 17500.
    EXPECT_EQ(stockOf(p), 17500);
    const std::string after = snapshot();
    EXPECT_EQ(first.body["replayed"], false);
    const Answer again = post(QStringLiteral("/bills/settle"), s, o.token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["replayed"], true);
    // With the replay flag set back, the repeated answer has to match the first in every field, so
    // a device can use either one.
    Json same = again.body;
    same["replayed"] = false;
    EXPECT_EQ(same, first.body);
    EXPECT_EQ(stockOf(p), 17500);
    EXPECT_EQ(snapshot().size(), after.size()) << "only the last-seen times moved";

    // Same event id, other content. This is neither a repeat nor a new sale, and answering it with
    // the stored result would hide the difference.
    Json changed = s;
    changed["items"][0]["qtySold"] = "1.000";
    EXPECT_EQ(post(QStringLiteral("/bills/settle"), changed, o.token).code(), "EVENT_ID_REUSED");
    // Now the reverse: a new event id over the same bill. The bill is protected in its own right,
    // so a new id can't charge it again.
    Json sameBill = s;
    sameBill["eventId"] = newId().toStdString();
    EXPECT_EQ(post(QStringLiteral("/bills/settle"), sameBill, o.token).code(), "BILL_EXISTS");
    EXPECT_EQ(stockOf(p), 17500);

    // The status call knows the applied sale and the refused one.
    const Answer status = post(QStringLiteral("/sync/events/status"),
                               Json{{"eventIds", Json::array({QString::fromStdString(s["eventId"]).toUpper().toStdString(),
                                                              sameBill["eventId"], newId().toStdString()})}},
                               o.token);
    ASSERT_EQ(status.status, 200);
    // Three ids were asked for. The applied one was sent in capitals and is still matched, the
    // refused one is listed as rejected, and the unknown one appears in neither list.
    EXPECT_EQ(status.body["applied"].size(), 1u);
    EXPECT_EQ(status.body["rejected"], Json::array({sameBill["eventId"]}));
    EXPECT_EQ(post(QStringLiteral("/bills/settle"), sameBill, o.token).code(), "BILL_EXISTS") << "a refusal is final too";
}

// The parts of a split must add up to what is due after the discount, and the refused tries must
// take nothing from stock.
TEST_F(Events, SplitPaymentsAndDiscountsMustAddUp) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Rice", 1, "100.00");
    // Every try uses the same bill number, and the last one goes through, so a refused sale
    // doesn't use its number up.
    const auto split = [&](Json payments, Json discount = nullptr) {
        Json s = sale(o, p, "1.000", QStringLiteral("C1-0009"));
        s["items"][0]["unitSellingPrice"] = "100.00";
        s["paymentMethod"] = "SPLIT";
        s["payments"] = std::move(payments);
        if (!discount.is_null()) s["discount"] = std::move(discount);
        return post(QStringLiteral("/bills/settle"), s, o.token);
    };
    const Json cash40{{"method", "CASH"}, {"amount", "40.00"}};
    // 40.00 and 50.00 make 90.00 against a price of 100.00. The same two payments are accepted
    // further down, once the discount has lowered the amount due.
    EXPECT_EQ(split(Json::array({cash40, Json{{"method", "UPI_DIRECT"}, {"amount", "50.00"}}})).code(), "INVALID_PAYMENTS");
    EXPECT_EQ(split(Json::array({cash40, cash40})).code(), "INVALID_PAYMENTS");
    EXPECT_EQ(split(Json::array({cash40})).code(), "INVALID_PAYMENTS");
    EXPECT_EQ(stockOf(p), 20000);
    // Ten percent of 100.00 is 10.00, which leaves 90.00 and matches 40.00 + 50.00. The percentage
    // is listed with the bill as the amount it came to.
    const Answer ok = split(Json::array({cash40, Json{{"method", "UPI_DIRECT"}, {"amount", "50.00"}}}),
                            Json{{"type", "PERCENT"}, {"percent", "10.00"}});
    ASSERT_EQ(ok.status, 200) << ok.body.dump();
    const Json bill = get(QStringLiteral("/bills"), o.token).body["items"][0];
    EXPECT_EQ(bill["discountAmount"], "10.00");
    EXPECT_EQ(bill["payments"][1]["method"], "UPI_DIRECT");
    EXPECT_EQ(bill["payments"][1]["amount"], "50.00");
}

// Pits a second shop and two lesser roles against the rules of who may do what. The ids inside the
// body are tested as well as the token.
TEST_F(Events, RolesAndOtherShopsIdsAreRefusedWithoutWriting) {
    const ShopOwner o = openShop(kOwnerPhone);
    const ShopOwner other = openShop(kOtherPhone, QStringLiteral("Other Store"), QStringLiteral("install-other"));
    const QString mine = addProduct(o, "Soap", 1);
    const QString theirs = addProduct(other, "Oil", 1);
    // The order of pairing gives the helper C2 and the cashier C3, and the helper's bill number
    // below relies on that.
    const Counter helper = pairCounter(o, "HELPER");
    const Counter cashier = pairCounter(o);

    struct Case {
        const char* what;
        QString path;
        Json body;
        QString token;
        int status;
    };
    // Shop and device are right in this one and just the product is foreign. The other two name a
    // shop or a device that is not the token's own, and are stopped with 403 before the content
    // matters.
    Json theirSale = sale(o, theirs, "1.000", QStringLiteral("C1-0001"));
    Json otherShop = sale(o, mine, "1.000", QStringLiteral("C1-0002"));
    otherShop["shopId"] = other.shopId.toStdString();
    Json otherDevice = sale(o, mine, "1.000", QStringLiteral("C1-0003"));
    // The cashier belongs to the same shop, so this shows that even an owner can't send an event
    // in the name of another counter.
    otherDevice["deviceId"] = cashier.deviceId.toStdString();
    // Built by hand because an event must carry the id of the sending device, and the helper is
    // the sender here.
    const Json helperSale = event(o.shopId, helper.deviceId,
                                  Json{{"billId", newId().toStdString()}, {"billNumber", "C2-0001"}, {"paymentMethod", "CASH"},
                                       {"items", Json::array({Json{{"shopProductId", mine.toStdString()}, {"qtySold", "1.000"},
                                                                   {"unitSellingPrice", "10.00"}}})}});
    const Json cashierStockIn =
        event(o.shopId, cashier.deviceId,
              Json{{"shopProductId", mine.toStdString()}, {"quantityAdded", "5.000"}, {"purchasePricePerUnit", "1.00"},
                   {"sellingPricePerUnit", "2.00"}, {"sellingPriceApplyMode", "IMMEDIATE"}});
    // Where a case ends in 403, the body is otherwise in order, so a slip in it would show up as
    // another status. The status question with a text in place of a list gets 400, since a helper
    // may ask it.
    const std::vector<Case> cases{
        {"a product of another shop", QStringLiteral("/bills/settle"), theirSale, o.token, 422},
        {"another shop's id", QStringLiteral("/bills/settle"), otherShop, o.token, 403},
        {"another device's id", QStringLiteral("/bills/settle"), otherDevice, o.token, 403},
        {"a helper selling", QStringLiteral("/bills/settle"), helperSale, helper.token, 403},
        {"a cashier taking stock in", QStringLiteral("/inventory/stock-in"), cashierStockIn, cashier.token, 403},
        {"a cashier making a pairing offer", QStringLiteral("/devices/pairing-tokens"), Json{{"role", "CASHIER"}}, cashier.token, 403},
        {"a status ask with a text for its list", QStringLiteral("/sync/events/status"), Json{{"eventIds", "x"}}, helper.token, 400},
        {"no token", QStringLiteral("/bills/settle"), sale(o, mine, "1.000", QStringLiteral("C1-0004")), QString(), 401},
    };
    for (const Case& c : cases) {
        const Answer a = post(c.path, c.body, c.token);
        EXPECT_EQ(a.status, c.status) << c.what << ' ' << a.body.dump();
    }
    // Reading is limited by role too: a helper can't see the waiting carts, and a cashier sees
    // neither shifts nor devices.
    EXPECT_EQ(get(QStringLiteral("/handovers"), helper.token).status, 403);
    EXPECT_EQ(get(QStringLiteral("/shifts"), cashier.token).status, 403);
    EXPECT_EQ(get(QStringLiteral("/devices"), cashier.token).status, 403);
    EXPECT_EQ(del(QStringLiteral("/devices/") + other.deviceId, o.token).status, 404) << "another shop's device is not found";
    EXPECT_EQ(stockOf(mine), 20000);
    EXPECT_EQ(stockOf(theirs), 20000);
    // Only the refused sale of a foreign product is remembered, as a refusal.
    EXPECT_EQ(server->api().store().scalar("SELECT COUNT(*) FROM events WHERE status <> 200"), 1);
    // Counted over both shops, so a bill booked to the wrong one would be noticed.
    EXPECT_EQ(server->api().store().scalar("SELECT COUNT(*) FROM bills"), 0);
}

// Sends raw bytes instead of using the request helpers, because several of these messages could
// not be produced by a well-behaved client.
TEST_F(Events, OversizedAndMalformedBodiesLeaveTheDataAsItWas) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Dal", 1);
    const std::string before = snapshot();
    const QByteArray auth = "Authorization: Bearer " + o.token.toLatin1() + "\r\n";
    // Writes a complete request with the true length of the body, so the cases built with it fail
    // for their content and not for their framing.
    const auto request = [&](const QByteArray& contentType, const QByteArray& body) {
        return "POST /bills/settle HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "Content-Type: " + contentType +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    };
    Json big = sale(o, p, "1.000", QStringLiteral("C1-0001"));
    // The note alone has 262144 characters, and the rest of the sale puts the body above that.
    big["note"] = std::string(262144, 'x');
    Json wrongType = sale(o, p, "1.000", QStringLiteral("C1-0002"));
    // Quantities travel as text such as "1.000". A plain number is refused even where its value
    // would be fine.
    wrongType["items"][0]["qtySold"] = 1;
    Json noItems = sale(o, p, "1.000", QStringLiteral("C1-0003"));
    noItems["items"] = Json::array();
    Json badId = sale(o, p, "1.000", QStringLiteral("C1-0004"));
    badId["eventId"] = "12345";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* status;
    };
    // The second case declares 9999999 bytes and sends one, so the answer has to come from the
    // header alone; a server that waited for the body would hang. The broken length is sent
    // without a token and still gets 400, so framing is judged before sign-in.
    const std::vector<Case> cases{
        {"over the cap", request("application/json", QByteArray::fromStdString(big.dump())), " 413 "},
        {"declared over the cap", "POST /bills/settle HTTP/1.1\r\nHost: x\r\n" + auth + "Content-Length: 9999999\r\n\r\n{", " 413 "},
        {"not json", request("application/json", "{\"eventId\":"), " 400 "},
        {"a list", request("application/json", "[1,2]"), " 400 "},
        {"not utf-8", request("application/json", "{\"shopId\":\"\xff\xfe\"}"), " 400 "},
        {"wrong type", request("application/json", QByteArray::fromStdString(wrongType.dump())), " 400 "},
        {"empty items", request("application/json", QByteArray::fromStdString(noItems.dump())), " 400 "},
        {"not a uuid7", request("application/json", QByteArray::fromStdString(badId.dump())), " 400 "},
        {"form body", request("application/x-www-form-urlencoded", "a=b"), " 415 "},
        {"broken framing", "POST /bills/settle HTTP/1.1\r\nContent-Length: abc\r\n\r\n", " 400 "},
        {"huge header", "GET /auth/me HTTP/1.1\r\nX-Pad: " + QByteArray(20000, 'a') + "\r\n\r\n", " 431 "},
    };
    for (const Case& c : cases) {
        const QByteArray answer = raw(c.bytes);
        // The expected status is written with a space on either side, which makes the comparison
        // cover the whole number right after the protocol version.
        EXPECT_TRUE(answer.startsWith(QByteArray("HTTP/1.1") + c.status)) << c.what << ": " << answer.left(80).toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(stockOf(p), 20000);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), o.token).status, 200) << "the server keeps serving";
}

// Reads the changes in pages of two, reaches the end, and then sells something to see that just
// this product comes again.
TEST_F(Events, ThePullPagesThroughChangesInOrderWithTheirStock) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString a = addProduct(o, "A", 1);
    const QString b = addProduct(o, "B", 2);
    addProduct(o, "C", 2);  // the item number is taken: the next free one is given
    const Answer first = get(QStringLiteral("/sync/pull?since=0&limit=2"), o.token);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["hasMore"], true);
    ASSERT_EQ(first.body["products"].size(), 2u);
    const qint64 cursor = first.body["nextCursor"];
    // The cursor is the change number of the last product on the page. The next page starts behind
    // it, so nothing is skipped or sent twice.
    EXPECT_EQ(cursor, first.body["products"][1]["changeSeq"].get<qint64>());
    const Answer rest = get(QStringLiteral("/sync/pull?limit=500&since=") + QString::number(cursor), o.token);
    EXPECT_EQ(rest.body["hasMore"], false);
    ASSERT_EQ(rest.body["products"].size(), 1u);
    EXPECT_EQ(rest.body["products"][0]["shopItemCode"], 3);
    const qint64 end = rest.body["nextCursor"];
    const Answer none = get(QStringLiteral("/sync/pull?since=") + QString::number(end), o.token);
    // At the end the page is empty and the cursor stays where it was, so a device can keep asking
    // with the same value.
    EXPECT_EQ(none.body["products"].size(), 0u);
    EXPECT_EQ(none.body["nextCursor"], end);

    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, b, "3.000", QStringLiteral("C1-0001")), o.token).status, 200);
    const Answer changed = get(QStringLiteral("/sync/pull?since=") + QString::number(end), o.token);
    ASSERT_EQ(changed.body["products"].size(), 1u);
    // The sale gave B a new change number beyond the cursor, while A and C kept theirs. The
    // quantity is 20.000 less 3.000.
    EXPECT_EQ(changed.body["products"][0]["shopProductId"], b.toStdString());
    EXPECT_EQ(changed.body["products"][0]["totalAvailableQuantity"], "17.000");
    (void)a;
    EXPECT_EQ(get(QStringLiteral("/sync/pull"), o.token).status, 400) << "the cursor is required";
    // A missing and a negative cursor are both refused. Treating them as zero would quietly send
    // the whole shop again.
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=-1"), o.token).status, 400);
}

// Removing more than there is doesn't fail: the stock goes to zero and the rest is reported back.
TEST_F(Events, StockOutTakesOffWhatThereIsAndSaysWhatWasLeft) {
    const ShopOwner o = openShop(kOwnerPhone);
    const QString p = addProduct(o, "Oil", 1, "10.00", "2.000");
    const Answer out = post(QStringLiteral("/inventory/stock-out"),
                            event(o.shopId, o.deviceId,
                                  Json{{"shopProductId", p.toStdString()}, {"quantityRemoved", "3.500"}, {"reason", "DAMAGED"}}),
                            o.token);
    ASSERT_EQ(out.status, 200) << out.body.dump();
    // 3.500 asked and 2.000 there leave 1.500 unfilled. The loss covers what was really taken:
    // 14.00 over 2.000 is 7.00 each, not the selling price of 10.00.
    EXPECT_EQ(out.body["quantityApplied"], "2.000");
    EXPECT_EQ(out.body["quantityUnfilled"], "1.500");
    EXPECT_EQ(out.body["lossAmount"], "14.00");
    EXPECT_EQ(out.body["totalAvailableQuantity"], "0.000");
    // Reasons come from a fixed set, and an unknown one is refused under its own code.
    EXPECT_EQ(post(QStringLiteral("/inventory/stock-out"),
                   event(o.shopId, o.deviceId, Json{{"shopProductId", p.toStdString()}, {"quantityRemoved", "1.000"}, {"reason", "EATEN"}}),
                   o.token)
                  .code(),
              "INVALID_REASON");
}

// A cashier opens a shift, sells once and closes it, and the figures of the three steps have to
// meet in the tally.
TEST_F(Events, AShiftClosesWithItsSalesTalliedAndTheOwnerSeesIt) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter cashier = pairCounter(o);
    const QString p = addProduct(o, "Milk", 1);
    const QString shift = newId();
    ASSERT_EQ(post(QStringLiteral("/shifts/open"), event(o.shopId, cashier.deviceId, Json{{"shiftId", shift.toStdString()}, {"openingCash", "500.00"}}),
                   cashier.token)
                  .status,
              200);
    // The shift id in the sale is what ties the bill to the shift. The sale is for cash, so its
    // 30.00 belongs in the drawer.
    Json s = event(o.shopId, cashier.deviceId,
                   Json{{"billId", newId().toStdString()}, {"billNumber", "C2-0001"}, {"paymentMethod", "CASH"}, {"shiftId", shift.toStdString()},
                        {"items", Json::array({Json{{"shopProductId", p.toStdString()}, {"qtySold", "3.000"}, {"unitSellingPrice", "10.00"}}})}});
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), s, cashier.token).status, 200);
    const Answer closed = post(QStringLiteral("/shifts/close"),
                               event(o.shopId, cashier.deviceId,
                                     Json{{"shiftId", shift.toStdString()}, {"declaredCash", "520.00"}, {"declaredUpi", "0.00"},
                                          {"occurredAt", "2026-01-01T18:00:00.000Z"}}),
                               cashier.token);
    ASSERT_EQ(closed.status, 200) << closed.body.dump();
    // 500.00 at the opening and 3.000 at 10.00 make 530.00. The cashier declared 520.00, and the
    // difference is declared less expected, so a shortage is negative.
    EXPECT_EQ(closed.body["expectedCash"], "530.00");
    EXPECT_EQ(closed.body["cashVariance"], "-10.00");
    EXPECT_EQ(closed.body["billCount"], 1);
    const Answer list = get(QStringLiteral("/shifts"), o.token);
    ASSERT_EQ(list.body["items"].size(), 1u);
    EXPECT_EQ(list.body["items"][0]["status"], "CLOSED");
    EXPECT_EQ(list.body["items"][0]["counterCode"], "C2");
    // This is a new event and not a repeat of the first close, so it gets an error and no stored
    // answer. The figures of a closed shift can't be overwritten.
    EXPECT_EQ(post(QStringLiteral("/shifts/close"),
                   event(o.shopId, cashier.deviceId, Json{{"shiftId", shift.toStdString()}, {"declaredCash", "1.00"}, {"declaredUpi", "0.00"}}),
                   cashier.token)
                  .code(),
              "SHIFT_CLOSED");
}

// The helper gathers the goods and the cashier takes the money. The bill id made by the helper
// runs through all three calls and connects them.
TEST_F(Events, AHelpersCartWaitsAtTheCountersUntilItIsBilled) {
    const ShopOwner o = openShop(kOwnerPhone);
    const Counter helper = pairCounter(o, "HELPER");
    const Counter cashier = pairCounter(o);
    const QString p = addProduct(o, "Sugar", 1, "45.00");
    const QString bill = newId();
    const Json handover = event(o.shopId, helper.deviceId,
                                Json{{"billId", bill.toStdString()}, {"billNumber", "C2-0001"},
                                     {"items", Json::array({Json{{"shopProductId", p.toStdString()}, {"qtySold", "2.000"},
                                                                 {"unitSellingPrice", "45.00"}}})}});
    const Answer sent = post(QStringLiteral("/bills/handover"), handover, helper.token);
    ASSERT_EQ(sent.status, 200) << sent.body.dump();
    EXPECT_EQ(sent.body["handoverToken"], 1);
    const Answer waiting = get(QStringLiteral("/handovers"), cashier.token);
    ASSERT_EQ(waiting.body["carts"].size(), 1u);
    const Json cart = waiting.body["carts"][0];
    EXPECT_EQ(cart["billNumber"], "C2-0001");
    EXPECT_EQ(cart["fromCounterCode"], "C2");
    // 2.000 at 45.00. The product name is sent along with the line, so the waiting list can be
    // shown as it comes.
    EXPECT_EQ(cart["grossAmount"], "90.00");
    EXPECT_EQ(cart["items"][0]["productName"], "Sugar");
    EXPECT_EQ(cart["items"][0]["lineTotal"], "90.00");

    // The cashier sells under the bill id and bill number of the helper, although the number
    // starts with C2 and the cashier is C3. A new id would leave the cart waiting.
    Json s = event(o.shopId, cashier.deviceId,
                   Json{{"billId", bill.toStdString()}, {"billNumber", "C2-0001"}, {"paymentMethod", "UPI_DIRECT"},
                        {"items", handover["items"]}});
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), s, cashier.token).status, 200);
    EXPECT_EQ(get(QStringLiteral("/handovers"), cashier.token).body["carts"].size(), 0u);
    // Once the cart is billed, the helper can no longer withdraw it; the late cancel learns that
    // it was collected.
    EXPECT_EQ(post(QStringLiteral("/bills/handover/cancel"), event(o.shopId, helper.deviceId, Json{{"billId", bill.toStdString()}}),
                   helper.token)
                  .code(),
              "ALREADY_COLLECTED");
}

using Http = ServerFixture;

// Looks at the connection itself: several requests in one write, clients that leave halfway, and a
// method that the path doesn't offer.
TEST_F(Http, PipelinedRequestsAreAnsweredInOrderAndALeavingClientHarmsNoOne) {
    // The length of 20 is the exact size of the small JSON body. If it were off by one, the next
    // request would be read from the wrong place. The last request asks for the connection to be
    // closed.
    const QByteArray two =
        "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /auth/refresh HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 20\r\n\r\n"
        "{\"refreshToken\":\"z\"}"
        "GET /auth/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    const QByteArray answer = raw(two);
    // Each search starts behind the last hit, so the two 401 answers are told apart. A missing
    // answer gives -1 and fails the comparison.
    const int a = answer.indexOf("HTTP/1.1 404");
    const int b = answer.indexOf("HTTP/1.1 401", a + 1);
    const int c = answer.indexOf("HTTP/1.1 401", b + 1);
    EXPECT_TRUE(a == 0 && b > a && c > b) << answer.toStdString();
    EXPECT_TRUE(answer.contains("\"code\":\"NOT_FOUND\""));

    // Each of the five announces 100 bytes, sends five and goes. The ordinary request after them
    // shows that the server isn't left waiting for the rest.
    for (int i = 0; i < 5; ++i) raw("POST /auth/refresh HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"ref", 0, true);
    EXPECT_EQ(post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", "z"}}).status, 401);
    // The path is known and the method isn't, which is 405. An unknown path, as in the first
    // request above, is 404.
    EXPECT_EQ(call(QStringLiteral("PATCH"), QStringLiteral("/auth/me"), Json::object()).status, 405);
}

// Devices that trust this authority would have to be set up again if it changed, so it must be
// read back from the data folder after a restart.
TEST_F(Http, TheCertificateAuthorityIsMadeOnceAndKeptAcrossRestarts) {
    const QSslCertificate ca = server->tls().ca;
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("ca.pem"))));
    // The private key can sign certificates that the devices would accept, so other users of the
    // machine must not be able to read the file.
    const auto perms = QFile::permissions(QDir(dir.path()).filePath(QStringLiteral("ca-key.pem")));
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A client that connects by address compares it with the address entries of the certificate,
    // so a name entry would not do.
    const QStringList names = server->tls().server.subjectAlternativeNames().values(QSsl::IpAddressEntry);
    EXPECT_TRUE(names.contains(QStringLiteral("127.0.0.1")));
    restartServer();
    EXPECT_EQ(server->tls().ca, ca);
    EXPECT_EQ(get(QStringLiteral("/auth/me")).status, 401) << "the restarted server answers over the same trust";
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// Computer sign-in can be turned off on a running server. A start then answers 503 at once, so the
// computer gets no request id to wait on.
TEST_F(Devices, WithComputerSignInOffAStartIsRefusedAsUnavailable) {
    server->api().setPcSignIn(false);
    const Answer start = post(QStringLiteral("/auth/pc-sign-in"), Json{{"installId", "install-pc"}, {"remember", "DEVICE"}});
    EXPECT_EQ(start.status, 503);
    EXPECT_EQ(signIn(kOwnerPhone, QStringLiteral("install-pc")).status, 200) << "the code still signs in";
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// A shared computer has a fixed end counted from sign-in, while the others have an idle time that
// starts again with each refresh. Three sessions are carried along one timeline to show the
// difference.
TEST_F(Sign, ASharedComputerSignsOutAfterTwelveHoursAndOthersAfterThirtyIdleDays) {
    const ShopOwner o = openShop(kOwnerPhone);
    // Goes through a complete computer sign-in and returns its refresh token. It uses the owner's
    // access token, so it must run before the clock moves past that token's 15 minutes.
    const auto computer = [&](const char* remember, const char* install) {
        const Answer start = post(QStringLiteral("/auth/pc-sign-in"), Json{{"installId", install}, {"remember", remember}});
        const QString id = str(start, "requestId");
        EXPECT_EQ(post(QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/decision"), Json{{"approve", true}}, o.token).status, 200);
        return post(QStringLiteral("/auth/pc-sign-in/") + id + QStringLiteral("/poll"), Json{{"pollSecret", start.text("pollSecret")}})
            .text("refreshToken");
    };
    std::string shared = computer("SHARED", "install-shared");
    std::string own = computer("DEVICE", "install-own");
    std::string byCode = o.refresh.toStdString();
    // Changes the caller's variable when a refresh succeeds and leaves it alone when one fails.
    // Each session thus goes on with its newest token, and a 401 later means its time is up, not
    // that an old token was sent.
    const auto renew = [&](std::string& token) {
        const Answer a = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", token}});
        if (a.status == 200) token = a.text("refreshToken");
        return a.status;
    };
    clock.advance(11 * 3600 * 1000LL);
    EXPECT_EQ(renew(shared), 200);
    // Twelve hours and one millisecond after sign-in, but just one hour after the last refresh. An
    // idle limit would let this through.
    clock.advance(3600 * 1000LL + 1);
    EXPECT_EQ(renew(shared), 401) << "twelve hours after sign-in, refreshes or not";
    EXPECT_EQ(renew(own), 200);
    EXPECT_EQ(renew(byCode), 200);
    // The product is 2505600000, more than a 32-bit int can hold. The long long factor keeps it
    // from overflowing, so it has to stay in these sums.
    clock.advance(29 * 24 * 3600 * 1000LL);
    // Only this session is refreshed here; the one signed in by code is left idle on purpose.
    EXPECT_EQ(renew(own), 200) << "each use gives another 30 days";
    // One millisecond over 30 days since the last refresh of the approved computer. The session
    // signed in by code has then been idle for 59 days, so both are refused.
    clock.advance(30 * 24 * 3600 * 1000LL + 1);
    EXPECT_EQ(renew(own), 401);
    EXPECT_EQ(renew(byCode), 401);
}

}  // namespace
}  // namespace tavelko::test
