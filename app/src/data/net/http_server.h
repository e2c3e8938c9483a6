#pragma once

// One small HTTP/1.1 server for the shop hub, the phone sessions and the local server:
// QTcpServer (or TLS) with http-parser doing the framing.

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTcpSocket;

namespace tavelko {

struct HttpRequest {
    QByteArray method;  // upper case, as http-parser names it
    QByteArray target;  // the raw request target, as sent
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;
    QHostAddress peer;
    std::optional<qint64> declaredLength;  // Content-Length, when one was sent

    // The first value of a header, by name in any case; nothing when absent.
    std::optional<QByteArray> headerValue(const QByteArray& name) const;
    // The first value, or empty when absent.
    QByteArray header(const QByteArray& name) const;
    // The target before any "?".
    QByteArray rawPath() const;
    // The raw text after the first "?", when the target has one.
    std::optional<QByteArray> rawQuery() const;
    // Decoded query parameters in the order sent; nothing when a pair does not decode.
    std::optional<std::vector<std::pair<QString, QString>>> query() const;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// Answers one request. Requests of one connection are answered in the order they arrived,
// also when a later handler finishes first. An exception becomes the server-error refusal.
// A handler that waits may resume after its client left or the server was deleted: its
// answer is then dropped, and what it captured is its own to guard.
using HttpHandler = std::function<QCoro::Task<HttpResponse>(HttpRequest)>;
using SyncHttpHandler = std::function<HttpResponse(const HttpRequest&)>;
// Takes over a connection whose next request asks for a WebSocket; the socket is handed
// over unread, the handshake still in it.
using UpgradeHandler = std::function<void(QTcpSocket* socket)>;
// Whether a connection from this peer is served at all; others are closed at once.
using PeerFilter = std::function<bool(const QHostAddress& peer)>;
// The answer the server itself gives when it refuses a request before any handler:
// 400 malformed, 408 too slow, 413 body too large, 431 headers too large, 429 too many
// pipelined requests, 500 a handler that threw. The connection is closed after it (but 500).
using HttpRefusal = std::function<HttpResponse(int status)>;

struct HttpLimits {
    qint64 maxBodyBytes = 65536;      // declared or received, chunked or not
    qint64 maxHeaderBytes = 16384;    // request line, header lines and blank line, as sent (trailers too)
    int maxQueuedRequests = 16;       // pipelined requests waiting on one connection
    int maxConnections = 256;
    int maxConnectionsPerPeer = 16;   // open at once from one peer address; 0 for no such cap
    int idleTimeoutMs = 30000;        // nothing received or taken for this long while no handler works
    int requestTimeoutMs = 15000;     // a started request must be whole within this time
    // A connection waiting for a request (new, or done with its last one) must send that
    // request's whole head within this time; bytes that trickle in do not extend it. 0 for none.
    int headTimeoutMs = 5000;
};

// A request framed out of the byte stream, with whether the client wants the connection kept.
struct HttpFramed {
    HttpRequest request;
    bool keepAlive = true;
};

// The framing of one connection's byte stream into requests (http-parser underneath), with
// the limits applied while the bytes arrive: headers over maxHeaderBytes give 431, a body
// over maxBodyBytes (declared, received, or chunked) gives 413, anything unreadable 400.
// Sockets play no part, so the framing can be driven by any byte source.
class HttpRequestReader {
public:
    explicit HttpRequestReader(HttpLimits limits = {});
    ~HttpRequestReader();
    HttpRequestReader(const HttpRequestReader&) = delete;
    HttpRequestReader& operator=(const HttpRequestReader&) = delete;

    // Reads bytes until one request is whole, the stream is refused, or the bytes run out;
    // answers how many were used. Reads nothing while a whole request waits to be taken,
    // after a refusal, or after a request that asked to close the connection.
    qsizetype feed(const char* data, qsizetype size);
    // The whole request, once; the peer is left for the caller to fill in.
    std::optional<HttpFramed> take();
    // 0, or the status the stream was refused with (400, 413 or 431).
    int refusal() const;
    // Some bytes of a request that is not yet whole have been read.
    bool started() const;
    // A request that asked to close the connection was read: nothing more is read.
    bool finished() const;
    // The head of the request being read is whole; its body is still to come.
    bool headWhole() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

class HttpServer : public QTcpServer {
public:
    // Without TLS settings the server speaks plain TCP.
    HttpServer(HttpHandler handler, std::optional<QSslConfiguration> tls = std::nullopt, HttpLimits limits = {},
               QObject* parent = nullptr);
    ~HttpServer() override;

    static HttpHandler fromSync(SyncHttpHandler handler);

    void setPeerFilter(PeerFilter filter) { peerFilter_ = std::move(filter); }
    void setRefusal(HttpRefusal refusal) { refusal_ = std::move(refusal); }
    // A GET of exactly `path` with "Upgrade: websocket" goes to `handler` instead.
    void setUpgradeRoute(QByteArray path, UpgradeHandler handler) {
        upgradePath_ = std::move(path);
        upgrade_ = std::move(handler);
    }

    int openConnections() const { return open_; }
    // Those of one peer address (an IPv4-mapped address counts as its IPv4 one).
    int openConnectionsFrom(const QHostAddress& peer) const;
    // Stops listening and drops every open connection at once.
    void closeAll();

    const HttpLimits& limits() const { return limits_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    class Connection;
    friend class Connection;

    // Shared with handlers that are still running, so a callable that outlives the server
    // stays alive until its coroutine ends.
    std::shared_ptr<const HttpHandler> handler_;
    std::optional<QSslConfiguration> tls_;
    HttpLimits limits_;
    PeerFilter peerFilter_;
    HttpRefusal refusal_;
    int open_ = 0;
    QHash<QHostAddress, int> openFrom_;  // open connections by peer address; none kept at 0
    QByteArray upgradePath_;
    UpgradeHandler upgrade_;
};

// Private (10/8, 172.16/12, 192.168/16), link-local (169.254/16) and loopback IPv4 peers,
// also when written as IPv4-mapped IPv6.
bool isShopNetworkPeer(const QHostAddress& peer);

// A JSON answer with "content-type" "application/json; charset=utf-8" and
// "cache-control" "no-store".
HttpResponse jsonHttpResponse(int status, QByteArray body);

}  // namespace tavelko
