/*
 * Drives a running hub over real loopback HTTP and checks the status, body and signature of its
 * answers against a clock the tests move by hand. Requests go out through clients that sign with a
 * key derived from device, role, counter code, key version and shop secret; the tests then read
 * the store's rows to see what a request left behind. Refusals made before a request is verified
 * (too large, stale time, other key version, bad signature) must come back unsigned, while answers
 * to verified requests, errors included, must carry a signature bound to the request's nonce. Most
 * tests rely on the fixture's started server and clients, and those that restart the hub must make
 * new clients, because each start asks for port 0 and gets a new port.
 */
#include "hub_server_fixture.h"

#include <QTcpServer>

#include <algorithm>

namespace tavelko::test {
namespace {

using HubServerTest = HubServerFixture;

TEST_F(HubServerTest, PingAnswersSignedWithTheHubsKeyVersionAndClock) {
    QString nonce;
    const auto answer = counter->get("/lan/v1/ping", &nonce);
    EXPECT_EQ(answer.status, 200);
    // The signature is checked against the nonce this request carried, so a correctly signed
    // answer to some other request would not pass.
    EXPECT_TRUE(counter->signedFor(answer, nonce));
    EXPECT_EQ(answer.body, encodeLanBody(LanJson{{"hub", true}, {"protocol", 1}, {"keyVersion", 3}, {"nowMs", clock.now()}}));
    EXPECT_EQ(answer.header("content-type"), QByteArray("application/json; charset=utf-8"));
    EXPECT_EQ(answer.header("cache-control"), QByteArray("no-store"));
    // Another device's key does not verify this answer.
    EXPECT_FALSE(helper->signedFor(answer, nonce));
}

TEST_F(HubServerTest, CartsGoInListClaimAndCompleteOverTheWire) {
    const LanJson body = cart(1).toJson();
    QString nonce;
    auto answer = helper->post("/lan/v1/carts", body, &nonce);
    ASSERT_EQ(answer.status, 201);
    EXPECT_TRUE(helper->signedFor(answer, nonce));
    const auto view = LanCartView::fromJson(answer.json()["cart"]);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->token, 1);
    EXPECT_EQ(view->state, LanCartState::waiting);

    // Time moves on before the repeat so that an answer rebuilt with the current time would differ
    // from the first one. The byte comparison below holds only if the hub returns the stored cart
    // unchanged, with 200 in place of 201.
    clock.advance(1000);
    const auto again = helper->post("/lan/v1/carts", body);
    EXPECT_EQ(again.status, 200);  // a repeat, the same view
    EXPECT_EQ(again.body, answer.body);
    EXPECT_EQ(cartRows().size(), 1u);

    auto listed = counter->get("/lan/v1/carts");
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(parseLanCartList(listed.json()), std::vector<LanCartView>{*view});

    answer = counter->post(billPath(eventId(1), "claim"), LanJson::object());
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["cart"]["claimedByCounterCode"], "C1");
    // The lease runs from the moment of the claim, not of the hand-in: the clock already stands
    // 1000 ms after the cart arrived, and the lease ends 120000 ms after that later time.
    EXPECT_EQ(answer.json()["cart"]["leaseUntilMs"], clock.now() + 120000);

    answer = counter->post(billPath(eventId(1), "complete"), LanJson::object());
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["cart"]["state"], "COLLECTED");
    // Completing takes the cart off the counter's list, which held exactly this one cart before
    // the claim.
    EXPECT_EQ(counter->get("/lan/v1/carts").json(), (LanJson{{"carts", LanJson::array()}}));

    // A helper's list keeps its billed cart.
    listed = helper->get("/lan/v1/carts");
    EXPECT_EQ(listed.json()["carts"][0]["state"], "COLLECTED");
}

