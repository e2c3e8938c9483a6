/*
 * Drives the phone server over real local sockets with a client that signs its requests, and
 * compares status, body, signature and the registry's state afterwards. A request passes through
 * the size cap, the check of its signature, time and nonce, the rate limit and the rules of its
 * route, and many tests show which of these refuses first. Whether a refusal is signed matters as
 * much as its code: it is signed once the caller has proven a key. The fixture starts the server
 * on a free port, shares the registry with it, and supplies the scan, display and name callbacks
 * from its own fields.
 */
#include "data/phone/phone_session_server.h"

#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/free_port.h"
#include "support/phone_test_client.h"
#include "support/qstring_printer.h"
#include "support/scripted_random_bytes.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QTcpServer>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tavelko {
namespace {

using test::FakeClock;
using test::PhoneReply;
using test::PhoneTestClient;
using test::runTask;
using test::ScriptedRandomBytes;

// The one code that the fixture's scan finds; any other is answered as unknown.
const QString kSugarCode = "8901234567890";

// Something the scan path waits for; the test decides when it is over.
struct PendingScan {
    // Set by the scan once it has begun to wait, so a test knows the request is in flight.
    bool waiting = false;
    // Set by the test; the scan polls it every 5 ms and answers after that.
    bool released = false;
};

class PhoneSessionServerTest : public testing::Test {
protected:
    // The callbacks read the fixture's fields at the time of each call, so a test can change the
    // counter, shop name or snapshot while the server is running.
    PhoneSessionServerTest()
        : registry(std::make_shared<PhoneSessionRegistry>(clock.function(), random.source())),
          server(
              [this] { return counter; }, clock.function(), [this](const PhoneSession&) { return snapshot; },
              [this](PhoneSession session, QString code) { return scan(std::move(session), std::move(code)); },
              registry, [this] { return shopName; }) {
        runTask(server.start(QHostAddress::LocalHost, test::freePort()));
    }
    // Stops the server while the fields its callbacks use still exist. Some tests have stopped it
    // already, so stopping twice must be harmless.
    ~PhoneSessionServerTest() override { runTask(server.stop()); }

