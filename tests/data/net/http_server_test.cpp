/*
 * Runs an HttpServer on a loopback port, sends it raw bytes and checks status, body, headers and
 * closing. In most tests the fixture's start() installs a handler that records each request in
 * seen, may wait as the query asks, and answers with the path and the body length, so "/carts
 * 65536" shows what arrived. The finished counter tells when handlers have ended, even after their
 * connection or server is gone. Limits are passed to start() before a peer connects. Two tests
 * build their own server to send very large answers, and the last checks the address rule by
 * itself.
 */
#include "data/net/http_fixture.h"

#include <QElapsedTimer>

namespace tavelko::test {
namespace {

using namespace std::chrono_literals;

// The request is the exact byte stream to send, so a case can declare a length it never delivers.
// The name appears only in the failure trace.
struct BodyCase {
    const char* name;
    QByteArray request;
    int status;
};

// Relies on the default body cap of 65536 bytes, as start() gets no limits. Each framing is tried
// against that cap, because a declared length can be refused from the head alone while a chunked
// body has to be counted as it is read.
TEST_F(HttpServerTest, BodyCapHoldsForDeclaredChunkedAndDribbledBodies) {
    start();
    const QByteArray cap(65536, 'a');
    const QByteArray over(65537, 'a');
    const QByteArray head = "POST /carts HTTP/1.1\r\nhost: hub\r\n";
    // At 4096 bytes a chunk, the 65537-byte body makes sixteen full chunks and a last one of a
    // single byte, so only that last byte passes the cap. The size FFFFFFF is hexadecimal for
    // 268435455, far more than the 70000 bytes that follow it, so the answer cannot depend on the
    // chunk being complete.
    const std::vector<BodyCase> cases = {
        {"declared at the cap", postOf("/carts", cap), 200},
        {"declared one over", postOf("/carts", over), 413},
        {"declared far over, body never sent", head + "content-length: 10000000\r\n\r\n", 413},
        {"chunked at the cap", head + "transfer-encoding: chunked\r\n\r\n" + chunked(cap, 4096), 200},
        {"chunked one over", head + "transfer-encoding: chunked\r\n\r\n" + chunked(over, 4096), 413},
        {"one chunk one over", head + "transfer-encoding: chunked\r\n\r\n" + chunked(over, over.size()), 413},
        {"chunk size larger than the cap", head + "transfer-encoding: chunked\r\n\r\nFFFFFFF\r\n" + QByteArray(70000, 'b'), 413},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded requests are shared by all cases. Without this the accepted first case
        // would leave an entry behind and the next refusal would seem to have reached the handler.
        seen.clear();
        // Every case needs its own connection, since a refusal closes the one it came on.
        RawPeer peer(port());
        ASSERT_TRUE(peer.connected());
        peer.send(c.request);
        const auto answers = peer.waitAnswers(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answers[0].body, "/carts 65536");
        } else {
            EXPECT_EQ(answers[0].body, R"({"error":"too_large"})");
            EXPECT_TRUE(seen.empty()) << "a refused body reaches no handler";
            // The rest of a refused body may still be on its way and cannot be told from a next
            // request, so the connection must end rather than be reused.
            EXPECT_TRUE(peer.waitClosed());
        }
    }
}

TEST_F(HttpServerTest, BodyArrivingInPiecesIsCountedAsItComes) {
    start();
    RawPeer peer(port());
    peer.send("POST /carts HTTP/1.1\r\nhost: hub\r\ntransfer-encoding: chunked\r\n\r\n");
    // 17 pieces of 4096 bytes pass the cap on the seventeenth; the refusal comes before the
    // body ends, and the peer is still writing when it does.
    const QByteArray piece = chunked(QByteArray(4096, 'z'), 4096);
    // Sixteen pieces carry 16 * 4096 = 65536 bytes, exactly the cap and still allowed; the
    // seventeenth brings the count to 69632.
    for (int i = 0; i < 17; ++i) {
        // The closing chunk "0\r\n\r\n" is five bytes. Left in place, the first piece would end
        // the body at 4096 bytes and the request would be accepted.
        peer.send(piece.left(piece.size() - 5));  // without the closing zero chunk
        // Runs the event loop between writes so the server can read and count each piece before
        // the next one is sent.
        drainEvents(5);
    }
    const auto answers = peer.waitAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 413);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(peer.waitClosed());
}