TEST_F(HubServerTest, StoreRefusalsAnswerTheirStatusSigned) {
    ok(submit(cart(1)));
    ok(submit(cart(2)));
    // Cart 2 is claimed by another counter so that completing it below fails with not_holder. Cart
    // 1 stays unclaimed, so the helper's refused claim on it is down to the role and not to the
    // state of the cart.
    ok(runTask(store.claim(kOtherCounter, eventId(2))));
    struct Case {
        const char* name;
        LanTestClient* client;
        QByteArray target;
        LanJson body;
        int status;
        LanJson answer;
    };
    // Each case reaches a different refusal: the sender's role, a body whose counter code is not
    // the sender's, a bill number already in use, an unknown id, a cart held by someone else, and
    // ids of the wrong form. The version 4 id differs from an accepted one in the first digit of
    // its third group, and the id with a quote keeps the full 36 characters, so a length check
    // alone would let it through.
    const Case cases[] = {
        {"a counter hands in", counter.get(), "/lan/v1/carts", cart(7, kCounter).toJson(), 403, errorBody("forbidden")},
        {"another counter code", helper.get(), "/lan/v1/carts", cart(7, kOtherHelper).toJson(), 400,
         errorBody("bad_request")},
        {"a taken number", helper.get(), "/lan/v1/carts",
         LanCartSubmit{eventId(8), QStringLiteral("H1-1"), cart(8).lines}.toJson(), 409,
         errorBody("conflict", "number_taken")},
        {"no such cart", counter.get(), billPath(eventId(9), "claim"), LanJson::object(), 404, errorBody("not_found")},
        {"held elsewhere", counter.get(), billPath(eventId(2), "complete"), LanJson::object(), 409,
         errorBody("conflict", "not_holder")},
        {"a helper claims", helper.get(), billPath(eventId(1), "claim"), LanJson::object(), 403, errorBody("forbidden")},
        {"not a uuid", counter.get(), "/lan/v1/carts/12345/cancel", LanJson::object(), 400, errorBody("bad_request")},
        {"a uuid of another version", counter.get(), "/lan/v1/carts/01890a5d-ac96-4ab2-80e2-000000000001/cancel",
         LanJson::object(), 400, errorBody("bad_request")},
        {"an id with a quote", counter.get(), "/lan/v1/carts/01890a5d-ac96-7ab2-80e2-00000000000'/cancel",
         LanJson::object(), 400, errorBody("bad_request")},
    };
    const auto before = cartRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString nonce;
        const auto answer = c.client->post(c.target, c.body, &nonce);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.json(), c.answer);
        EXPECT_TRUE(c.client->signedFor(answer, nonce));
        // Whole rows are compared rather than their count, so a refused claim or complete that
        // still touched a holder, lease or state would show up.
        EXPECT_EQ(cartRows(), before);
    }
}

// Bill ids are matched as exact text. Both spellings name the same UUID, yet a cart handed in with
// upper-case letters is not found under the lower-case path, so neither the route nor the store
// may fold the case.
TEST_F(HubServerTest, AnUpperCaseBillIdInThePathReachesTheStoreAsSent) {
    LanCartSubmit upper = cart(1);
    upper.billId = eventId(1).toUpper();
    ok(submit(upper));
    EXPECT_EQ(counter->post(billPath(eventId(1), "claim"), LanJson::object()).status, 404);
    const auto answer = counter->post(billPath(eventId(1).toUpper(), "claim"), LanJson::object());
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["cart"]["billId"], eventId(1).toUpper().toStdString());
}