    // Session and code are taken by value because the coroutine can be suspended long after its
    // caller's arguments are gone. The call is recorded before it can throw or wait, so scans
    // counts calls that began, not those that finished.
    QCoro::Task<PhoneScanAnswer> scan(PhoneSession session, QString code) {
        scans.push_back({session.name, code});
        if (scanThrows) throw std::runtime_error("the lookup failed");
        if (pending) {
            // Keeps its own share of the state, since a test may put a new PendingScan in the
            // field while this scan still waits on the old one.
            const auto wait = pending;
            wait->waiting = true;
            while (!wait->released) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        co_return code == kSugarCode ? PhoneScanAnswer{true, QStringLiteral("Sugar")} : kPhoneScanUnknown;
    }

    quint16 port() const { return server.port().value_or(0); }
    // Tests with several clients give them distinct seeds, so that their nonce sequences do not
    // start alike.
    PhoneTestClient phone(quint32 nonceSeed = 1) { return PhoneTestClient(port(), clock.function(), nonceSeed); }

    // A phone joined by the QR secret, with its job chosen when one is given.
    PhoneTestClient joined(const QString& name, std::optional<PhoneJob> job = std::nullopt, quint32 seed = 1) {
        // The join goes over HTTP, while the offer is opened directly in the registry and replaces
        // any live one. Without a job the client has made no session request yet, which the rate
        // limit test depends on.
        PhoneTestClient client = phone(seed);
        const PhoneOffer offer = registry->openOffer();
        EXPECT_EQ(client.joinBySecret(offer.secret, name).status, 200);
        if (job) {
            const QByteArray body = encodePhoneJson(PhoneJobRequest{*job}.toJson());
            EXPECT_EQ(client.call("POST", "/phone/v1/job", body).status, 200);
        }
        return client;
    }

    // Parses and encodes again, so the body has the encoder's form whatever the literal's spacing.
    // Malformed bodies have to be sent as raw bytes instead.
    static QByteArray jsonBytes(const char* text) { return encodePhoneJson(PhoneJson::parse(text)); }

    FakeClock clock;
    ScriptedRandomBytes random;
    std::shared_ptr<PhoneSessionRegistry> registry;
    std::optional<QString> counter = QStringLiteral("C1");
    std::optional<QString> shopName = QStringLiteral("Ravi Stores");
    DisplaySnapshot snapshot;
    bool scanThrows = false;
    std::shared_ptr<PendingScan> pending;
    std::vector<std::pair<QString, QString>> scans;
    // Declared last, so it is built after the clock, the registry and the fields its callbacks
    // read, and destroyed before them.
    PhoneSessionServer server;
};

TEST_F(PhoneSessionServerTest, APhoneJoinsByTheQrSecretChoosesItsJobPingsAndLeaves) {
    PhoneTestClient client = phone();
    const PhoneOffer offer = registry->openOffer();
    const PhoneReply join = client.joinBySecret(offer.secret, " Counter phone ");
    ASSERT_EQ(join.status, 200);
    // The phone does not have the session key yet, so the join answer is signed with the offer's
    // secret, which both sides hold.
    EXPECT_TRUE(join.signedWith(offer.secret));
    const PhoneSession session = registry->sessions().at(0);
    EXPECT_EQ(session.name, "Counter phone");
    // The body carries no session key. The client works it out for itself, and the comparison
    // after this shows that both sides reached the same one.
    EXPECT_EQ(join.body, R"({"sessionId":")" + session.id.toUtf8() +
                             R"(","counter":"C1","shopName":"Ravi Stores","idleMs":600000})");
    EXPECT_EQ(client.sessionKey(), session.key);
    EXPECT_EQ(join.header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(join.header("cache-control"), "no-store");

    const PhoneReply job = client.call("POST", "/phone/v1/job", jsonBytes(R"({"job":"scanner"})"));
    EXPECT_EQ(job.status, 200);
    EXPECT_EQ(job.body, R"({"job":"scanner"})");
    EXPECT_TRUE(job.signedWith(session.key));
    EXPECT_EQ(registry->find(session.id)->job, PhoneJob::scanner);

    // Without this step the join time and the ping time would be equal, and lastSeenMs could not
    // show that the ping counted as contact.
    clock.advance(5000);
    registry->bumpTest();
    const PhoneReply ping = client.call("GET", "/phone/v1/ping");
    EXPECT_EQ(ping.status, 200);
    EXPECT_EQ(ping.body, R"({"nowMs":)" + QByteArray::number(clock.now()) + R"(,"testSeq":1})");
    EXPECT_TRUE(ping.signedWith(session.key));
    EXPECT_EQ(registry->find(session.id)->lastSeenMs, clock.now());

    const PhoneReply leave = client.call("POST", "/phone/v1/leave");
    EXPECT_EQ(leave.status, 200);
    EXPECT_EQ(leave.body, R"({"ok":true})");
    // The session is already gone from the registry when this is checked, yet its last answer is
    // still signed with its key.
    EXPECT_TRUE(leave.signedWith(session.key));
    EXPECT_TRUE(registry->sessions().empty());
    const PhoneReply after = client.call("GET", "/phone/v1/ping");
    EXPECT_EQ(after.status, 401);
    EXPECT_EQ(after.error(), "unauthorized");
    // With the session ended there is no key to answer with, so the refusal is unsigned.
    EXPECT_FALSE(after.isSigned());
}

TEST_F(PhoneSessionServerTest, APhoneJoinsByCodeGetsItsKeyAndScans) {
    // Without a counter and a shop name the join still succeeds, and both appear as null instead
    // of being left out.
    counter.reset();
    shopName.reset();
    PhoneTestClient client = phone();
    const PhoneOffer offer = registry->openOffer();
    const PhoneReply join = client.joinByCode(offer.code, "Till");
    ASSERT_EQ(join.status, 200);
    EXPECT_FALSE(join.isSigned());
    const PhoneSession session = registry->sessions().at(0);
    // A phone that typed the code never saw the secret and cannot derive the key, so here the body
    // hands it over as sessionKey, in an unsigned answer.
    EXPECT_EQ(join.body, R"({"sessionId":")" + session.id.toUtf8() +
                             R"(","counter":null,"shopName":null,"idleMs":600000,"sessionKey":")" +
                             session.key.toUtf8() + R"("})");

    ASSERT_EQ(client.call("POST", "/phone/v1/job", jsonBytes(R"({"job":"scanner"})")).status, 200);
    const PhoneReply found = client.call("POST", "/phone/v1/scan", jsonBytes(R"({"code":"8901234567890"})"));
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, R"({"result":"found","name":"Sugar"})");
    EXPECT_TRUE(found.signedWith(session.key));
    const PhoneReply unknown = client.call("POST", "/phone/v1/scan", jsonBytes(R"({"code":"0000"})"));
    EXPECT_EQ(unknown.body, R"({"result":"unknown"})");
    // The callback receives the joined session, recognised here by its name, and sees unknown
    // codes as well as found ones.
    EXPECT_EQ(scans, (std::vector<std::pair<QString, QString>>{{"Till", kSugarCode}, {"Till", "0000"}}));
}

TEST_F(PhoneSessionServerTest, ADisplayPhoneGetsTheSnapshotOnlyWhenItsRevisionDiffers) {
    PhoneTestClient client = joined("Screen", PhoneJob::display);
    // Set after the join: the server asks for the snapshot at each request, so revision 3 is what
    // the cases meet.
    snapshot = DisplaySnapshot{}.withRev(3);
    struct Case {
        QByteArray target;
        int status;
        std::optional<qint64> since;  // the answer is displayAnswerJson(snapshot, since)
    };
    // The query must be exactly one since with a whole number that is not negative. A value ahead
    // of the snapshot, such as 4 against revision 3, is valid; an extra parameter, an empty value
    // or 3.0 is not.
    const std::vector<Case> cases{
        {"/phone/v1/display?since=3", 200, 3},
        {"/phone/v1/display?since=0", 200, 0},
        {"/phone/v1/display?since=4", 200, 4},
        {"/phone/v1/display?since=-1", 400, {}},
        {"/phone/v1/display?since=3&x=1", 400, {}},
        {"/phone/v1/display?x=3", 400, {}},
        {"/phone/v1/display?since=", 400, {}},
        {"/phone/v1/display?since=3.0", 400, {}},
        {"/phone/v1/display?since", 400, {}},
        {"/phone/v1/display?", 400, {}},
        {"/phone/v1/display", 400, {}},
    };
    for (const Case& c : cases) {
        const PhoneReply reply = client.call("GET", c.target);
        EXPECT_EQ(reply.status, c.status) << c.target.toStdString();
        // Bad queries are signed as well, since the phone had proven its session before the query
        // was read.
        EXPECT_TRUE(reply.signedWith(client.sessionKey())) << c.target.toStdString();
        if (c.since) {
            EXPECT_EQ(reply.body, encodePhoneJson(displayAnswerJson(snapshot, *c.since))) << c.target.toStdString();
        } else {
            EXPECT_EQ(reply.error(), "bad_request") << c.target.toStdString();
        }
    }
    // Revision 3 against since=3 means no change, while since=2 differs and brings the snapshot.
    EXPECT_EQ(client.call("GET", "/phone/v1/display?since=3").json()["changed"], false);
    EXPECT_EQ(client.call("GET", "/phone/v1/display?since=2").json()["changed"], true);
}