// The cap is lowered to 4096 so that both sides of the edge are cheap to build. It covers the
// whole head: request line, header lines, padding and the blank line together.
TEST_F(HttpServerTest, HeadersOverTheCapAreRefused) {
    HttpLimits limits;
    limits.maxHeaderBytes = 4096;
    start(limits);
    struct Case {
        const char* name;
        QByteArray request;
        int status;
    };
    // The fixed text takes 27 bytes in front and 4 behind, so padded(4096) holds 4065 bytes of
    // padding and padded(4097) holds 4066. A total below 31 leaves no room and would not give the
    // length asked for.
    const auto padded = [](qsizetype total) {
        // A request whose head (request line, headers, blank line) is exactly `total` bytes.
        const QByteArray start = "GET /ping HTTP/1.1\r\nx-pad: ";
        const QByteArray end = "\r\n\r\n";
        return start + QByteArray(total - start.size() - end.size(), 'p') + end;
    };
    // No single line has to be long: a thousand "a: b" lines of 6 bytes add up to 6000. Blanks
    // after a colon count as well, although they are not part of the value. The last case has no
    // blank line at all, so it must be refused while the head is still open.
    const std::vector<Case> cases = {
        {"head at the cap", padded(4096), 200},
        {"head one over", padded(4097), 431},
        {"long target", "GET /" + QByteArray(5000, 'x') + " HTTP/1.1\r\n\r\n", 431},
        {"many small headers", "GET /ping HTTP/1.1\r\n" + QByteArray("a: b\r\n").repeated(1000) + "\r\n", 431},
        {"blank space after the colons", "GET /ping HTTP/1.1\r\nx-pad:" + QByteArray(5000, ' ') + "v\r\n\r\n", 431},
        {"head that never ends", "GET /ping HTTP/1.1\r\nx-pad: " + QByteArray(8000, 'q'), 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        RawPeer peer(port());
        peer.send(c.request);
        const auto answers = peer.waitAnswers(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.status);
        // Only the head exactly at the cap reaches the handler, and it does so once.
        EXPECT_EQ(seen.size(), c.status == 200 ? 1u : 0u);
    }
}

TEST_F(HttpServerTest, MalformedRequestsGetBadRequestAndTheConnectionCloses) {
    start();
    // In order: no proper request line, a header without a colon, a NUL inside a value, a length
    // together with chunked coding, two lengths that differ, a negative length, and a chunk size
    // that is not hexadecimal. The NUL is added as a separate one-byte array because a string
    // literal converted to QByteArray ends at its first NUL. The cases with two framings matter
    // since the end of the body would depend on which header is believed.
    const std::vector<QByteArray> cases = {
        "HELLO\r\n\r\n",
        "GET /ping HTTP/1.1\r\nbad header\r\n\r\n",
        "GET /ping HTTP/1.1\r\nx: a" + QByteArray(1, '\0') + "b\r\n\r\n",
        "POST /carts HTTP/1.1\r\ncontent-length: 3\r\ntransfer-encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        "POST /carts HTTP/1.1\r\ncontent-length: 3\r\ncontent-length: 4\r\n\r\nabcd",
        "POST /carts HTTP/1.1\r\ncontent-length: -1\r\n\r\n",
        "POST /carts HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\nzz\r\n",
    };
    for (const QByteArray& request : cases) {
        SCOPED_TRACE(request.toStdString());
        seen.clear();
        RawPeer peer(port());
        peer.send(request);
        const auto answers = peer.waitAnswers(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, 400);
        EXPECT_EQ(answers[0].body, R"({"error":"bad_request"})");
        EXPECT_TRUE(seen.empty());
        // After a malformed request the start of the next one is unknown, so nothing more can be
        // read from this connection.
        EXPECT_TRUE(peer.waitClosed());
    }
}

TEST_F(HttpServerTest, TheRefusalAnswerIsTheOwnersOwn) {
    start();
    // The callback receives the status the server has chosen and builds the whole answer. Here it
    // is set on a server that already listens, before the peer connects.
    server->setRefusal([](int status) { return jsonHttpResponse(status, "{\"refused\":" + QByteArray::number(status) + "}"); });
    RawPeer peer(port());
    // 70000 bytes is over the default cap of 65536, which brings about the 413 that the callback
    // then words.
    peer.send(postOf("/carts", QByteArray(70000, 'x')));
    const auto answers = peer.waitAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 413);
    EXPECT_EQ(answers[0].body, R"({"refused":413})");
    EXPECT_EQ(answers[0].header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(answers[0].header("cache-control"), "no-store");
}

TEST_F(HttpServerTest, PipelinedAnswersComeInRequestOrderWhenLaterHandlersFinishFirst) {
    start();
    RawPeer peer(port());
    // All four go out in one write. By their waits the handlers end in the order third, fourth,
    // second, first, so the server has to hold three finished answers until the 300 ms one is
    // done.
    peer.send(getOf("/first?wait=300") + getOf("/second?wait=100") + getOf("/third") +
              postOf("/fourth?wait=50", "abc"));
    const auto answers = peer.waitAnswers(4);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].body, "/first 0");
    EXPECT_EQ(answers[1].body, "/second 0");
    EXPECT_EQ(answers[2].body, "/third 0");
    // The 3 is the length of the body "abc"; the path is echoed without its query.
    EXPECT_EQ(answers[3].body, "/fourth 3");
    // All four ran at once: the later ones were done before the first.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(peer.closed());
    EXPECT_EQ(answers[0].header("connection"), "keep-alive");
}