TEST_F(HubServerTest, MalformedCartBodiesAnswerBadRequestAndChangeNothing) {
    ok(submit(cart(1)));
    const auto before = cartRows();
    auto withLine = [](const LanJson& lineJson) {
        LanJson body = cart(5).toJson();
        body["lines"] = LanJson::array({lineJson});
        return encodeLanBody(body);
    };
    LanJson good = line(QStringLiteral("p-1"), 1500, 3333).toJson();
    good["lineTotalPaise"] = 5000;  // 4999.5 rounded half away from zero
    // Copies the good line and replaces one field, so a case departs from an accepted body in a
    // single named value. The unchanged line is itself accepted at the end of the test, which
    // shows that the rest of the body is not what gets refused.
    auto changed = [&](const char* key, LanJson value) {
        LanJson l = good;
        l[key] = std::move(value);
        return withLine(l);
    };
    auto cartWith = [](const char* key, LanJson value) {
        LanJson body = cart(5).toJson();
        body[key] = std::move(value);
        return encodeLanBody(body);
    };
    // Built separately because it needs many lines: the loop runs from 0 to 200 and so adds 201 of
    // them, with distinct product ids.
    LanJson manyLines = cart(5).toJson();
    manyLines["lines"] = LanJson::array();
    for (int i = 0; i < 201; ++i) manyLines["lines"].push_back(line(QStringLiteral("p-%1").arg(i), 1000, 10).toJson());
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"no body", QByteArray()},
        {"not UTF-8", QByteArray("{\"billId\":\"\xff\xfe\"}")},
        {"overlong UTF-8", QByteArray("{\"billId\":\"\xc0\xaf\"}")},
        {"not JSON", QByteArray("{\"billId\":")},
        {"a list", QByteArray("[]")},
        {"trailing bytes", encodeLanBody(cart(5).toJson()) + "x"},
        {"201 lines", encodeLanBody(manyLines)},
        {"no lines", cartWith("lines", LanJson::array())},
        {"lines not a list", cartWith("lines", LanJson::object())},
        {"a line total of 4999", changed("lineTotalPaise", 4999)},
        {"a product name of 121", changed("productName", std::string(121, 'n'))},
        {"an empty product name", changed("productName", "")},
        {"a unit type of 17", changed("unitType", std::string(17, 'u'))},
        {"a quantity over a million units", changed("qtyMilli", 1000000001)},
        {"a fractional quantity", changed("qtyMilli", 1500.0)},
        {"a price over a million rupees", changed("unitPricePaise", 100000001)},
        {"a product id with a slash", changed("shopProductId", "p/1")},
        {"ten digits after the hyphen", cartWith("billNumber", "H1-1234567890")},
        {"a lower-case counter code", cartWith("billNumber", "h1-5")},
        {"a bill id that is no UUIDv7", cartWith("billId", "not-a-uuid")},
        {"a bill id of another kind", cartWith("billId", 17)},
    };
    // The bodies are sent raw through a request, since several of them are not JSON and could not
    // pass through the helper that takes a LanJson. Bytes ff and fe never occur in UTF-8, and c0
    // af is a two-byte form of the slash that UTF-8 forbids. A quantity of 1500.0 is refused
    // although it equals 1500, because it is written as a floating-point number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanTestRequest request;
        request.method = "POST";
        request.target = "/lan/v1/carts";
        request.body = c.body;
        QString nonce;
        const auto answer = helper->send(request, &nonce);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.json(), errorBody("bad_request"));
        // A malformed body still gets a signed answer: the signature covers the raw bytes, so the
        // request verifies before its JSON is read.
        EXPECT_TRUE(helper->signedFor(answer, nonce));
        EXPECT_EQ(cartRows(), before);
    }
    // The boundaries themselves are read: 4999.5 rounds to 5000, one digit after the hyphen.
    LanJson edge = cart(5).toJson();
    edge["billNumber"] = "H1-5";
    edge["lines"] = LanJson::array({good});
    // The refused carts above used the same bill id, apart from the cases that changed it. A 201
    // here, where a repeat would give 200, shows again that none of them was stored.
    EXPECT_EQ(helper->post("/lan/v1/carts", edge).status, 201);
}

// The limit is inclusive: 64 * 1024 = 65536 bytes are accepted and 65537 are refused. It has to
// hold for a declared length and for a chunked body, where the size is known only by counting as
// the bytes come in.
TEST_F(HubServerTest, BodiesOverSixtyFourKibibytesAreRefusedUnsignedHoweverTheyArrive) {
    // A notice padded with white space to the exact size: still valid JSON.
    auto bodyOf = [](int n, qsizetype size) {
        QByteArray body = encodeLanBody(notice(n).toJson());
        return body + QByteArray(size - body.size(), ' ');
    };
    struct Case {
        const char* name;
        bool declareLength;
        bool chunked;
    };
    // Without a declared length a request body can only arrive chunked.
    const Case cases[] = {{"declared", true, false}, {"chunked", false, true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanTestRequest request;
        request.method = "POST";
        request.target = "/lan/v1/notices";
        request.declareLength = c.declareLength;
        request.chunked = c.chunked;
        request.body = bodyOf(++n, 65537);
        const auto refused = counter->send(request);
        EXPECT_EQ(refused.status, 413);
        EXPECT_EQ(refused.json(), errorBody("too_large"));
        EXPECT_FALSE(refused.header(kLanSignatureHeader));
        // The hub closes the connection after this refusal, as unread body bytes could otherwise
        // be taken for the start of the next request. The send below therefore has to work on a
        // new connection.
        EXPECT_TRUE(counter->connectionClosed());

        request.body = bodyOf(n, 65536);
        // The same notice number is used for the refused and the accepted body, so 201 also shows
        // that the oversized one left nothing behind.
        EXPECT_EQ(counter->send(request).status, 201);
    }
    EXPECT_EQ(noticeRows().size(), 2u);

    // A length over the cap is refused before its body is sent at all.
    LanTestRequest request;
    request.method = "POST";
    request.target = "/lan/v1/notices";
    // Only the header claims ten million bytes; no such body follows. The hub must answer from the
    // header alone, since waiting for the body would leave this request without an answer.
    request.overrides = {{"content-length", QByteArray("10000000")}};
    const auto refused = counter->send(request);
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.json(), errorBody("too_large"));
    EXPECT_EQ(noticeRows().size(), 2u);
}