TEST_F(PhoneSessionServerTest, BodiesOverTheCapAreRefusedDeclaredOrNot) {
    PhoneTestClient client = joined("Till");
    // One byte over the cap of 65536.
    const QByteArray over(65537, ' ');
    QString nonce;
    // Signs the given body correctly and leaves the nonce used in the outer variable, for checking
    // an answer to a request sent as raw bytes.
    const auto headers = [&](const QByteArray& body) {
        return client.signingHeaders("POST", "/phone/v1/job", body,
                                     {client.principal(), client.sessionKey(), {}, {}, {}}, &nonce);
    };
    // A chunked body declares no length, so the server has to count the bytes as they arrive.
    for (const bool chunked : {false, true}) {
        const PhoneReply reply =
            client.send(PhoneTestClient::requestBytes("POST", "/phone/v1/job", over, headers(over), chunked));
        EXPECT_EQ(reply.status, 413) << chunked;
        EXPECT_EQ(reply.error(), "too_large") << chunked;
        // The request was properly signed, yet the refusal is not: the size is judged before the
        // signature is looked at.
        EXPECT_FALSE(reply.isSigned());
    }
    // A declared length over the cap is refused before the body arrives.
    const PhoneReply declared = client.send("POST /phone/v1/job HTTP/1.1\r\nhost: x\r\ncontent-length: 70000\r\n\r\n");
    EXPECT_EQ(declared.status, 413);
    // Exactly 65,536 bytes are read whole and reach the route.
    const QByteArray full(65536, ' ');
    // Spaces alone are not JSON, so the signed 400 comes from the job route and proves that the
    // full body passed both the cap and the signature check.
    PhoneReply exact = client.send(PhoneTestClient::requestBytes("POST", "/phone/v1/job", full, headers(full), true));
    exact.nonce = nonce;  // the answer is signed over the nonce this request carried
    EXPECT_EQ(exact.status, 400);
    EXPECT_EQ(exact.error(), "bad_request");
    EXPECT_TRUE(exact.signedWith(client.sessionKey()));
    EXPECT_EQ(registry->find(client.sessionId())->job, std::nullopt);
}

