/*
 * Drives HttpRequestReader directly with byte streams, without a socket, and checks which requests
 * it frames and which status it refuses with. The first two tests go through frame(), which plays
 * the connection's part: it feeds a piece, drops the bytes used, takes a finished request, then
 * looks for a refusal. Running one stream at several piece sizes shows that the outcome doesn't
 * depend on where the bytes are cut. The last test calls feed() and take() by hand to pin down the
 * order that loop relies on.
 */
#include "data/net/http_server.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelko {
namespace {

// Feeds `stream` in pieces of `piece` bytes (0: whole); answers the framed requests and
// the refusal.
struct Framing {
    std::vector<HttpFramed> requests;
    // Stays 0 when nothing was refused; requests framed before a refusal are kept beside it.
    int refusal = 0;
};

Framing frame(const QByteArray& stream, qsizetype piece, HttpLimits limits = {}) {
    HttpRequestReader reader(limits);
    Framing out;
    QByteArray pending;
    qsizetype next = 0;
    // New bytes are cut from the stream only once `pending` is used up, because one piece may hold
    // several requests and feed() stops after each.
    while (true) {
        if (pending.isEmpty()) {
            if (next >= stream.size()) break;
            const qsizetype n = piece == 0 ? stream.size() : piece;
            pending = stream.mid(next, n);
            // This may step past the end: 257 bytes in pieces of 64 end with `next` at 320. The >=
            // test above covers that, and mid() returns just the one byte left.
            next += n;
        }
        const qsizetype used = reader.feed(pending.constData(), pending.size());
        pending.remove(0, used);
        // Taking comes before the next feed, since the reader reads nothing while a whole request
        // waits.
        if (auto framed = reader.take()) out.requests.push_back(std::move(*framed));
        if (reader.refusal()) {
            out.refusal = reader.refusal();
            break;
        }
        // Without this exit the bytes after a "connection: close" request would be offered
        // forever.
        if (used == 0 && !pending.isEmpty()) break;  // the reader takes no more
    }
    return out;
}

// Six requests, of which the last must not be framed. The blank line in front has to be skipped,
// and the chunks of 3 and 2 bytes must join into "abcde".
const QByteArray kStream =
    "\r\nGET /lan/v1/ping?x=1 HTTP/1.1\r\nHost: hub\r\nX-Long:  a b  \r\n\r\n"
    "POST /lan/v1/carts HTTP/1.1\r\ncontent-length: 5\r\n\r\nhello"
    "POST /lan/v1/notices HTTP/1.1\r\ntransfer-encoding: chunked\r\nx-zv-nonce: n1\r\n\r\n"
    "3;ext=1\r\nabc\r\n2\r\nde\r\n0\r\nx-zv-signature: forged\r\n\r\n"
    "GET /again HTTP/1.1\r\nconnection: upgrade\r\nupgrade: h2c\r\n\r\n"
    "HEAD /last HTTP/1.1\r\nconnection: close\r\n\r\n"
    "GET /after-close HTTP/1.1\r\n\r\n";

TEST(HttpRequestReader, FramesTheSameRequestsHoweverTheBytesAreSplit) {
    const Framing whole = frame(kStream, 0);
    ASSERT_EQ(whole.refusal, 0);
    ASSERT_EQ(whole.requests.size(), 5u) << "nothing is read after the request that asked to close";

    const HttpRequest& ping = whole.requests[0].request;
    EXPECT_EQ(ping.method, "GET");
    EXPECT_EQ(ping.target, "/lan/v1/ping?x=1");
    EXPECT_EQ(ping.header("host"), "hub");
    EXPECT_EQ(ping.header("x-long"), "a b");
    EXPECT_FALSE(ping.declaredLength);

    const HttpRequest& cart = whole.requests[1].request;
    EXPECT_EQ(cart.body, "hello");
    EXPECT_EQ(cart.declaredLength, 5);

    const HttpRequest& notice = whole.requests[2].request;
    EXPECT_EQ(notice.body, "abcde");
    EXPECT_FALSE(notice.declaredLength);
    EXPECT_EQ(notice.header("x-zv-nonce"), "n1");
    EXPECT_FALSE(notice.headerValue("x-zv-signature")) << "trailers never pass for headers";

    EXPECT_EQ(whole.requests[3].request.target, "/again") << "an upgrade wish is read as a plain request";
    EXPECT_TRUE(whole.requests[3].keepAlive);
    EXPECT_EQ(whole.requests[4].request.method, "HEAD");
    EXPECT_FALSE(whole.requests[4].keepAlive);

    // Pieces of 1 byte split every CRLF, chunk size and header name; the larger ones cut at
    // shifting places or span several requests.
    for (qsizetype piece : {1, 2, 3, 7, 64, 100}) {
        SCOPED_TRACE(piece);
        const Framing split = frame(kStream, piece);
        EXPECT_EQ(split.refusal, 0);
        // Must stop the test on a mismatch, as the loop below indexes both lists with one counter.
        ASSERT_EQ(split.requests.size(), whole.requests.size());
        for (size_t i = 0; i < split.requests.size(); ++i) {
            const HttpRequest& a = split.requests[i].request;
            const HttpRequest& b = whole.requests[i].request;
            EXPECT_EQ(a.method, b.method);
            EXPECT_EQ(a.target, b.target);
            EXPECT_EQ(a.headers, b.headers);
            EXPECT_EQ(a.body, b.body);
            EXPECT_EQ(a.declaredLength, b.declaredLength);
            EXPECT_EQ(split.requests[i].keepAlive, whole.requests[i].keepAlive);
        }
    }
}

TEST(HttpRequestReader, CapsHoldAtTheirExactFigureHoweverTheBytesAreSplit) {
    HttpLimits limits;
    limits.maxHeaderBytes = 256;
    limits.maxBodyBytes = 100;
    // Builds a head of exactly `total` bytes, counting the request line and the closing blank
    // line. With no extra, `start` is 21 bytes, so headOf(256) pads with 231 'h'.
    const auto headOf = [](qsizetype total, const QByteArray& extra = {}) {
        const QByteArray start = "POST /p HTTP/1.1\r\n" + extra + "x: ";
        return start + QByteArray(total - start.size() - 4, 'h') + "\r\n\r\n";
    };
    struct Case {
        const char* name;
        QByteArray stream;
        int refusal;
        size_t requests;
    };
    const QByteArray body100(100, 'b');
    const QByteArray body101(101, 'b');
    // Chunk sizes are hexadecimal: 32 and 32 give 50 + 50 = 100 bytes, at the cap, while 32 and 33
    // give 101. The extension case carries little body data yet gets 413, and 600 bytes of
    // trailers get 431 against the 256 byte head cap.
    const std::vector<Case> cases = {
        {"head at the cap", headOf(256), 0, 1},
        {"head one over", headOf(257), 431, 0},
        {"second head one over", headOf(256) + headOf(257), 431, 1},
        {"declared body at the cap", headOf(200, "content-length: 100\r\n") + body100, 0, 1},
        {"declared body one over", headOf(200, "content-length: 101\r\n") + body101, 413, 0},
        {"chunked body at the cap",
         headOf(200, "transfer-encoding: chunked\r\n") + "32\r\n" + body100.left(50) + "\r\n32\r\n" + body100.left(50) +
             "\r\n0\r\n\r\n",
         0, 1},
        {"chunked body one over",
         headOf(200, "transfer-encoding: chunked\r\n") + "32\r\n" + body100.left(50) + "\r\n33\r\n" + body101.left(51) +
             "\r\n0\r\n\r\n",
         413, 0},
        {"endless chunk extension",
         headOf(200, "transfer-encoding: chunked\r\n") + "1;" + QByteArray(2000, 'e') + "\r\nb\r\n0\r\n\r\n", 413, 0},
        {"endless trailers",
         headOf(200, "transfer-encoding: chunked\r\n") + "1\r\nb\r\n0\r\n" + QByteArray("t: v\r\n").repeated(100) + "\r\n",
         431, 0},
    };
    for (const Case& c : cases) {
        for (qsizetype piece : {0, 1, 5, 64}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            const Framing f = frame(c.stream, piece, limits);
            EXPECT_EQ(f.refusal, c.refusal);
            EXPECT_EQ(f.requests.size(), c.requests);
        }
    }
}

TEST(HttpRequestReader, TellsWhenARequestHasBegunAndHoldsAWholeOneUntilTaken) {
    HttpRequestReader reader;
    EXPECT_FALSE(reader.started());
    const QByteArray two = "GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n";
    const qsizetype used = reader.feed(two.constData(), two.size());
    EXPECT_EQ(used, 19) << "one request at a time";
    EXPECT_EQ(reader.feed(two.constData() + used, two.size() - used), 0) << "nothing is read while one waits";
    ASSERT_TRUE(reader.take());
    EXPECT_FALSE(reader.take());
    // The second request was offered but not one byte of it was used, so it hasn't begun.
    EXPECT_FALSE(reader.started());
    // The four bytes "GET " are enough to count as begun; the remaining 15 complete the request.
    EXPECT_EQ(reader.feed(two.constData() + used, 4), 4);
    EXPECT_TRUE(reader.started());
    EXPECT_EQ(reader.feed(two.constData() + used + 4, two.size() - used - 4), two.size() - used - 4);
    ASSERT_TRUE(reader.take());
    EXPECT_FALSE(reader.finished());
}

}  // namespace
}  // namespace tavelko