// The window is inclusive on both sides: a request 120000 ms early or late passes and one more
// millisecond is refused. The stale answer is unsigned, while accepted ones are signed as usual.
TEST_F(HubServerTest, TheRequestTimeMayBeOffByTwoMinutesAtMost) {
    const struct {
        qint64 offset;
        int status;
    } cases[] = {{120000, 200}, {-120000, 200}, {120001, 401}, {-120001, 401}, {0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        LanTestRequest request;
        request.target = "/lan/v1/ping";
        request.timeMs = clock.now() + c.offset;
        QString nonce;
        const auto answer = counter->send(request, &nonce);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 401) {
            EXPECT_EQ(answer.json(), errorBody("stale_time"));
            EXPECT_FALSE(answer.header(kLanSignatureHeader));
        } else {
            EXPECT_TRUE(counter->signedFor(answer, nonce));
        }
    }
}

TEST_F(HubServerTest, ARequestSentTwiceIsReplayedUntilItsTimeIsStale) {
    LanTestRequest request;
    request.method = "POST";
    request.target = "/lan/v1/notices";
    request.body = encodeLanBody(notice(1).toJson());
    // The request is built once and its bytes are sent repeatedly, so time, nonce and signature
    // stay the same. Sending the request object again could produce a new nonce, and then nothing
    // would count as a replay.
    const QByteArray raw = counter->build(request);
    EXPECT_EQ(counter->exchange(raw).status, 201);
    clock.advance(3000);
    auto answer = counter->exchange(raw);
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.json(), errorBody("replayed"));
    // 3000 + 127000 = 130000 ms have passed, beyond the 120000 ms allowed, so the answer changes
    // from replayed to stale_time. A nonce therefore has to be remembered only for as long as the
    // time of its request would still be accepted.
    clock.advance(127000);  // 130 s after its time
    answer = counter->exchange(raw);
    EXPECT_EQ(answer.json(), errorBody("stale_time"));
    EXPECT_EQ(noticeRows().size(), 1u);

    // A nonce is remembered per device: another device may use the same one.
    request.timeMs = std::nullopt;
    request.nonce = QStringLiteral("0123456789abcdef0123456789abcdef");
    request.body = encodeLanBody(notice(2).toJson());
    EXPECT_EQ(counter->send(request).status, 201);
    request.body = encodeLanBody(notice(3).toJson());
    EXPECT_EQ(clientFor(kOtherCounter)->send(request).status, 201);
    // This counter used the nonce with notice 2, and the body now carries notice 3. It is refused
    // all the same, so a replay is recognised by device and nonce and not by the content.
    EXPECT_EQ(counter->send(request).json(), errorBody("replayed"));
}

// The key version is compared before the signature. A request correctly signed with version 2 and
// one with a made-up signature get the same 409, which names the hub's version so that a device
// can tell it needs a newer key. The answer is unsigned because the two sides hold different keys.
TEST_F(HubServerTest, AnotherKeyVersionAnswersTheHubsVersionWhateverTheSignature) {
    auto old = clientFor(kCounter, 2);
    for (const char* signature : {"", "0000000000000000000000000000000000000000000000000000000000000000"}) {
        SCOPED_TRACE(signature);
        LanTestRequest request;
        request.target = "/lan/v1/ping";
        if (*signature) request.overrides = {{kLanSignatureHeader, QByteArray(signature)}};
        const auto answer = old->send(request);
        EXPECT_EQ(answer.status, 409);
        EXPECT_EQ(answer.body, encodeLanBody(LanJson{{"error", "key_version"}, {"keyVersion", 3}}));
        EXPECT_FALSE(answer.header(kLanSignatureHeader));
    }
    // A replaced key counts from the next request on.
    keyring->replace(4, kShopSecret + QStringLiteral("-next"));
    // The server reads the keyring at each request, so replacing the key needs no restart. The
    // client still signs with version 3 and is now the outdated one.
    EXPECT_EQ(counter->get("/lan/v1/ping").json(), (LanJson{{"error", "key_version"}, {"keyVersion", 4}}));
    counter = std::make_unique<LanTestClient>(
        *server->port(), LanSigner::derived(kCounter.deviceId, kCounter.role, kCounter.counterCode, 4,
                                            kShopSecret + QStringLiteral("-next")),
        clock.function());
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
}