TEST_F(PhoneSessionServerTest, JoinByCodeAnswersEveryRefusalUnsigned) {
    PhoneTestClient client = phone();
    const auto codeJoin = [&](const QByteArray& body) {
        return client.unsignedRequest("POST", "/phone/v1/join-code", body);
    };
    // No offer has been opened yet, so a well-formed code finds nothing to match.
    EXPECT_EQ(codeJoin(jsonBytes(R"({"code":"000000","name":"Till"})")).error(), "offer_gone");
    const PhoneOffer offer = registry->openOffer();
    struct Case {
        QByteArray body;
        int status;
        const char* error;
    };
    // These are a code sent as a number, a code of five digits, a missing name, a byte that is not
    // UTF-8, plain text, and valid JSON followed by a zero byte. The last gives its length, 31 + 1
    // + 4 = 36, because the literal would otherwise be cut at the zero byte and look valid.
    const std::vector<Case> cases{
        {R"({"code":123456,"name":"Till"})", 400, "bad_request"},
        {R"({"code":"12345","name":"Till"})", 400, "bad_request"},
        {R"({"code":"123456"})", 400, "bad_request"},
        {"{\"code\":\"123456\",\"name\":\"\xff\"}", 400, "bad_request"},
        {"not json", 400, "bad_request"},
        {QByteArray("{\"code\":\"123456\",\"name\":\"Till\"}\0more", 36), 400, "bad_request"},
    };
    for (const Case& c : cases) {
        const PhoneReply reply = codeJoin(c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.toStdString();
        EXPECT_EQ(reply.error(), c.error) << c.body.toStdString();
        EXPECT_FALSE(reply.isSigned());
    }
    // A malformed body is no guess, so none of the six used up one of the offer's five wrong
    // codes.
    EXPECT_EQ(registry->liveOffer()->wrongCodes, 0);

    // Four phones joined: the right code is refused as full and stays usable.
    for (int i = 0; i < 4; ++i) registry->joinBySecret("P", registry->openOffer().id);
    const PhoneOffer last = registry->openOffer();
    const PhoneReply full = codeJoin(encodePhoneJson(PhoneJoinCodeRequest{last.code, "Till"}.toJson()));
    EXPECT_EQ(full.status, 409);
    EXPECT_EQ(full.error(), "full");
    EXPECT_EQ(registry->liveOffer()->id, last.id);
    Q_UNUSED(offer);
}

TEST_F(PhoneSessionServerTest, TheFifthWrongCodeEndsTheOffer) {
    PhoneTestClient client = phone();
    const PhoneOffer offer = registry->openOffer();
    // The code is random, so a second guess stands ready in case it happens to be 999999.
    const QString wrong = offer.code == "999999" ? "999998" : "999999";
    const auto codeJoin = [&](const QString& code) {
        return client.unsignedRequest("POST", "/phone/v1/join-code",
                                      encodePhoneJson(PhoneJoinCodeRequest{code, "Guess"}.toJson()));
    };
    for (int i = 1; i <= 4; ++i) {
        const PhoneReply reply = codeJoin(wrong);
        EXPECT_EQ(reply.status, 401) << i;
        EXPECT_EQ(reply.error(), "wrong_code") << i;
    }
    // The fifth guess is answered like any later one: 410 for an offer that is gone, not 401 for a
    // wrong code.
    const PhoneReply fifth = codeJoin(wrong);
    EXPECT_EQ(fifth.status, 410);
    EXPECT_EQ(fifth.error(), "offer_gone");
    EXPECT_EQ(codeJoin(offer.code).error(), "offer_gone");
    EXPECT_TRUE(registry->sessions().empty());
    // The QR secret of that offer is dead as well.
    EXPECT_EQ(phone(50).joinBySecret(offer.secret, "Till").status, 410);
}

TEST_F(PhoneSessionServerTest, JoinCodeCallsAreLimitedPerAddressAndMinute) {
    PhoneTestClient client = phone();
    PhoneTestClient neighbour = phone(100);
    // Another loopback address reaches the same server but counts as a different caller.
    neighbour.setLocalAddress(QHostAddress("127.0.0.2"));
    const PhoneOffer offer = registry->openOffer();
    const QByteArray right = encodePhoneJson(PhoneJoinCodeRequest{offer.code, "Till"}.toJson());
    // Malformed calls use up the allowance too. The ten fall at 0, 100, up to 900 ms after the
    // start, and the clock then stands at 1000.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(client.unsignedRequest("POST", "/phone/v1/join-code", "{}").status, 400) << i;
        clock.advance(100);
    }
    // The eleventh never reaches the offer: even the right code does not join or count.
    const PhoneReply limited = client.unsignedRequest("POST", "/phone/v1/join-code", right);
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.error(), "rate_limited");
    EXPECT_FALSE(limited.isSigned());
    EXPECT_TRUE(registry->sessions().empty());
    EXPECT_EQ(registry->liveOffer()->wrongCodes, 0);
    EXPECT_EQ(neighbour.unsignedRequest("POST", "/phone/v1/join-code", "{}").status, 400);

    // A minute after its first call one slot is free again, and only one.
    clock.set(clock.now() - 1000 + 60000);
    EXPECT_EQ(client.unsignedRequest("POST", "/phone/v1/join-code", "{}").status, 400);
    EXPECT_EQ(client.unsignedRequest("POST", "/phone/v1/join-code", "{}").status, 429);
    // A minute after its tenth call the address is served again.
    clock.advance(900);
    EXPECT_EQ(client.unsignedRequest("POST", "/phone/v1/join-code", right).status, 200);
}

