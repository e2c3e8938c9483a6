/*
 * Exercises LanHubClient from both sides of the wire. One fixture sends its calls to the real hub
 * on loopback, so routes, signing and refusals are checked together; the other faces a scripted
 * hub or a raw socket peer, where the test sets the answers, nonces and time. runTask drives a
 * call to its result, which kindOf turns into comparable text and valueOf unwraps. Two kinds of
 * time are in play: fake timers are moved with advance, while waitUntil and drainEvents let real
 * socket events through, so the timeout tests wait for the request to arrive before they move the
 * timers.
 */
#include "data/lan/lan_hub_client.h"

#include "hub_server_fixture.h"
#include "scripted_hub_fixture.h"
#include "support/qstring_printer.h"
#include "support/scripted_random_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace tavelko::test {
namespace {

// Pads n with zeros to twelve decimal digits, so billId(9) ends in 000000000009 and the text keeps
// the shape of a UUID. The client refuses a cart step whose id lacks that shape.
QString billId(int n) { return QStringLiteral("01890a5d-ac96-7ab2-80e2-%1").arg(n, 12, 10, QLatin1Char('0')); }

// Derives the device key from the shop secret the way a signer does, then copies the signer's
// fields into credentials. Passing another keyVersion gives a key that is well formed but belongs
// to that version.
LanCredentials credentialsOf(const LanActor& actor, qint64 keyVersion = kHubKeyVersion) {
    const LanSigner s = LanSigner::derived(actor.deviceId, actor.role, actor.counterCode, keyVersion, kShopSecret);
    return LanCredentials{s.deviceId, s.role, s.counterCode, s.keyVersion, s.deviceKey};
}

// The case and what it carries, as one text a test can compare.
template <class T>
std::string kindOf(const LanResult<T>& result) {
    // The visit has no catch-all branch, so a new alternative in LanResult stops this from
    // compiling until it gets a text of its own.
    return std::visit(overloaded{
                          [](const LanSuccess<T>&) { return std::string("success"); },
                          [](const LanHubError& e) { return "hub error " + e.error.error.toStdString(); },
                          [](const LanHint& e) { return "hint " + e.error.error.toStdString(); },
                          [](const LanUnreachable& e) { return "unreachable: " + e.reason.toStdString(); },
                          [](const LanUntrusted& e) { return "untrusted: " + e.reason.toStdString(); },
                      },
                      result);
}

// Returns a reference into the result. With a temporary, as in valueOf(runTask(...)), it is valid
// only until the end of the full expression, so callers compare it there or copy the value into a
// local.
template <class T>
const T& valueOf(const LanResult<T>& result) {
    // A static, because the function returns a reference and needs something that outlives the
    // call when there is no value. T must therefore be default constructible.
    static const T none{};
    const auto* ok = std::get_if<LanSuccess<T>>(&result);
    if (!ok) {
        // ADD_FAILURE records the failure and goes on; a fatal ASSERT could not be used here,
        // since it needs a function that returns void.
        ADD_FAILURE() << "not a success: " << kindOf(result);
        return none;
    }
    return ok->value;
}

// Clients against the real hub on 127.0.0.1, sharing its fake clock.
class HubClientTest : public HubServerFixture {
protected:
    std::unique_ptr<LanHubClient> clientAs(const LanActor& actor, qint64 keyVersion = kHubKeyVersion) {
        return clientWith(credentialsOf(actor, keyVersion));
    }
    // A null clockFn means the clock shared with the hub. A test passes another clock to make the
    // client's timestamps disagree with the hub's. The credentials are captured by copy, so the
    // provider does not depend on the caller's argument, and an empty optional stands for a device
    // without a key.
    std::unique_ptr<LanHubClient> clientWith(std::optional<LanCredentials> credentials, NowMillis clockFn = nullptr) {
        return std::make_unique<LanHubClient>(LanHubAddress{QStringLiteral("127.0.0.1"), *server->port()},
                                              [credentials] { return credentials; },
                                              clockFn ? clockFn : clock.function());
    }
};

TEST_F(HubClientTest, EveryRouteMakesTheRoundTripWithTheHub) {
    auto helperClient = clientAs(kHelper);
    auto counterClient = clientAs(kCounter);

    EXPECT_EQ(valueOf(runTask(helperClient->ping())), LanPing{1});

    // The bill id that comes back is the event id of the submitted cart, and the first cart of a
    // fresh hub gets token 1.
    const LanCartView handed = valueOf(runTask(helperClient->submitCart(cart(1))));
    EXPECT_EQ(handed.billId, eventId(1));
    EXPECT_EQ(handed.token, 1);
    EXPECT_EQ(handed.state, LanCartState::waiting);

    // Compares the whole view with the one the helper received, so a field lost on either route
    // would show up here.
    EXPECT_EQ(valueOf(runTask(counterClient->carts())), std::vector<LanCartView>{handed});
    const LanCartView claimed = valueOf(runTask(counterClient->claim(eventId(1))));
    EXPECT_EQ(claimed.state, LanCartState::claimed);
    EXPECT_EQ(claimed.claimedByCounterCode, QStringLiteral("C1"));
    EXPECT_EQ(valueOf(runTask(counterClient->complete(eventId(1)))).state, LanCartState::collected);
    // A collected cart leaves the list, although complete itself still answers with its final
    // view.
    EXPECT_TRUE(valueOf(runTask(counterClient->carts())).empty());

    // Submitted through the fixture and not through a client, since only cancel is under test in
    // this step.
    ok(submit(cart(2)));
    EXPECT_EQ(valueOf(runTask(helperClient->cancel(eventId(2)))).state, LanCartState::cancelled);

    const LanNotice sent = valueOf(runTask(counterClient->sendNotice(notice(5))));
    EXPECT_EQ(sent.seq, 1);
    EXPECT_EQ(sent.eventId, eventId(5));
    const LanNoticeList all = valueOf(runTask(helperClient->notices(0)));
    EXPECT_EQ(all.latestSeq, 1);
    EXPECT_EQ(all.notices, std::vector<LanNotice>{sent});
    // Asking after sequence 1 leaves out the notice with seq 1, yet latestSeq still reports 1, so
    // an empty list does not reset the reader's position. The extra parentheses keep the macro
    // from splitting the braces at the comma.
    EXPECT_EQ(valueOf(runTask(helperClient->notices(1))), (LanNoticeList{1, {}}));
}

TEST_F(HubClientTest, TheHubsRefusalsComeBackSignedOrAsUnsignedHints) {
    // A rule of the store: signed, so trusted.
    auto helperClient = clientAs(kHelper);
    // No cart was submitted in this test, and the answer is still forbidden: the helper's role
    // decides the outcome here.
    const auto refused = runTask(helperClient->claim(eventId(1)));
    EXPECT_EQ(kindOf(refused), "hub error forbidden");

    // Authentication failures: unsigned, hints only.
    const auto oldKey = runTask(clientAs(kCounter, kHubKeyVersion - 1)->ping());
    // ASSERT and not EXPECT, because the std::get calls below throw if the result holds another
    // alternative.
    ASSERT_EQ(kindOf(oldKey), "hint key_version");
    EXPECT_TRUE(std::get<LanHint>(oldKey).wantsNewKey());
    EXPECT_EQ(std::get<LanHint>(oldKey).error.keyVersion, kHubKeyVersion);

    // Ten minutes is 10 * 60 * 1000 = 600000 ms. The credentials are right, so the timestamp alone
    // causes the refusal.
    FakeClock farBehind(clock.now() - 10 * 60 * 1000);
    EXPECT_EQ(kindOf(runTask(clientWith(credentialsOf(kCounter), farBehind.function())->ping())), "hint stale_time");

    // Everything but the key stays correct, including its version, so the hub finds a bad
    // signature and not an old key. That is why this hint must not ask for a new key: only
    // key_version does so in this test.
    LanCredentials forged = credentialsOf(kCounter);
    forged.deviceKey = QString(64, QLatin1Char('d'));
    const auto unauthorized = runTask(clientWith(forged)->ping());
    EXPECT_EQ(kindOf(unauthorized), "hint unauthorized");
    EXPECT_FALSE(std::get<LanHint>(unauthorized).wantsNewKey());
}

TEST(HubClientWithoutKey, AnswersUnreachableAndOpensNoConnection) {
    RawPeer peer;
    LanHubClient client(peer.address(), [] { return std::optional<LanCredentials>(); }, FakeClock().function());
    EXPECT_EQ(kindOf(runTask(client.ping())), "unreachable: this device has no LAN key yet");
    // Gives the event loop 50 ms of real time, so that a connection opened by mistake would be
    // counted before the check.
    drainEvents(50);
    EXPECT_EQ(peer.connections(), 0);
}

// Clients against a scripted stand-in, on fake timers.
class ScriptedHubClientTest : public ::testing::Test {
protected:
    // Members are built in this order and two depend on earlier ones: timers keeps the address of
    // clock, and hub takes its signing key from credentials. Moving either above its source would
    // read an object not yet constructed.
    FakeClock clock;
    FakeTimerService timers{&clock};
    LanCredentials credentials = credentialsOf(kCounter);
    ScriptedHub hub{credentials.deviceKey};
    ScriptedRandomBytes random;