TEST_F(HubServerTest, AKeyRefreshThroughTheServerTurnsAwayTheOldVersionAtTheNextRequest) {
    const QString next = kShopSecret + QStringLiteral("-four");
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
    // A bad key set is refused and the running one stays.
    EXPECT_THROW(server->replaceKey(4, QStringLiteral("short")), std::invalid_argument);
    // The rejected secret must be caught before anything is replaced; otherwise the hub would be
    // left with version 4 and an unusable key, turning away every device.
    EXPECT_EQ(server->keyVersion(), 3);
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);

    server->replaceKey(4, next);
    EXPECT_EQ(server->keyVersion(), 4);
    // The same open connection, still signing with version 3.
    const auto old = counter->get("/lan/v1/ping");
    EXPECT_EQ(old.status, 409);
    EXPECT_EQ(old.body, encodeLanBody(LanJson{{"error", "key_version"}, {"keyVersion", 4}}));
    EXPECT_FALSE(old.header(kLanSignatureHeader));
    // A version-4 key derived from the old secret does not verify.
    counter->setSigner(LanSigner::derived(kCounter.deviceId, kCounter.role, kCounter.counterCode, 4, kShopSecret));
    // The version number now matches, so the request gets past the version check and fails on the
    // signature instead: 401 in place of 409.
    EXPECT_EQ(counter->get("/lan/v1/ping").json(), errorBody("unauthorized"));
    counter->setSigner(LanSigner::derived(kCounter.deviceId, kCounter.role, kCounter.counterCode, 4, next));
    QString nonce;
    const auto fresh = counter->get("/lan/v1/ping", &nonce);
    EXPECT_EQ(fresh.status, 200);
    EXPECT_TRUE(counter->signedFor(fresh, nonce));
    EXPECT_EQ(fresh.json()["keyVersion"], 4);
}