TEST_F(PhoneSessionServerTest, SigningFaultsAreRefusedUnsignedBeforeTheNonceIsSpent) {
    PhoneTestClient client = joined("Till", PhoneJob::scanner);
    const qint64 seenBefore = registry->find(client.sessionId())->lastSeenMs;
    // Moves off the join time, so that a refused request wrongly counted as contact would show in
    // lastSeenMs.
    clock.advance(1000);
    const QString principal = client.principal();
    const QString key = client.sessionKey();
    // Has the form of a real session principal, so it is refused for being unknown and not for its
    // shape.
    const QString stranger = "s." + QString("ab").repeated(16);
    const QString badSignature = QString("0").repeated(64);
    struct Case {
        const char* what;
        QByteArray method;
        QByteArray target;
        PhoneTestClient::Signing signing;
        const char* error;
    };
    // A signing lists principal, key, time, nonce and signature, and the client fills in whatever
    // is left empty. The signature over another path is genuine for GET ping with the same nonce
    // and time, so only the method and path give it away. The largest 64-bit time checks that
    // comparing it with the clock does not overflow into an acceptable difference.
    const std::vector<Case> cases{
        {"an unknown session", "GET", "/phone/v1/ping", {stranger, key, {}, {}, {}}, "unauthorized"},
        {"a wrong signature", "GET", "/phone/v1/ping", {principal, key, {}, {}, badSignature}, "unauthorized"},
        {"another session's key", "GET", "/phone/v1/ping", {principal, QString("1").repeated(64), {}, {}, {}},
         "unauthorized"},
        {"a signature over another path", "POST", "/phone/v1/leave",
         {principal, key, {}, QString("9").repeated(32),
          signPhoneRequest({}, key, "GET", QString("9").repeated(32), principal, "/phone/v1/ping", clock.now())},
         "unauthorized"},
        {"a time 121 s behind", "GET", "/phone/v1/ping", {principal, key, clock.now() - 121000, {}, {}}, "stale_time"},
        {"a time 121 s ahead", "GET", "/phone/v1/ping", {principal, key, clock.now() + 121000, {}, {}}, "stale_time"},
        {"a time at the end of 64 bits", "POST", "/phone/v1/leave",
         {principal, key, std::numeric_limits<qint64>::max(), {}, {}}, "stale_time"},
        {"an offer principal on a session route", "GET", "/phone/v1/ping",
         {"o.0123456789abcdef", key, {}, {}, {}}, "unauthorized"},
    };
    for (const Case& c : cases) {
        const PhoneReply reply = client.signedRequest(c.method, c.target, {}, c.signing);
        EXPECT_EQ(reply.status, 401) << c.what;
        EXPECT_EQ(reply.error(), c.error) << c.what;
        EXPECT_FALSE(reply.isSigned()) << c.what;
    }
    // Each pass signs a fresh, valid request and removes one header, so the missing header is the
    // only fault.
    for (const auto& missing : {kPhoneSessionHeader, kPhoneTimeHeader, kPhoneNonceHeader, kPhoneSignatureHeader}) {
        auto headers = client.signingHeaders("GET", "/phone/v1/ping", {}, {principal, key, {}, {}, {}});
        std::erase_if(headers, [&](const auto& h) { return h.first == missing; });
        const PhoneReply reply = client.send(PhoneTestClient::requestBytes("GET", "/phone/v1/ping", {}, headers));
        EXPECT_EQ(reply.status, 401) << missing;
        EXPECT_EQ(reply.error(), "unauthorized") << missing;
    }
    // Nothing of it counted as contact or spent a nonce; the session is whole.
    ASSERT_TRUE(registry->find(client.sessionId()));
    EXPECT_EQ(registry->find(client.sessionId())->lastSeenMs, seenBefore);

    // A stale request's nonce was never remembered: with a good time it is accepted.
    const QString nonce = client.nextNonce();
    EXPECT_EQ(client.signedRequest("GET", "/phone/v1/ping", {}, {principal, key, clock.now() - 121000, nonce, {}})
                  .error(),
              "stale_time");
    EXPECT_EQ(client.signedRequest("GET", "/phone/v1/ping", {}, {principal, key, clock.now() - 120000, nonce, {}})
                  .status,
              200);
    // Header names are matched in any case.
    auto upper = client.signingHeaders("GET", "/phone/v1/ping", {}, {principal, key, {}, {}, {}});
    for (auto& h : upper) h.first = h.first.toUpper();
    EXPECT_EQ(client.send(PhoneTestClient::requestBytes("GET", "/phone/v1/ping", {}, upper)).status, 200);
}

TEST_F(PhoneSessionServerTest, TheSameSignedRequestTwiceIsAReplayAndChangesNothing) {
    PhoneTestClient client = joined("Till");
    const auto headers = client.signingHeaders("GET", "/phone/v1/ping", {},
                                               {client.principal(), client.sessionKey(), {}, {}, {}});
    // The bytes are kept so that the same request, signature included, can be sent twice.
    const QByteArray bytes = PhoneTestClient::requestBytes("GET", "/phone/v1/ping", {}, headers);
    EXPECT_EQ(client.send(bytes).status, 200);
    const qint64 seen = registry->find(client.sessionId())->lastSeenMs;
    // After 119000 ms the signed time is still within the 120000 allowed, so the second refusal
    // can only come from the remembered nonce.
    clock.advance(119000);
    const PhoneReply again = client.send(bytes);
    EXPECT_EQ(again.status, 401);
    EXPECT_EQ(again.error(), "replayed");
    EXPECT_FALSE(again.isSigned());
    EXPECT_EQ(registry->find(client.sessionId())->lastSeenMs, seen);
    // The same nonce in a fresh signature of another request is still a replay.
    const QString nonce = QString::fromLatin1(headers[2].second);
    EXPECT_EQ(client.signedRequest("POST", "/phone/v1/leave", {}, {client.principal(), client.sessionKey(), {}, nonce, {}})
                  .error(),
              "replayed");
    // The replayed leave was validly signed, so a session still open shows that the nonce is
    // checked before the route acts.
    EXPECT_EQ(registry->sessions().size(), 1u);
}