TEST_F(HttpServerTest, AHandlerThatThrowsGetsServerErrorAndTheConnectionGoesOn) {
    start();
    RawPeer peer(port());
    // The second handler has no wait and ends before the first one throws after 20 ms, so its
    // answer must stay behind the 500 and still go out after it.
    peer.send(getOf("/throw?wait=20") + getOf("/after"));
    const auto answers = peer.waitAnswers(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].status, 500);
    EXPECT_EQ(answers[0].body, R"({"error":"server_error"})");
    EXPECT_EQ(answers[1].status, 200);
    EXPECT_EQ(answers[1].body, "/after 0");
}

TEST_F(HttpServerTest, TooManyWaitingPipelinedRequestsAreRefusedAfterTheEarlierAnswers) {
    HttpLimits limits;
    limits.maxQueuedRequests = 2;
    start(limits);
    RawPeer peer(port());
    // The first two requests fill the queue of two for 100 ms. The third finds it full and gets
    // the 429, but only after both earlier answers, so the peer can still match answers to
    // requests by position. The fourth comes after the refusal and gets no answer.
    peer.send(getOf("/a?wait=100") + getOf("/b?wait=100") + getOf("/c") + getOf("/d"));
    const auto answers = peer.waitAnswers(3);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].body, "/a 0");
    EXPECT_EQ(answers[1].body, "/b 0");
    EXPECT_EQ(answers[2].status, 429);
    EXPECT_TRUE(peer.waitClosed());
    // Neither the refused request nor the one behind it was handed to a handler.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HttpServerTest, APeerThatLeavesWhileItsHandlerWaitsHarmsNothing) {
    start();
    {
        RawPeer peer(port());
        peer.send(getOf("/slow?wait=150") + getOf("/slower?wait=250"));
        // Both handlers must have begun before the peer goes; otherwise the test could pass
        // without a handler ever outliving its connection.
        ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
        peer.leave();
    }
    // Handlers are not cut off when their peer leaves: both still run to their end, at about 150
    // and 250 ms, and their answers then have nowhere to go.
    ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
    // Gives the server time to deal with the late answers before the connections are counted and a
    // new peer is served.
    drainEvents(50);
    EXPECT_EQ(server->openConnections(), 0);
    RawPeer next(port());
    next.send(getOf("/next"));
    const auto answers = next.waitAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "/next 0");
}