TEST_F(HubServerTest, RequestsThatDoNotVerifyAnswerUnauthorizedUnsignedAndLeaveNoTrace) {
    const QByteArray body = encodeLanBody(notice(1).toJson());
    // Builds a valid notice request and lets each case alter it. Overrides replace or drop a
    // header without signing again, so the signature keeps covering the original values. The
    // upper-case nonce is different: it is set before signing and is refused for its form.
    auto post = [&](auto change) {
        LanTestRequest request;
        request.method = "POST";
        request.target = "/lan/v1/notices";
        request.body = body;
        change(request);
        return request;
    };
    const QByteArray tampered = encodeLanBody(notice(1, {{QStringLiteral("p-1"), -1}}).toJson());
    const struct {
        const char* name;
        LanTestRequest request;
    } cases[] = {
        {"no signature", post([](LanTestRequest& r) { r.overrides = {{"x-zv-signature", std::nullopt}}; })},
        {"no device", post([](LanTestRequest& r) { r.overrides = {{"x-zv-device", std::nullopt}}; })},
        {"an upper-case nonce",
         post([](LanTestRequest& r) { r.nonce = QStringLiteral("0123456789ABCDEF0123456789abcdef"); })},
        {"a role outside the three", post([](LanTestRequest& r) { r.overrides = {{"x-zv-role", "ADMIN"}}; })},
        {"another role than signed", post([](LanTestRequest& r) { r.overrides = {{"x-zv-role", "OWNER"}}; })},
        {"another device than signed", post([](LanTestRequest& r) { r.overrides = {{"x-zv-device", "counter-9"}}; })},
        {"another counter than signed", post([](LanTestRequest& r) { r.overrides = {{"x-zv-counter", "C9"}}; })},
        {"a changed body", post([&](LanTestRequest& r) {
             // The body is swapped in the finished bytes further down, after signing. The length
             // header has to fit the new body already, or the hub would read a wrong number of
             // bytes and the case would no longer test the signature.
             r.overrides = {{"content-length", QByteArray::number(tampered.size())}};
         })},
        {"a changed target", post([](LanTestRequest& r) { r.overrides = {}; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString nonce;
        QByteArray raw = counter->build(c.request, &nonce);
        if (std::string(c.name) == "a changed body") raw.replace(body, tampered);
        // The query is added after signing, so this case fails only if the signature covers the
        // whole target and not just the path.
        if (std::string(c.name) == "a changed target") raw.replace("/lan/v1/notices", "/lan/v1/notices?after=0");
        const auto answer = counter->exchange(raw);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.json(), errorBody("unauthorized"));
        EXPECT_FALSE(answer.header(kLanSignatureHeader));
    }
    EXPECT_TRUE(noticeRows().empty());

    // A refused request's nonce stays usable.
    LanTestRequest request = post([](LanTestRequest& r) { r.nonce = QStringLiteral("00000000000000000000000000000001"); });
    LanTestRequest wrongKey = request;
    wrongKey.overrides = {{"x-zv-signature", QByteArray(64, 'a')}};
    // Both requests carry the same nonce. The 201 that follows proves that a nonce is recorded
    // only once its request has verified; recording it earlier would let an unverified request use
    // up the nonce of a genuine one.
    EXPECT_EQ(counter->send(wrongKey).status, 401);
    EXPECT_EQ(counter->send(request).status, 201);
}

TEST_F(HubServerTest, ADeviceSpeaksOnlyForTheFirstCounterCodeItUsed) {
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
    // A valid key of the same device, signing for another counter code.
    auto other = std::make_unique<LanTestClient>(
        *server->port(), LanSigner::derived(kCounter.deviceId, kCounter.role, QStringLiteral("C7"), kHubKeyVersion,
                                            kShopSecret),
        clock.function());
    const auto answer = other->get("/lan/v1/ping");
    // The key itself is valid, as it was derived for C7 with the right secret. The refusal comes
    // from the earlier ping, which tied this device to its first counter code.
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.json(), errorBody("unauthorized"));
    // The refused attempt changes nothing for the device's own code, and it does not reserve C7
    // either, which is why another device gets that code below.
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
    // Another device may use that code.
    EXPECT_EQ(clientFor(LanActor{QStringLiteral("counter-7"), QStringLiteral("C7"), QStringLiteral("CASHIER")})
                  ->get("/lan/v1/ping")
                  .status,
              200);
}

TEST_F(HubServerTest, CounterCodesStayPinnedAcrossARestartOfTheHubAndOfTheApp) {
    const LanActor sameDeviceOtherCode{kCounter.deviceId, QStringLiteral("C7"), kCounter.role};
    const LanActor otherDeviceSameCode{QStringLiteral("counter-9"), kCounter.counterCode, kCounter.role};
    const LanActor newcomer{QStringLiteral("counter-9"), QStringLiteral("C9"), QStringLiteral("CASHIER")};
    // Run against whichever server is current, and the order of its requests matters. Device
    // counter-9 first tries the code held by kCounter and must be refused without being tied to
    // it; otherwise its later ping as newcomer with C9 would fail. From the second run on, the
    // newcomer's pin also has to come from the database.
    const auto expectPins = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto refused = clientFor(otherDeviceSameCode)->get("/lan/v1/ping");
        EXPECT_EQ(refused.status, 401);
        EXPECT_EQ(refused.json(), errorBody("unauthorized"));
        EXPECT_EQ(clientFor(sameDeviceOtherCode)->get("/lan/v1/ping").status, 401);
        EXPECT_EQ(clientFor(kCounter)->get("/lan/v1/ping").status, 200);
        EXPECT_EQ(clientFor(newcomer)->get("/lan/v1/ping").status, 200);
        const std::vector<LanCounterPin> expected{{kCounter.deviceId, kCounter.counterCode},
                                                  {newcomer.deviceId, newcomer.counterCode}};
        auto pins = runTask(hubStore->counterPins());
        // Sorted by device so that the comparison does not depend on the order in which the store
        // returns the pins.
        std::sort(pins.begin(), pins.end(), [](const auto& a, const auto& b) { return a.deviceId < b.deviceId; });
        EXPECT_EQ(pins, expected);
    };
    // The first device to speak for a code holds it, before any restart too.
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
    expectPins("while the hub runs");

    // The hub stops and starts again, with a store of its own.
    counter.reset();
    helper.reset();
    server.reset();
    hubStore = std::make_shared<LanHubStore>(&database, clock.function());
    server = std::make_unique<LanHubServer>(keyring, clock.function(), hubStore);
    runTask(server->start(QHostAddress::LocalHost, 0));
    expectPins("after the hub restarted");

    // The app restarts: the database file is opened anew.
    server.reset();
    hubStore.reset();
    // The server and the store are released before the database closes, as the store works through
    // a pointer to it.
    runTask(database.close());
    db::AppDatabase reopened{db::openAppConnectionAt(folder.path())};
    hubStore = std::make_shared<LanHubStore>(&reopened, clock.function());
    server = std::make_unique<LanHubServer>(keyring, clock.function(), hubStore);
    runTask(server->start(QHostAddress::LocalHost, 0));
    expectPins("after the app restarted");
    // The store points at a database that is local to this test, while the store's holder belongs
    // to the fixture and lives longer. Both are therefore released before the database is closed
    // and goes out of scope.
    server.reset();
    hubStore.reset();
    runTask(reopened.close());
}

TEST_F(HubServerTest, TheHundredAndTwentyFirstRequestInTenSecondsIsRateLimitedSigned) {
    const qint64 start = clock.now();
    // The clock stands still during the loop, so all 120 requests fall on the same millisecond. At
    // 9999 ms they still count and the next one is refused; at 10000 ms they have left the window
    // and requests pass again.
    for (int i = 0; i < 120; ++i) ASSERT_EQ(counter->get("/lan/v1/ping").status, 200) << i;
    clock.set(start + 9999);
    QString nonce;
    auto answer = counter->get("/lan/v1/ping", &nonce);
    EXPECT_EQ(answer.status, 429);
    EXPECT_EQ(answer.json(), errorBody("rate_limited"));
    EXPECT_TRUE(counter->signedFor(answer, nonce));
    EXPECT_EQ(helper->get("/lan/v1/ping").status, 200);  // each device has its own window
    clock.set(start + 10000);
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
}