TEST_F(PhoneSessionServerTest, JoinBySecretRefusalsAreSignedOnceTheSecretIsProven) {
    PhoneTestClient client = phone();
    const PhoneOffer offer = registry->openOffer();
    const QString principal = "o." + offer.id;
    // Signs as the open offer; passing another key makes a forged request for the same offer.
    const auto join = [&](const QByteArray& body, const QString& key = {}) {
        return client.signedRequest("POST", "/phone/v1/join", body,
                                    {principal, key.isEmpty() ? offer.secret : key, {}, {}, {}});
    };
    // The join accepts a name and nothing else, so the extra job makes the body bad. The signature
    // was right, which is why this refusal is signed.
    const PhoneReply bad = join(jsonBytes(R"({"name":"Till","job":"scanner"})"));
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(bad.error(), "bad_request");
    EXPECT_TRUE(bad.signedWith(offer.secret));
    const PhoneReply forged = join(jsonBytes(R"({"name":"Till"})"), QString("f").repeated(64));
    EXPECT_EQ(forged.status, 401);
    EXPECT_FALSE(forged.isSigned());
    // The server holds no secret for an offer it does not know, so it has nothing to check or sign
    // with and answers 410 unsigned.
    const PhoneReply otherOffer = client.signedRequest(
        "POST", "/phone/v1/join", jsonBytes(R"({"name":"Till"})"), {"o.0123456789abcdef", offer.secret, {}, {}, {}});
    EXPECT_EQ(otherOffer.status, 410);
    EXPECT_EQ(otherOffer.error(), "offer_gone");
    EXPECT_FALSE(otherOffer.isSigned());
    // The trailing slash makes this neither of the join routes, and an offer principal is not
    // accepted anywhere else.
    const PhoneReply wrongRoute = client.signedRequest("POST", "/phone/v1/join-code/", jsonBytes(R"({"name":"T"})"),
                                                       {principal, offer.secret, {}, {}, {}});
    EXPECT_EQ(wrongRoute.error(), "unauthorized");
    // None of the four refused requests spent the offer.
    EXPECT_TRUE(registry->liveOffer());

    for (int i = 0; i < 4; ++i) registry->joinBySecret("P", registry->openOffer().id);
    const PhoneOffer last = registry->openOffer();
    const PhoneReply full = client.signedRequest("POST", "/phone/v1/join", jsonBytes(R"({"name":"Till"})"),
                                                 {"o." + last.id, last.secret, {}, {}, {}});
    EXPECT_EQ(full.status, 409);
    EXPECT_EQ(full.error(), "full");
    EXPECT_TRUE(full.signedWith(last.secret));
    ASSERT_TRUE(registry->end(registry->sessions().front().id));
    // Succeeds with the secret that was just refused as full, so that refusal left the offer
    // usable.
    EXPECT_EQ(client.joinBySecret(last.secret, "Till").status, 200);
    // Spent: the next phone with the same QR is told the offer is gone, unsigned.
    const PhoneReply spent = phone(900).joinBySecret(last.secret, "Other");
    EXPECT_EQ(spent.status, 410);
    EXPECT_FALSE(spent.isSigned());
}

TEST_F(PhoneSessionServerTest, SessionRoutesRefuseSignedByTheirRules) {
    // Three phones cover the states a route can meet: a scanner, one with no job yet, and a
    // display.
    PhoneTestClient scanner = joined("Scanner", PhoneJob::scanner, 1);
    PhoneTestClient chooser = joined("Chooser", std::nullopt, 1000);
    PhoneTestClient screen = joined("Screen", PhoneJob::display, 2000);
    struct Case {
        const char* what;
        PhoneTestClient* client;
        QByteArray method;
        QByteArray target;
        QByteArray body;
        int status;
        const char* error;
    };
    // The job rule comes before the body, and a job that is set cannot be repeated or changed. The
    // body with a zero byte gives its length, 17 + 1 + 17 = 35, so the second object really is
    // sent; reading only up to the zero byte would have accepted it as a scanner.
    const std::vector<Case> cases{
        {"a second job, the same", &scanner, "POST", "/phone/v1/job", R"({"job":"scanner"})", 409, "job_set"},
        {"a second job, another", &screen, "POST", "/phone/v1/job", R"({"job":"scanner"})", 409, "job_set"},
        {"a job in capitals", &chooser, "POST", "/phone/v1/job", R"({"job":"Scanner"})", 400, "bad_request"},
        {"a job body that is not JSON", &chooser, "POST", "/phone/v1/job", "job=scanner", 400, "bad_request"},
        {"a job cut by a zero byte with more after it", &chooser, "POST", "/phone/v1/job",
         QByteArray("{\"job\":\"scanner\"}\0{\"job\":\"display\"}", 35), 400, "bad_request"},
        {"a scanner asking for the display", &scanner, "GET", "/phone/v1/display?since=0", {}, 403, "wrong_job"},
        {"a phone without a job asking for the display", &chooser, "GET", "/phone/v1/display?since=0", {}, 403,
         "wrong_job"},
        {"a scan from a phone without a job", &chooser, "POST", "/phone/v1/scan", R"({"code":"1"})", 403,
         "wrong_job"},
        {"a scan from the display", &screen, "POST", "/phone/v1/scan", R"({"code":"1"})", 403, "wrong_job"},
        {"a scan with a space", &scanner, "POST", "/phone/v1/scan", R"({"code":"89 01"})", 400, "bad_request"},
        {"a scan of 65 characters", &scanner, "POST", "/phone/v1/scan",
         R"({"code":")" + QByteArray(65, '7') + R"("})", 400, "bad_request"},
        {"an unknown path", &scanner, "GET", "/phone/v1/pong", {}, 404, "not_found"},
        {"a known path by another method", &scanner, "GET", "/phone/v1/job", {}, 404, "not_found"},
        {"a path with a trailing slash", &scanner, "GET", "/phone/v1/ping/", {}, 404, "not_found"},
    };
    for (const Case& c : cases) {
        const PhoneReply reply = c.client->call(c.method, c.target, c.body);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.error(), c.error) << c.what;
        // Each request was correctly signed by an open session, so even an unknown path gets a
        // signed answer.
        EXPECT_TRUE(reply.signedWith(c.client->sessionKey())) << c.what;
    }
    EXPECT_EQ(registry->find(chooser.sessionId())->job, std::nullopt);
    EXPECT_EQ(registry->find(screen.sessionId())->job, PhoneJob::display);
    // No refused scan, whether for its job or its code, reached the callback.
    EXPECT_TRUE(scans.empty());
}