TEST_F(HttpServerTest, APeerThatLeavesMidAnswerHarmsNothing) {
    const QByteArray big(8 << 20, 'x');
    // Answers directly instead of through start(), so seen and finished play no part in this test.
    // Listening on port 0 lets the system pick a free port, which is read back with serverPort().
    server = std::make_unique<HttpServer>(HttpServer::fromSync([&](const HttpRequest&) { return jsonHttpResponse(200, big); }));
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    {
        RawPeer peer(server->serverPort());
        // A small read buffer makes the peer take little at a time, so much of the 8 MiB answer is
        // still unsent when it leaves.
        peer.socket().setReadBufferSize(4096);
        peer.send(getOf("/big") + getOf("/big") + getOf("/big"));
        // Waits until part of an answer has come, whether it still sits in the socket or has
        // already been taken into received(). Leaving earlier would test a peer that goes before
        // the answer begins.
        ASSERT_TRUE(waitUntil([&] { return peer.socket().bytesAvailable() > 0 || !peer.received().isEmpty(); }));
        peer.leave();
    }
    ASSERT_TRUE(waitUntil([&] { return server->openConnections() == 0; }));
    RawPeer next(server->serverPort());
    next.send(getOf("/big"));
    const auto answers = next.waitAnswers(1, 10000);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body.size(), big.size());
}

// Answers larger than the socket takes at once: the first goes out in part at once and the
// rest of it, and every later answer, waits its turn behind it.
TEST_F(HttpServerTest, LargePipelinedAnswersArriveWholeAndInOrder) {
    constexpr qsizetype kSize = 8 << 20;
    // The body is the last character of the target repeated kSize times, so /a gives 8388608 times
    // 'a' and each answer can be recognised by its content.
    server = std::make_unique<HttpServer>(HttpServer::fromSync([&](const HttpRequest& r) {
        return jsonHttpResponse(200, QByteArray(kSize, r.target.back()));
    }));
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    RawPeer peer(server->serverPort());
    peer.send(getOf("/a") + getOf("/b"));
    ASSERT_GE(peer.waitAnswers(1, 20000).size(), 1u);
    peer.send(getOf("/c"));  // asked while the second answer still waits to go out
    const auto answers = peer.waitAnswers(3, 30000);
    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i].body.size(), kSize);
        // The count equals the full size only if no byte of another answer was mixed in, which the
        // length alone would not show.
        EXPECT_EQ(answers[i].body.count(static_cast<char>('a' + i)), kSize);
    }
    EXPECT_FALSE(peer.closed());
}

TEST_F(HttpServerTest, ClosingAllDropsConnectionsAndLateAnswersAreDropped) {
    start();
    RawPeer peer(port());
    peer.send(getOf("/slow?wait=100"));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    // The next two checks run without the event loop in between, so closeAll() must stop listening
    // and bring the count to zero before it returns.
    server->closeAll();
    EXPECT_FALSE(server->isListening());
    EXPECT_EQ(server->openConnections(), 0);
    EXPECT_TRUE(peer.waitClosed());
    // The handler is still inside its 100 ms wait when the connection is dropped. It must end
    // normally, and its answer must not reach the peer.
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    drainEvents(30);
    EXPECT_TRUE(peer.answers().empty());
}

TEST_F(HttpServerTest, ADeletedServerLetsItsWaitingHandlersEnd) {
    start();
    RawPeer peer(port());
    peer.send(getOf("/slow?wait=100"));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    // Destroys the server while a handler still waits, so whatever the handler does on ending must
    // not touch the server or the connection.
    server.reset();
    EXPECT_TRUE(peer.waitClosed());
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    drainEvents(30);
    EXPECT_TRUE(peer.answers().empty());
}