    std::unique_ptr<LanHubClient> clientFor(const LanHubAddress& address) {
        auto c = credentials;
        // The fixture owns timers as a plain member, so the shared_ptr gets a deleter that does
        // nothing; a normal one would delete a member object. The client must not use the timers
        // after the fixture is gone.
        return std::make_unique<LanHubClient>(address, [c] { return std::optional<LanCredentials>(c); },
                                              clock.function(), random.source(),
                                              std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
    }
    std::unique_ptr<LanHubClient> client() { return clientFor(hub.address()); }

    // A complete ping answer with each field in its right type. The table of bad answers below
    // breaks one aspect of it at a time.
    static QByteArray pingBody() {
        return encodeLanBody(LanJson{{"hub", true}, {"protocol", 1}, {"keyVersion", 3}, {"nowMs", 5}});
    }
};

struct UntrustedCase {
    const char* name;
    int status;
    QByteArray body;
    AnswerSigning signing;
    const char* expected;
};

TEST_F(ScriptedHubClientTest, AnswersThatCannotBeTrustedOrReadAreNeverData) {
    const QByteArray good = pingBody();
    // The rows show the order of the checks. A 200 with a wrong or absent signature is refused as
    // unsigned even when its body is perfect, while an error status without a readable error
    // record gets the same verdict signed or not. A signed body that parses can still fail on its
    // fields: 1.0 is a floating-point number in JSON and does not pass for the integer 1.
    const UntrustedCase cases[] = {
        {"perfect body, no signature", 200, good, AnswerSigning::none, "untrusted: the answer is not signed by the hub"},
        {"signed with another key", 200, good, AnswerSigning::otherKey, "untrusted: the answer is not signed by the hub"},
        {"signed over another nonce", 200, good, AnswerSigning::otherNonce,
         "untrusted: the answer is not signed by the hub"},
        {"plain text", 200, "OK", AnswerSigning::right, "untrusted: the answer is not JSON"},
        {"bad UTF-8", 200, "{\"hub\":\"\xff\xfe\"}", AnswerSigning::right, "untrusted: the answer is not JSON"},
        {"error status, empty body", 500, "", AnswerSigning::right,
         "untrusted: an error answer that is not an error"},
        {"unsigned error status, empty body", 404, "", AnswerSigning::none,
         "untrusted: an error answer that is not an error"},
        {"error status, no error record", 400, "{\"x\":1}", AnswerSigning::right,
         "untrusted: an error answer that is not an error"},
        {"nowMs as text", 200, "{\"hub\":true,\"protocol\":1,\"keyVersion\":3,\"nowMs\":\"5\"}", AnswerSigning::right,
         "untrusted: the answer is not what this route sends"},
        {"protocol as a fraction", 200, "{\"hub\":true,\"protocol\":1.0,\"keyVersion\":3,\"nowMs\":5}",
         AnswerSigning::right, "untrusted: the answer is not what this route sends"},
        {"not a hub", 200, "{\"hub\":false,\"protocol\":1,\"keyVersion\":3,\"nowMs\":5}", AnswerSigning::right,
         "untrusted: the answer is not what this route sends"},
        {"signed empty 2xx", 204, "", AnswerSigning::right, "untrusted: the answer is not what this route sends"},
    };
    for (const UntrustedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the answer for the request that follows. Each row also gets a new client, so
        // nothing carries over from the row before.
        hub.answer(c.status, c.body, c.signing);
        EXPECT_EQ(kindOf(runTask(client()->ping())), c.expected);
    }
}

TEST_F(ScriptedHubClientTest, RefusalsAreTrustedOnlyWhenSigned) {
    // With no signature the refusal can only be a hint. It still carries the key version, so the
    // caller knows that fetching a new key may help.
    hub.answerJson(409, LanJson{{"error", "key_version"}, {"keyVersion", 3}}, AnswerSigning::none);
    const auto hint = runTask(client()->carts());
    ASSERT_EQ(kindOf(hint), "hint key_version");
    EXPECT_TRUE(std::get<LanHint>(hint).wantsNewKey());
    EXPECT_EQ(std::get<LanHint>(hint).error.keyVersion, 3);

    hub.answerJson(429, LanJson{{"error", "rate_limited"}});
    EXPECT_EQ(kindOf(runTask(client()->carts())), "hub error rate_limited");

    // A refusal signed with another key is no better than an unsigned one.
    hub.answerJson(409, LanJson{{"error", "conflict"}, {"reason", "held"}}, AnswerSigning::otherKey);
    // billId(1) has the shape of a UUID, so the claim passes the client's own check and really
    // reaches the hub.
    const auto forged = runTask(client()->claim(billId(1)));
    ASSERT_EQ(kindOf(forged), "hint conflict");
    EXPECT_EQ(std::get<LanHint>(forged).error.reason, QStringLiteral("held"));
}

TEST_F(ScriptedHubClientTest, AnswersUpToTwoMebibytesAreReadAndLargerOnesAreNot) {
    // A signed ping padded to an exact size.
    auto padded = [](qint64 size) {
        // Drops the closing brace, appends an empty pad field and fills it between its quotes, two
        // bytes before the end. A suffixed body of 59 bytes and a size of 100 get 41 x bytes, so
        // the total is exact and the text stays valid JSON. The size must be at least that of the
        // suffixed body.
        QByteArray body = pingBody();
        body.chop(1);
        body += ",\"pad\":\"\"}";
        body.insert(body.size() - 2, QByteArray(size - body.size(), 'x'));
        return body;
    };
    // The limit itself is still accepted; one byte more is refused, although that answer is signed
    // and well formed.
    hub.answer(200, padded(LanHubClient::kMaxAnswerBytes));
    EXPECT_EQ(kindOf(runTask(client()->ping())), "success");
    hub.answer(200, padded(LanHubClient::kMaxAnswerBytes + 1));
    EXPECT_EQ(kindOf(runTask(client()->ping())), "untrusted: the answer is too large");
    // Spaces alone are not JSON, yet the verdict is about size, so the length is judged before the
    // content.
    hub.answer(200, QByteArray(8 * LanHubClient::kMaxAnswerBytes, ' '));
    EXPECT_EQ(kindOf(runTask(client()->ping())), "untrusted: the answer is too large");
}

TEST_F(ScriptedHubClientTest, RequestsCarryTheSignedTargetBodyAndAFreshNonce) {
    hub.answerJson(201, LanJson{{"notice", toJson(LanNotice{3, billId(9), QStringLiteral("C1"), 40,
                                                            {{QStringLiteral("p-1"), -2000}}})}});
    // Sixteen bytes become the 32 hex digits expected in the nonce header of the first request.
    // Nothing is pushed for the second request, which must come up with a different nonce.
    random.push(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    const LanNoticeSubmit submit{billId(9), {{QStringLiteral("p-1"), -2000}}};
    EXPECT_EQ(kindOf(runTask(client()->sendNotice(submit))), "success");

    hub.answerJson(200, LanJson{{"latestSeq", 0}, {"notices", LanJson::array()}});
    EXPECT_EQ(valueOf(runTask(client()->notices(7))), (LanNoticeList{0, {}}));

    ASSERT_EQ(hub.requestCount(), 2);
    const HttpRequest& post = hub.requests()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/lan/v1/notices");
    EXPECT_EQ(post.body, encodeLanBody(submit.toJson()));
    EXPECT_EQ(post.header("content-type"), "application/json");
    EXPECT_EQ(post.declaredLength, post.body.size());
    EXPECT_EQ(post.header("x-zv-nonce"), "00112233445566778899aabbccddeeff");
    // Reads the headers back with LanAuthHeaders::parse. The lookup returns nullopt for an absent
    // header, so a header left out is not mistaken for an empty one.
    const auto auth = LanAuthHeaders::parse([&post](const QByteArray& name) -> std::optional<QString> {
        if (auto v = post.headerValue(name)) return QString::fromLatin1(*v);
        return std::nullopt;
    });
    ASSERT_TRUE(auth);
    // The signature is computed again from the body that arrived and the expected target. The fake
    // clock stands still during the test, so clock.now() gives the same time as when the request
    // was signed.
    EXPECT_EQ(*auth, (LanAuthHeaders{credentials.deviceId, credentials.role, credentials.counterCode,
                                     credentials.keyVersion, clock.now(), QStringLiteral("00112233445566778899aabbccddeeff"),
                                     signLanRequest(post.body, credentials.counterCode, credentials.deviceId,
                                                    credentials.deviceKey, credentials.keyVersion, QStringLiteral("POST"),
                                                    auth->nonce, credentials.role, QStringLiteral("/lan/v1/notices"),
                                                    clock.now())}));

    const HttpRequest& get = hub.requests()[1];
    EXPECT_EQ(get.method, "GET");
    // The query belongs to the target.
    EXPECT_EQ(get.target, "/lan/v1/notices?after=7");
    EXPECT_TRUE(get.body.isEmpty());
    EXPECT_NE(get.header("x-zv-nonce"), post.header("x-zv-nonce"));
    EXPECT_TRUE(isLanNonce(QString::fromLatin1(get.header("x-zv-nonce"))));
}

TEST_F(ScriptedHubClientTest, ACartStepWithABillIdThatIsNoUuidSendsNothing) {
    auto c = client();
    // Put into a path unchecked, this text would point the request at another route. The id is
    // refused with an exception and not with a LanResult, and no request goes out.
    EXPECT_THROW(runTask(c->claim(QStringLiteral("../ping"))), std::invalid_argument);
    EXPECT_EQ(hub.requestCount(), 0);
}

TEST_F(ScriptedHubClientTest, AHubThatNeverAnswersTimesOutAfterFourSeconds) {
    RawPeer silent;
    auto c = clientFor(silent.address());
    Started<LanResult<LanPing>> call(c->ping());
    ASSERT_TRUE(waitUntil([&] { return silent.requestArrived(); }));
    // One millisecond short of the limit the call must still be open; the next advance of 1
    // reaches it exactly. The drain lets a timeout that came too early show itself.
    timers.advance(LanHubClient::kWaitMs - 1);
    drainEvents(50);
    EXPECT_FALSE(call.done());
    timers.advance(1);
    ASSERT_TRUE(call.wait());
    EXPECT_EQ(kindOf(call.value()), "unreachable: timed out");
}

TEST_F(ScriptedHubClientTest, EachChunkOfASlowAnswerGetsItsOwnWait) {
    RawPeer slow;
    auto c = clientFor(slow.address());
    Started<LanResult<LanPing>> call(c->ping());
    ASSERT_TRUE(waitUntil([&] { return slow.requestArrived(); }));
    // The head promises 100 bytes, but only 7 come here and 2 in each of three rounds, 13 in all,
    // so the answer never completes.
    slow.write("HTTP/1.1 200 OK\r\ncontent-length: 100\r\n\r\n{\"hub\":");
    ASSERT_TRUE(waitUntil([&] { return timers.nextDueIn() == LanHubClient::kWaitMs; }));
    for (int i = 0; i < 3; ++i) {
        // Three rounds of 3000 ms add up to 9000 ms, more than a single wait. After each advance
        // the next timer is due in less than kWaitMs, and it returns to the full value only when
        // the new chunk has restarted the wait.
        timers.advance(3000);
        slow.write("  ");
        ASSERT_TRUE(waitUntil([&] { return timers.nextDueIn() == LanHubClient::kWaitMs; }));
    }
    EXPECT_FALSE(call.done());
    timers.advance(LanHubClient::kWaitMs);
    ASSERT_TRUE(call.wait());
    EXPECT_EQ(kindOf(call.value()), "unreachable: timed out");
}

TEST_F(ScriptedHubClientTest, NothingListeningIsUnreachable) {
    const auto result = runTask(clientFor(LanHubAddress{QStringLiteral("127.0.0.1"), closedPort()})->ping());
    ASSERT_TRUE(std::holds_alternative<LanUnreachable>(result)) << kindOf(result);
    // The exact reason depends on the platform's socket error, so the test only rules out the
    // timeout text.
    EXPECT_NE(std::get<LanUnreachable>(result).reason, QStringLiteral("timed out"));
}

TEST_F(ScriptedHubClientTest, CloseEndsAWaitingCallAndLaterCallsSendNothing) {
    hub.setHold(true);
    hub.answer(200, pingBody());
    auto c = client();
    Started<LanResult<LanPing>> call(c->ping());
    // The request must be in the hub's hands before close, or the test would cover a call that had
    // not yet been sent.
    ASSERT_TRUE(waitUntil([&] { return hub.heldCount() == 1; }));
    c->close();
    ASSERT_TRUE(call.wait(1000));
    EXPECT_TRUE(std::holds_alternative<LanUnreachable>(call.value())) << kindOf(call.value());

    // The hub could answer again from here on, so the unchanged request count shows that the
    // closed client itself held the second ping back.
    hub.setHold(false);
    EXPECT_EQ(kindOf(runTask(c->ping())), "unreachable: the client was closed");
    EXPECT_EQ(hub.requestCount(), 1);
}

}  // namespace
}  // namespace tavelko::test