TEST_F(PhoneSessionServerTest, EachRouteHearsOnlyItsOwnKindOfCaller) {
    PhoneTestClient scanner = joined("Scanner", PhoneJob::scanner, 1);
    // A session on the offer's join, or on the join by code, is a session path not found.
    for (const QByteArray& target : {QByteArray("/phone/v1/join"), QByteArray("/phone/v1/join?x=1")}) {
        const PhoneReply reply = scanner.call("POST", target, jsonBytes(R"({"name":"Till"})"));
        EXPECT_EQ(reply.status, 404) << target.constData();
        EXPECT_EQ(reply.error(), "not_found") << target.constData();
        EXPECT_TRUE(reply.signedWith(scanner.sessionKey())) << target.constData();
    }
    // Remembered so that the offer's requests below can be shown to add no session.
    const size_t sessions = registry->sessions().size();

    // The offer's secret opens its join only: anywhere else, or by another method, unauthorized.
    const PhoneOffer offer = registry->openOffer();
    PhoneTestClient client = phone(500);
    // The third pair is the right path by the wrong method and the fourth a path that does not
    // exist. Where a session would get a signed 404, an offer gets an unsigned 401.
    for (const auto& [method, target] : std::vector<std::pair<QByteArray, QByteArray>>{{"GET", "/phone/v1/ping"},
                                                                                       {"POST", "/phone/v1/leave"},
                                                                                       {"GET", "/phone/v1/join"},
                                                                                       {"POST", "/phone/v1/nowhere"}}) {
        const PhoneReply reply = client.signedRequest(method, target, jsonBytes(R"({"name":"Till"})"),
                                                      {"o." + offer.id, offer.secret, {}, {}, {}});
        EXPECT_EQ(reply.status, 401) << method.constData() << ' ' << target.constData();
        EXPECT_EQ(reply.error(), "unauthorized") << method.constData() << ' ' << target.constData();
        EXPECT_FALSE(reply.isSigned()) << method.constData() << ' ' << target.constData();
    }
    EXPECT_EQ(registry->sessions().size(), sessions);
    // Being used on the wrong routes does not spend the offer.
    EXPECT_TRUE(registry->liveOffer());
}

TEST_F(PhoneSessionServerTest, AFailingScanPathGivesASignedServerErrorAndTheSessionStays) {
    PhoneTestClient client = joined("Till", PhoneJob::scanner);
    // The callback now throws inside its coroutine, and the server has to turn that into an answer
    // instead of dropping the connection.
    scanThrows = true;
    const PhoneReply reply = client.call("POST", "/phone/v1/scan", jsonBytes(R"({"code":"8901"})"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.error(), "server_error");
    EXPECT_TRUE(reply.signedWith(client.sessionKey()));
    scanThrows = false;
    // The same code is now answered normally, so the failure ended neither the session nor the
    // server.
    EXPECT_EQ(client.call("POST", "/phone/v1/scan", jsonBytes(R"({"code":"8901"})")).status, 200);
}

TEST_F(PhoneSessionServerTest, ASessionGetsOneHundredTwentyRequestsPerTenSeconds) {
    PhoneTestClient client = joined("Till");
    const qint64 windowStart = clock.now();
    clock.advance(1);  // the job-less join does not count: the window starts here
    // All 120 calls fall in the same fake millisecond, so they share one window and the next call
    // is over the limit.
    for (int i = 0; i < 120; ++i) ASSERT_EQ(client.call("GET", "/phone/v1/ping").status, 200) << i;
    const PhoneReply limited = client.call("GET", "/phone/v1/ping");
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.error(), "rate_limited");
    EXPECT_TRUE(limited.signedWith(client.sessionKey()));
    // The limit is per session: another phone is served.
    EXPECT_EQ(joined("Other", std::nullopt, 7000).call("GET", "/phone/v1/ping").status, 200);
    // One millisecond before the window that began at windowStart + 1 has run its 10000.
    clock.set(windowStart + 1 + 9999);
    EXPECT_EQ(client.call("GET", "/phone/v1/ping").status, 429);
    clock.set(windowStart + 1 + 10000);
    EXPECT_EQ(client.call("GET", "/phone/v1/ping").status, 200);
}