// Four connections live side by side, each set to meet or avoid one limit: 300 ms of quiet, or 500
// ms to finish a request.
TEST_F(HttpServerTest, IdleAndSlowPeersAreClosedAfterTheirTimeOuts) {
    HttpLimits limits;
    limits.idleTimeoutMs = 300;
    limits.requestTimeoutMs = 500;
    start(limits);

    // Sends nothing at all.
    RawPeer idle(port());
    // Keeps sending a head, one byte at a time, faster than the idle time but never ending it.
    RawPeer slow(port());
    // Waits quietly between two requests for less than the idle time.
    RawPeer steady(port());
    // Its handler takes longer than the idle time: waiting on our side is not idleness.
    RawPeer waiting(port());
    // 700 ms is longer than both limits, so neither may run while the handler works.
    waiting.send(getOf("/long?wait=700"));

    QElapsedTimer clock;
    clock.start();
    steady.send(getOf("/one"));
    // The head is 430 bytes with no blank line. At one byte about every 10 ms it would take over
    // four seconds to send, so it cannot run out within the 900 ms loop, and the gaps stay far
    // below the idle time.
    const QByteArray head = "GET /trickle HTTP/1.1\r\nx-pad: " + QByteArray(400, 'p');
    qsizetype sent = 0;
    bool steadySentSecond = false;
    while (clock.elapsed() < 900 && !slow.closed()) {
        if (sent < head.size()) slow.send(head.mid(sent++, 1));
        // The second request follows after about 100 ms of quiet, well inside the 300 ms allowed.
        if (!steadySentSecond && clock.elapsed() > 100) {
            steady.send(getOf("/two"));
            steadySentSecond = true;
        }
        drainEvents(10);
    }
    EXPECT_TRUE(slow.waitClosed());
    const auto slowAnswers = slow.answers();
    ASSERT_EQ(slowAnswers.size(), 1u);
    // A peer that has begun a request is told 408 before the close, while the one that sent
    // nothing is closed without a word.
    EXPECT_EQ(slowAnswers[0].status, 408);
    // The limit is 500 ms; the 50 ms of slack allow for timers that fire slightly early.
    EXPECT_GE(clock.elapsed(), 450);

    EXPECT_TRUE(idle.waitClosed());
    EXPECT_TRUE(idle.answers().empty());

    const auto steadyAnswers = steady.waitAnswers(2);
    ASSERT_EQ(steadyAnswers.size(), 2u);
    EXPECT_EQ(steadyAnswers[1].body, "/two 0");

    const auto waitingAnswers = waiting.waitAnswers(1);
    ASSERT_EQ(waitingAnswers.size(), 1u);
    EXPECT_EQ(waitingAnswers[0].body, "/long 0");

    // And once answered, the quiet ones are closed in their turn.
    EXPECT_TRUE(steady.waitClosed());
    EXPECT_TRUE(waiting.waitClosed());
}

TEST_F(HttpServerTest, TheIdleTimeBeginsAgainInFullAfterEachAnswer) {
    HttpLimits limits;
    limits.idleTimeoutMs = 400;
    start(limits);
    RawPeer peer(port());
    QElapsedTimer clock;
    clock.start();
    // A request late in the first idle time: the idle time then counts from its answer.
    while (clock.elapsed() < 300) drainEvents(10);
    peer.send(getOf("/late"));
    ASSERT_EQ(peer.waitAnswers(1).size(), 1u);
    // If the idle time still ran from the connection, the close would come at 400 ms, only about
    // 100 ms after this answer. Staying open for 250 ms more rules that out.
    const qint64 answeredAt = clock.elapsed();
    while (clock.elapsed() < answeredAt + 250 && !peer.closed()) drainEvents(10);
    EXPECT_FALSE(peer.closed()) << "closed " << clock.elapsed() - answeredAt << " ms after the answer";
    EXPECT_TRUE(peer.waitClosed());
    // The close is due 400 ms after the answer, again with 50 ms of slack.
    EXPECT_GE(clock.elapsed(), answeredAt + 350);
}