TEST_F(HubServerTest, NoticesPostOnceAndListWithTheirLimits) {
    EXPECT_EQ(counter->get("/lan/v1/notices").body, QByteArray(R"({"notices":[],"latestSeq":0})"));

    const LanJson body = notice(1).toJson();
    auto first = counter->post("/lan/v1/notices", body);
    EXPECT_EQ(first.status, 201);
    const auto stored = lanNoticeFromJson(first.json()["notice"]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->seq, 1);
    EXPECT_EQ(stored->fromCounterCode, QStringLiteral("C1"));
    clock.advance(2000);
    const auto repeat = counter->post("/lan/v1/notices", body);
    EXPECT_EQ(repeat.status, 200);
    // The clock has moved by 2000 ms, so equal bytes mean that the repeat returns the stored
    // notice with its first sequence number and is not written again.
    EXPECT_EQ(repeat.body, first.body);
    // The same event id with other content is not a repeat. It is refused as a conflict, and the
    // first notice stays.
    const auto conflict = counter->post("/lan/v1/notices", notice(1, {{QStringLiteral("p-1"), -1}}).toJson());
    EXPECT_EQ(conflict.status, 409);
    EXPECT_EQ(conflict.json(), errorBody("conflict", "different_cart"));
    // A helper may post notices too.
    EXPECT_EQ(helper->post("/lan/v1/notices", notice(2).toJson()).status, 201);
    // Added directly through the store because 228 posts from one device on a standing clock would
    // run into the limit of 120 requests in ten seconds. With notices 1 and 2 this makes 230.
    for (int n = 3; n <= 230; ++n) runTask(store.addNotice(kOtherCounter, notice(n)));

    // Without a limit 200 notices are returned, and a limit of 500 is cut to 200 rather than
    // refused. After 225 the numbers 226 to 230 remain, which is 5. Numbers must be plain digits
    // given once: a sign, an exponent, an empty value, a repeated parameter or a value too large
    // for 64 bits is a bad request.
    const struct {
        const char* target;
        int status;
        size_t count;
    } cases[] = {
        {"/lan/v1/notices", 200, 200},
        {"/lan/v1/notices?after=0&limit=500", 200, 200},
        {"/lan/v1/notices?after=225", 200, 5},
        {"/lan/v1/notices?limit=3&after=10", 200, 3},
        {"/lan/v1/notices?after=230", 200, 0},
        {"/lan/v1/notices?after=-1", 400, 0},
        {"/lan/v1/notices?limit=0", 400, 0},
        {"/lan/v1/notices?after=", 400, 0},
        {"/lan/v1/notices?after=1e3", 400, 0},
        {"/lan/v1/notices?after=%2B5", 400, 0},
        {"/lan/v1/notices?after=5&after=6", 400, 0},
        {"/lan/v1/notices?limit=99999999999999999999", 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        QString nonce;
        const auto answer = counter->get(c.target, &nonce);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_TRUE(counter->signedFor(answer, nonce));
        if (c.status == 400) {
            EXPECT_EQ(answer.json(), errorBody("bad_request"));
            continue;
        }
        const auto list = parseLanNoticeList(answer.json());
        ASSERT_TRUE(list);
        // The latest number covers the whole store and not just the returned part, so it stays 230
        // even when the list is cut short or empty.
        EXPECT_EQ(list->latestSeq, 230);
        EXPECT_EQ(list->notices.size(), c.count);
    }

    const struct {
        const char* name;
        QByteArray body;
    } malformed[] = {
        {"a zero delta", encodeLanBody(notice(300, {{QStringLiteral("p-1"), 0}}).toJson())},
        {"a delta over a million units", encodeLanBody(notice(300, {{QStringLiteral("p-1"), 1000000001}}).toJson())},
        {"no items", encodeLanBody(notice(300, {}).toJson())},
        {"an event id that is no UUIDv7", QByteArray(R"({"eventId":"e-1","items":[{"shopProductId":"p-1","deltaMilli":1}]})")},
        {"not JSON", QByteArray("notice")},
    };
    const auto before = noticeRows();
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.name);
        LanTestRequest request;
        request.method = "POST";
        request.target = "/lan/v1/notices";
        request.body = c.body;
        EXPECT_EQ(counter->send(request).status, 400);
    }
    EXPECT_EQ(noticeRows(), before);
}