TEST_F(PhoneSessionServerTest, RequestsOfOneSessionInterleaveWhileAScanWaits) {
    PhoneTestClient client = joined("Till", PhoneJob::scanner);
    pending = std::make_shared<PendingScan>();
    // The reply of a started call comes back without its nonce, which has to be kept here to check
    // the signature later.
    QString scanNonce;
    auto slowScan = client.startCall("POST", "/phone/v1/scan", jsonBytes(R"({"code":"8901234567890"})"), &scanNonce);
    // The ping must be sent only once the scan is really suspended, or it could simply have been
    // served first.
    ASSERT_TRUE(test::waitUntil([&] { return pending->waiting; }));
    EXPECT_EQ(client.call("GET", "/phone/v1/ping").status, 200);
    pending->released = true;
    PhoneReply scanned = PhoneTestClient::finish(*slowScan);
    scanned.nonce = scanNonce;
    EXPECT_EQ(scanned.status, 200);
    EXPECT_TRUE(scanned.signedWith(client.sessionKey()));

    // A phone that leaves while its scan waits, and a server stopped meanwhile, break nothing.
    pending = std::make_shared<PendingScan>();
    auto abandoned = client.startCall("POST", "/phone/v1/scan", jsonBytes(R"({"code":"1"})"));
    ASSERT_TRUE(test::waitUntil([&] { return pending->waiting; }));
    abandoned->abort();
    // Stops the server while the scan's coroutine is still suspended and its client has gone.
    runTask(server.stop());
    EXPECT_EQ(server.port(), std::nullopt);
    pending->released = true;
    // The scan polls every 5 ms, so 50 ms lets it resume and finish after the stop while the
    // fixture still exists.
    test::drainEvents(50);
    // One call for each request: the abandoned scan was not started again.
    EXPECT_EQ(scans.size(), 2u);
}

TEST(PhoneSessionServerPort, TakesAnotherPortWhenTheUsualOneIsBusyAndStartsOnce) {
    FakeClock clock;
    ScriptedRandomBytes random;
    auto registry = std::make_shared<PhoneSessionRegistry>(clock.function(), random.source());
    // Builds servers that share one registry, so a second one can take over the sessions of the
    // first.
    const auto make = [&] {
        return std::make_unique<PhoneSessionServer>(
            [] { return std::optional<QString>(); }, clock.function(),
            [](const PhoneSession&) { return DisplaySnapshot{}; },
            [](PhoneSession, QString) -> QCoro::Task<PhoneScanAnswer> { co_return kPhoneScanUnknown; }, registry,
            [] { return std::optional<QString>(); });
    };
    // Someone holds the preferred port.
    QTcpServer other;
    // Port 0 lets the system choose a free port, which this socket then keeps occupied.
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    const quint16 held = other.serverPort();
    auto server = make();
    EXPECT_EQ(server->port(), std::nullopt);
    // The busy port is a preference, not a failure: start completes and port() tells which one was
    // taken.
    runTask(server->start(QHostAddress::Any, held));
    ASSERT_TRUE(server->port());
    EXPECT_NE(*server->port(), held);
    // A server that is already running refuses another start by throwing, and the join below shows
    // that it still serves.
    EXPECT_THROW(runTask(server->start(QHostAddress::Any, held)), std::logic_error);

    registry->openOffer();
    PhoneTestClient client(*server->port(), clock.function());
    EXPECT_EQ(client.joinByCode(registry->liveOffer()->code, "Till").status, 200);

    runTask(server->stop());
    EXPECT_EQ(server->port(), std::nullopt);
    // Stopping a stopped server does nothing.
    runTask(server->stop());
    // The registry outlives the server: a new one serves the same phone.
    auto next = make();
    runTask(next->start(QHostAddress::LocalHost, test::freePort()));
    PhoneTestClient again(*next->port(), clock.function(), 77);
    // Takes over the session id and key from the first client without joining again. The ping can
    // succeed only because the registry kept the session across the two servers.
    again.adopt(client.sessionId(), client.sessionKey());
    EXPECT_EQ(again.call("GET", "/phone/v1/ping").status, 200);
    EXPECT_EQ(registry->sessions().size(), 1u);
    runTask(next->stop());
}

// Without sockets: a connection that gives no peer address shares the "unknown" allowance.
TEST(PhoneSessionServerHandle, CallersWithoutAnAddressShareOneAllowance) {
    FakeClock clock;
    ScriptedRandomBytes random;
    auto registry = std::make_shared<PhoneSessionRegistry>(clock.function(), random.source());
    // Never started: handle is called directly, which is the only way here to present a request
    // without a peer address.
    PhoneSessionServer server([] { return std::optional<QString>(); }, clock.function(),
                              [](const PhoneSession&) { return DisplaySnapshot{}; },
                              [](PhoneSession, QString) -> QCoro::Task<PhoneScanAnswer> { co_return kPhoneScanUnknown; },
                              registry, [] { return std::optional<QString>(); });
    registry->openOffer();
    HttpRequest request;
    request.method = "POST";
    request.target = "/phone/v1/join-code";
    request.body = "{}";
    // The empty object is a bad join body, so each call gets 400 while still using one of the ten
    // places.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(runTask(server.handle(request)).status, 400) << i;
    EXPECT_EQ(runTask(server.handle(request)).status, 429);
    request.peer = QHostAddress("10.0.0.9");
    // A caller with an address has its own allowance, untouched by the one just used up.
    EXPECT_EQ(runTask(server.handle(request)).status, 400);
    request.peer = QHostAddress("::ffff:10.0.0.9");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(runTask(server.handle(request)).status, 400) << i;
    EXPECT_EQ(runTask(server.handle(request)).status, 429) << "a mapped address is the same address";
}

}  // namespace
}  // namespace tavelko