// Twenty rounds of 50 ms make about 1000 ms, five times the request limit. A timer that was not
// started afresh for each request would fire after 200 ms, though each request takes only about 50
// ms to arrive.
TEST_F(HttpServerTest, TheRequestTimeRunsPerRequestOnABusyConnection) {
    HttpLimits limits;
    limits.requestTimeoutMs = 200;
    start(limits);
    RawPeer peer(port());
    // Twenty requests over about a second, each write ending halfway into the next request,
    // so some request is always unfinished; none of them is slow.
    const QByteArray request = getOf("/busy");
    const QByteArray firstHalf = request.left(10);
    const QByteArray secondHalf = request.mid(10);
    peer.send(firstHalf);
    for (int i = 0; i < 20; ++i) {
        drainEvents(50);
        // Every round ends one request and begins the next in the same write. The last round sends
        // no new half, so exactly twenty requests are completed and none is left open.
        peer.send(secondHalf + (i < 19 ? firstHalf : QByteArray()));
    }
    const auto answers = peer.waitAnswers(20);
    ASSERT_EQ(answers.size(), 20u);
    for (const auto& a : answers) EXPECT_EQ(a.status, 200);
    EXPECT_FALSE(peer.closed());
}

TEST_F(HttpServerTest, ARequestAskingToCloseIsAnsweredThenClosed) {
    start();
    RawPeer peer(port());
    // The second request is already in the same write, yet it must be ignored: once close is asked
    // for, nothing after that request is handled.
    peer.send(getOf("/bye", "connection: close\r\n") + getOf("/never"));
    const auto answers = peer.waitAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].header("connection"), "close");
    EXPECT_TRUE(peer.waitClosed());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(HttpServerTest, HandlersSeeTheRequestAsSent) {
    start();
    RawPeer peer(port());
    peer.send("POST /lan/v1/carts/a%2Fb?after=1&name=caf%C3%A9+au&x HTTP/1.1\r\nHost: hub\r\nX-ZV-Nonce:  abc  \r\n"
              "content-length: 2\r\n\r\n{}" +
              getOf("/plain") + getOf("/bad?name=%FF"));
    // Checked before seen is indexed. The reference taken below stays valid because no further
    // request is sent that could make the vector grow.
    ASSERT_EQ(peer.waitAnswers(3).size(), 3u);
    ASSERT_EQ(seen.size(), 3u);
    const HttpRequest& r = seen[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/lan/v1/carts/a%2Fb?after=1&name=caf%C3%A9+au&x");
    // The path keeps its escapes, so the %2F inside a segment is not mistaken for a separator.
    EXPECT_EQ(r.rawPath(), "/lan/v1/carts/a%2Fb");
    EXPECT_EQ(r.rawQuery(), QByteArray("after=1&name=caf%C3%A9+au&x"));
    const auto query = r.query();
    ASSERT_TRUE(query);
    ASSERT_EQ(query->size(), 3u);
    // Decoding a query turns %C3%A9 into é and a plus into a space. The bare x that follows still
    // counts as a pair, with x as its name.
    EXPECT_EQ((*query)[1].second, QStringLiteral(u"café au"));
    EXPECT_EQ((*query)[2].first, QStringLiteral("x"));
    // Blanks around the value are removed and names match in any case, while an absent header
    // gives no value rather than an empty one.
    EXPECT_EQ(r.headerValue("x-zv-nonce"), QByteArray("abc"));
    EXPECT_EQ(r.header("X-ZV-NONCE"), "abc");
    EXPECT_FALSE(r.headerValue("x-zv-absent"));
    EXPECT_EQ(r.declaredLength, 2);
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.peer, QHostAddress(QHostAddress::LocalHost));

    EXPECT_FALSE(seen[1].declaredLength);
    // Without a question mark there is no raw query, yet query() returns an empty list. Having no
    // value at all is kept for a query that cannot be decoded, such as the one with %FF.
    EXPECT_FALSE(seen[1].rawQuery());
    ASSERT_TRUE(seen[1].query());
    EXPECT_TRUE(seen[1].query()->empty());
    EXPECT_FALSE(seen[2].query()) << "a query that is not UTF-8 does not decode";
}

TEST_F(HttpServerTest, APeerTheFilterRefusesIsClosedBeforeAnyRequest) {
    start();
    std::vector<QHostAddress> asked;
    server->setPeerFilter([&](const QHostAddress& peer) {
        asked.push_back(peer);
        return false;
    });
    RawPeer peer(port());
    peer.send(getOf("/ping"));
    EXPECT_TRUE(peer.waitClosed());
    drainEvents(30);
    EXPECT_TRUE(peer.received().isEmpty());
    EXPECT_TRUE(seen.empty());
    // The filter is asked once per connection, not per request, and its refusal sends no bytes at
    // all.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(server->openConnections(), 0);
}