// A known path with the wrong method gets the same 404 as an unknown path, and a trailing slash
// makes a different path. The answers are signed, so verification comes before routing.
TEST_F(HubServerTest, UnknownRoutesAndOtherMethodsAnswerNotFoundSigned) {
    const struct {
        QByteArray method;
        QByteArray target;
    } cases[] = {
        {"GET", "/lan/v1/nothing"},    {"POST", "/lan/v1/ping"},       {"DELETE", "/lan/v1/carts"},
        {"GET", "/lan/v1/carts/"},     {"GET", "/lan/v2/ping"},        {"PUT", "/lan/v1/notices"},
        {"GET", "/lan/v1/carts/01890a5d-ac96-7ab2-80e2-000000000001/claim"},
        {"POST", "/lan/v1/carts/01890a5d-ac96-7ab2-80e2-000000000001/open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.method + ' ' + c.target).toStdString());
        LanTestRequest request;
        request.method = c.method;
        request.target = c.target;
        QString nonce;
        const auto answer = counter->send(request, &nonce);
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.json(), errorBody("not_found"));
        EXPECT_TRUE(counter->signedFor(answer, nonce));
    }
}

TEST_F(HubServerTest, AFailingHandlerAnswersServerErrorSignedAndRollsBack) {
    ok(submit(cart(1)));
    write([](db::Tx& tx) {
        db::HubCartsCompanion c;
        // Stored text that is not valid JSON makes the claim fail while it handles the cart. The
        // request itself is well formed, so the answer is 500 and not 400.
        c.linesJson = QStringLiteral("[]x");
        tx.update(db::HubCartsTable(), c, QString());
    });
    const auto before = cartRows();
    QString nonce;
    const auto answer = counter->post(billPath(eventId(1), "claim"), LanJson::object(), &nonce);
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.json(), errorBody("server_error"));
    EXPECT_TRUE(counter->signedFor(answer, nonce));
    // The snapshot was taken after the row was spoiled, so equality means that the failed claim
    // left no holder, lease or state behind.
    EXPECT_EQ(cartRows(), before);
    // The connection still serves.
    EXPECT_EQ(counter->get("/lan/v1/ping").status, 200);
}

TEST_F(HubServerTest, StartStopAndRestartKeepTheStoredNotices) {
    EXPECT_THROW(
        {
            try {
                runTask(server->start(QHostAddress::LocalHost, 0));
            } catch (const std::logic_error& e) {
                // EXPECT_THROW checks only the type, so the text is compared here and the
                // exception is thrown on for the outer check.
                EXPECT_STREQ(e.what(), "the hub server is already running");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(counter->post("/lan/v1/notices", notice(1).toJson()).status, 201);

    // A port in use is the caller's socket error.
    LanHubServer second(keyring, clock.function(), hubStore);
    EXPECT_THROW(runTask(second.start(QHostAddress::LocalHost, *server->port())), LanBindError);
    // A failed start leaves the second server without a port, as if it had not been started, and
    // the first keeps running on its own.
    EXPECT_EQ(second.port(), std::nullopt);

    server->stop();
    EXPECT_EQ(server->port(), std::nullopt);
    EXPECT_TRUE(counter->connectionClosed());
    server->stop();  // stopping twice is nothing

    server = std::make_unique<LanHubServer>(keyring, clock.function(), hubStore);
    runTask(server->start(QHostAddress::LocalHost, 0));
    counter = clientFor(kCounter);
    const auto list = parseLanNoticeList(counter->get("/lan/v1/notices").json());
    ASSERT_TRUE(list);
    // The notice was posted through the stopped server. The new one finds it because both use the
    // same store, and numbering is not reset by a restart.
    EXPECT_EQ(list->latestSeq, 1);
}

TEST_F(HubServerTest, AStopWhileARequestWaitsOnTheStoreEndsCleanly) {
    LanTestRequest request;
    request.method = "POST";
    request.target = "/lan/v1/carts";
    request.body = encodeLanBody(cart(1).toJson());
    // A bare socket is used because the client's send waits for the answer, and the test has to
    // stop the hub while the request is still being handled.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, *server->port());
    ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write(helper->build(request));
    // Stop as soon as the hub has the request; the store's transaction may still be running.
    ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
    // An empty write buffer says only that the bytes have left this socket, not that the hub has
    // read them. Running the event loop briefly gives it the chance to do so.
    drainEvents(5);
    server->stop();
    server.reset();
    // Work the store finishes after the server is gone still gets delivered while events run here.
    // A continuation that used the destroyed server would show itself at this point.
    drainEvents(200);
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // The cart either arrived whole or not at all.
    const auto rows = cartRows();
    // How far the transaction got depends on timing, so both outcomes are accepted: no row or one
    // row.
    EXPECT_LE(rows.size(), 1u);
}

}  // namespace
}  // namespace tavelko::test