TEST_F(HttpServerTest, OnePeerHoldsAtMostItsShareOfTheConnectionsAndOtherPeersAreStillServed) {
    HttpLimits limits;
    limits.maxConnections = 20;
    limits.headTimeoutMs = 0;  // the held connections stay quiet as long as this test needs
    start(limits);
    // The numbers below rest on this default: 16 connections from the first address and 4 from the
    // second fill the total of 20.
    ASSERT_EQ(limits.maxConnectionsPerPeer, 16);
    const QHostAddress first(QStringLiteral("127.0.0.1"));
    const QHostAddress second(QStringLiteral("127.0.0.2"));
    const QHostAddress third(QStringLiteral("127.0.0.3"));

    // One peer fills its share with connections that never ask anything.
    std::vector<std::unique_ptr<RawPeer>> held;
    for (int i = 0; i < 16; ++i) {
        held.push_back(std::make_unique<RawPeer>(port(), first));
        ASSERT_TRUE(held.back()->connected());
    }
    // A client can be connected before the server has taken the connection up, so the count is
    // waited for rather than read at once.
    ASSERT_TRUE(waitUntil([&] { return server->openConnectionsFrom(first) == 16; }));
    // The seventeenth from this address is closed without an answer although only 16 of the 20
    // places are taken, so it is the share that refuses it.
    RawPeer over(port(), first);
    over.send(getOf("/over"));
    EXPECT_TRUE(over.waitClosed());
    EXPECT_TRUE(over.received().isEmpty());
    EXPECT_EQ(server->openConnectionsFrom(first), 16);

    // Another address is served, up to the cap on all connections.
    std::vector<std::unique_ptr<RawPeer>> others;
    for (int i = 0; i < 4; ++i) {
        others.push_back(std::make_unique<RawPeer>(port(), second));
        others.back()->send(getOf("/other"));
    }
    for (auto& peer : others) {
        const auto answers = peer->waitAnswers(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].body, "/other 0");
    }
    EXPECT_EQ(server->openConnections(), 20);
    // This address holds no connection yet, so only the total of 20 can be what refuses it.
    RawPeer beyond(port(), third);
    beyond.send(getOf("/beyond"));
    EXPECT_TRUE(beyond.waitClosed());
    EXPECT_TRUE(beyond.received().isEmpty());

    // A connection that goes gives its place back to its peer.
    held.front()->leave();
    ASSERT_TRUE(waitUntil([&] { return server->openConnectionsFrom(first) == 15; }));
    RawPeer again(port(), first);
    again.send(getOf("/again"));
    const auto answers = again.waitAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "/again 0");
    EXPECT_EQ(server->openConnectionsFrom(first), 16);
    // The IPv4-mapped IPv6 form counts as the same peer, so an address cannot get a second share
    // by being written differently.
    EXPECT_EQ(server->openConnectionsFrom(QHostAddress(QStringLiteral("::ffff:127.0.0.1"))), 16);
}

TEST_F(HttpServerTest, AConnectionThatSendsNoWholeRequestHeadInTimeIsClosed) {
    HttpLimits limits;
    limits.headTimeoutMs = 300;
    limits.requestTimeoutMs = 5000;  // only the head time can close these within the test
    start(limits);
    // Together with the request time above, this makes sure that a close within 3 seconds can only
    // come from the head time.
    ASSERT_GT(limits.idleTimeoutMs, 5000);

    // Sends nothing at all.
    RawPeer silent(port());
    // Trickles a head, one byte every few milliseconds: the bytes never extend the head time.
    RawPeer trickling(port());
    // Its head whole at once, then its body slowly: the body is the request time's.
    RawPeer slowBody(port());
    slowBody.send("POST /body HTTP/1.1\r\nhost: hub\r\ncontent-length: 10\r\n\r\n");
    // Its handler takes longer than the head time: waiting on this side is no fault of the peer.
    RawPeer waiting(port());
    waiting.send(getOf("/long?wait=600"));
    // Answered at once, then quiet: the head time runs again for its next request.
    RawPeer answered(port());
    answered.send(getOf("/once"));

    QElapsedTimer clock;
    clock.start();
    const QByteArray head = "GET /trickle HTTP/1.1\r\nx-pad: " + QByteArray(400, 'p');
    qsizetype headSent = 0;
    int bodySent = 0;
    qint64 silentClosedAt = -1;
    qint64 waitingAnsweredAt = -1;
    while (clock.elapsed() < 900) {
        if (!trickling.closed() && headSent < head.size()) trickling.send(head.mid(headSent++, 1));
        // Byte n is sent at n * 70 ms, so the tenth goes out at about 700 ms: well past the 300 ms
        // head time but far inside the 5000 ms request time.
        if (bodySent < 10 && clock.elapsed() >= (bodySent + 1) * 70) {
            slowBody.send("b");
            ++bodySent;
        }
        if (silentClosedAt < 0 && silent.closed()) silentClosedAt = clock.elapsed();
        if (waitingAnsweredAt < 0 && !waiting.answers().empty()) waitingAnsweredAt = clock.elapsed();
        EXPECT_FALSE(waiting.closed() && waitingAnsweredAt < 0) << "closed while its handler worked";
        drainEvents(5);
    }

    EXPECT_TRUE(silent.waitClosed(3000));
    EXPECT_TRUE(silent.answers().empty());
    // A value of -1 means the loop never saw the close, which the wait above covers. Otherwise it
    // may not come before 280 ms; the 20 ms of slack are there because the clock starts after the
    // connection does.
    EXPECT_TRUE(silentClosedAt < 0 || silentClosedAt >= 280) << silentClosedAt;

    EXPECT_TRUE(trickling.waitClosed(3000));
    const auto trickled = trickling.answers();
    ASSERT_EQ(trickled.size(), 1u);
    EXPECT_EQ(trickled[0].status, 408);

    const auto bodyAnswers = slowBody.waitAnswers(1);
    ASSERT_EQ(bodyAnswers.size(), 1u);
    EXPECT_EQ(bodyAnswers[0].body, "/body 10");

    const auto waited = waiting.waitAnswers(1);
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(waited[0].body, "/long 0");

    const auto once = answered.waitAnswers(1);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].body, "/once 0");

    // Quiet after their answers, each is closed in its turn, long before the idle time.
    EXPECT_TRUE(answered.waitClosed(3000));
    EXPECT_TRUE(slowBody.waitClosed(3000));
    EXPECT_TRUE(waiting.waitClosed(3000));
    EXPECT_EQ(server->openConnections(), 0);
}

TEST(ShopNetworkPeer, OnlyPrivateLinkLocalAndLoopbackIPv4PeersPass) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"10.0.0.1", true},          {"10.255.255.255", true},   {"172.16.0.1", true},
        {"172.31.255.255", true},    {"192.168.1.20", true},     {"169.254.3.4", true},
        {"127.0.0.1", true},         {"127.8.9.10", true},       {"::ffff:192.168.1.2", true},
        {"::ffff:127.0.0.1", true},  {"172.15.255.255", false},  {"172.32.0.1", false},
        {"192.169.0.1", false},      {"169.255.0.1", false},     {"11.0.0.1", false},
        {"100.64.0.1", false},       {"8.8.8.8", false},         {"0.0.0.0", false},
        {"255.255.255.255", false},  {"224.0.0.251", false},     {"::1", false},
        {"fe80::1", false},          {"fd00::1", false},         {"::ffff:8.8.8.8", false},
    };
    for (const auto& [text, pass] : cases) {
        SCOPED_TRACE(text);
        const QHostAddress address{QString::fromLatin1(text)};
        // A null address is refused too, so a mistyped entry that failed to parse would pass as a
        // refused case without testing anything.
        ASSERT_FALSE(address.isNull());
        EXPECT_EQ(isShopNetworkPeer(address), pass);
    }
    EXPECT_FALSE(isShopNetworkPeer(QHostAddress()));
}

}  // namespace
}  // namespace tavelko::test
