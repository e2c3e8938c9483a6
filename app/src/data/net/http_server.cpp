#include "data/net/http_server.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTimer>

#include <http_parser.h>

#include <deque>
#include <exception>

#ifndef _WIN32
#include <sys/socket.h>
#endif

namespace tavelko {

// ---- the request ----------------------------------------------------------------------

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `lower` equals `name` with its ASCII letters lowered, without building the lowered copy.
bool equalsLowered(QByteArrayView lower, QByteArrayView name) {
    if (lower.size() != name.size()) return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (lower[i] != asciiLower(name[i])) return false;
    return true;
}

}  // namespace

std::optional<QByteArray> HttpRequest::headerValue(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (equalsLowered(k, name)) return v;
    return std::nullopt;
}

QByteArray HttpRequest::header(const QByteArray& name) const { return headerValue(name).value_or(QByteArray()); }

QByteArray HttpRequest::rawPath() const {
    const qsizetype q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

std::optional<QByteArray> HttpRequest::rawQuery() const {
    const qsizetype q = target.indexOf('?');
    if (q < 0) return std::nullopt;
    return target.mid(q + 1);
}

namespace {

std::optional<QString> decodeComponent(QByteArray part) {
    part.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(part);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::vector<std::pair<QString, QString>>> HttpRequest::query() const {
    std::vector<std::pair<QString, QString>> out;
    const auto raw = rawQuery();
    if (!raw) return out;
    for (const QByteArray& pair : raw->split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        auto name = decodeComponent(eq < 0 ? pair : pair.left(eq));
        auto value = decodeComponent(eq < 0 ? QByteArray() : pair.mid(eq + 1));
        if (!name || !value) return std::nullopt;
        out.emplace_back(std::move(*name), std::move(*value));
    }
    return out;
}

HttpResponse jsonHttpResponse(int status, QByteArray body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    // Literals share static data: no allocation per answer.
    r.headers.reserve(3);
    r.headers.emplace_back(QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json; charset=utf-8"));
    r.headers.emplace_back(QByteArrayLiteral("cache-control"), QByteArrayLiteral("no-store"));
    return r;
}

bool isShopNetworkPeer(const QHostAddress& peer) {
    bool ok = false;
    const quint32 a = peer.toIPv4Address(&ok);
    if (!ok) return false;
    const auto in = [a](quint32 net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x0A000000u, 8)       // 10/8
           || in(0xAC100000u, 12)   // 172.16/12
           || in(0xC0A80000u, 16)   // 192.168/16
           || in(0xA9FE0000u, 16)   // 169.254/16
           || in(0x7F000000u, 8);   // 127/8
}

// ---- the framing ----------------------------------------------------------------------

struct HttpRequestReader::Impl {
    explicit Impl(HttpLimits l) : limits(l) {
        reset();
        http_parser_settings_init(&settings);
        settings.on_message_begin = [](http_parser* p) { return self(p)->onBegin(); };
        settings.on_url = [](http_parser* p, const char* at, size_t n) { return self(p)->onUrl(at, n); };
        settings.on_header_field = [](http_parser* p, const char* at, size_t n) { return self(p)->onField(at, n); };
        settings.on_header_value = [](http_parser* p, const char* at, size_t n) { return self(p)->onValue(at, n); };
        settings.on_headers_complete = [](http_parser* p) { return self(p)->onHeadersComplete(); };
        settings.on_body = [](http_parser* p, const char* at, size_t n) { return self(p)->onBody(at, n); };
        settings.on_message_complete = [](http_parser* p) { return self(p)->onComplete(); };
    }

    static Impl* self(http_parser* p) { return static_cast<Impl*>(p->data); }

    void reset() {
        http_parser_init(&parser, HTTP_REQUEST);
        parser.data = this;
    }

    // Trailers, chunk sizes and extensions are not body; this bounds what a request may
    // send in all, so no stream of framing bytes runs on for ever.
    qint64 rawCap() const { return 2 * limits.maxHeaderBytes + 8 * limits.maxBodyBytes; }

    int refuse(int status) {
        if (!refusal) refusal = status;
        return 1;
    }

    int onBegin() {
        current = HttpRequest{};
        field.clear();
        value.clear();
        inValue = false;
        inHead = true;
        begun = true;
        kept = 0;
        return 0;
    }
    // What is kept of the head stays under the cap too, whatever the byte count says.
    int keep(size_t n) {
        kept += static_cast<qint64>(n);
        return kept > limits.maxHeaderBytes ? refuse(431) : 0;
    }
    int onUrl(const char* at, size_t n) {
        if (keep(n)) return 1;
        current.target.append(at, static_cast<qsizetype>(n));
        return 0;
    }
    void flushHeader() {
        // Trailers after a chunked body are read and dropped: only the head names headers.
        // Lowered and trimmed in their own buffers: they are cleared right after anyway.
        if (inHead && !field.isEmpty()) current.headers.emplace_back(std::move(field).toLower(), std::move(value).trimmed());
        field.clear();
        value.clear();
    }
    int onField(const char* at, size_t n) {
        if (inValue) flushHeader();
        inValue = false;
        if (keep(n)) return 1;
        field.append(at, static_cast<qsizetype>(n));
        return 0;
    }
    int onValue(const char* at, size_t n) {
        inValue = true;
        if (keep(n)) return 1;
        value.append(at, static_cast<qsizetype>(n));
        return 0;
    }
    int onHeadersComplete() {
        flushHeader();
        inValue = false;
        inHead = false;
        current.method = http_method_str(static_cast<http_method>(parser.method));
        if (parser.flags & F_CONTENTLENGTH) {
            // Refused before any of the body is read.
            if (parser.content_length > static_cast<uint64_t>(limits.maxBodyBytes)) {
                refuse(413);
                return -1;
            }
            current.declaredLength = static_cast<qint64>(parser.content_length);
        }
        // Stop here, so the bytes of the head are counted apart from the body's.
        headEnded = true;
        http_parser_pause(&parser, 1);
        return 0;
    }
    int onBody(const char* at, size_t n) {
        if (current.body.size() + static_cast<qint64>(n) > limits.maxBodyBytes) return refuse(413);
        current.body.append(at, static_cast<qsizetype>(n));
        return 0;
    }
    int onComplete() {
        done = HttpFramed{std::move(current), http_should_keep_alive(&parser) != 0};
        current = HttpRequest{};
        completed = true;
        http_parser_pause(&parser, 1);
        return 0;
    }

    qsizetype feed(const char* data, qsizetype size) {
        qsizetype used = 0;
        while (used < size && !refusal && !done && !finished) {
            const bool headPhase = !begun || inHead;
            completed = false;
            headEnded = false;
            const size_t n = http_parser_execute(&parser, &settings, data + used, static_cast<size_t>(size - used));
            used += static_cast<qsizetype>(n);
            raw += static_cast<qint64>(n);
            // Paused at the end of the head, the parser reads its last line feed again after.
            if (headPhase) head += static_cast<qint64>(n) + (headEnded ? 1 : 0);
            const auto error = HTTP_PARSER_ERRNO(&parser);
            if (error == HPE_PAUSED) {
                http_parser_pause(&parser, 0);
            } else if (error == HPE_HEADER_OVERFLOW) {
                refuse(431);
            } else if (error != HPE_OK) {
                refuse(400);
            } else if (n == 0) {
                refuse(400);  // nothing taken and no reason given
            }
            if (!refusal && headPhase && head > limits.maxHeaderBytes) refuse(431);
            if (!refusal && raw > rawCap()) refuse(413);
            if (refusal) {
                done.reset();
                break;
            }
            if (completed) {
                begun = false;
                inHead = true;
                head = 0;
                raw = 0;
                if (!done->keepAlive) finished = true;
                // A request that asked for another protocol is answered as plain HTTP, and
                // what follows is read as HTTP again.
                if (parser.upgrade) reset();
            }
        }
        return used;
    }

    HttpLimits limits;
    http_parser parser{};
    http_parser_settings settings{};
    HttpRequest current;
    QByteArray field, value;
    bool inValue = false;
    bool inHead = true;
    bool begun = false;
    bool completed = false;
    bool headEnded = false;
    bool finished = false;
    qint64 kept = 0;  // bytes of target and headers kept for the current request
    qint64 head = 0;  // bytes read of the current request's head (and what led up to it)
    qint64 raw = 0;   // bytes read of the current request in all
    int refusal = 0;
    std::optional<HttpFramed> done;
};

HttpRequestReader::HttpRequestReader(HttpLimits limits) : d_(std::make_unique<Impl>(limits)) {}
HttpRequestReader::~HttpRequestReader() = default;

qsizetype HttpRequestReader::feed(const char* data, qsizetype size) { return d_->feed(data, size); }

std::optional<HttpFramed> HttpRequestReader::take() { return std::exchange(d_->done, std::nullopt); }

int HttpRequestReader::refusal() const { return d_->refusal; }

bool HttpRequestReader::started() const { return d_->begun || d_->head > 0; }

bool HttpRequestReader::finished() const { return d_->finished; }

bool HttpRequestReader::headWhole() const { return d_->begun && !d_->inHead; }

// ---- the connection -------------------------------------------------------------------

namespace {

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 422: return "Unprocessable Content";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

HttpResponse defaultRefusal(int status) {
    const char* code = status == 408   ? "timeout"
                       : status == 413 ? "too_large"
                       : status == 429 ? "too_many_requests"
                       : status == 431 ? "headers_too_large"
                       : status == 500 ? "server_error"
                                       : "bad_request";
    return jsonHttpResponse(status, QByteArray("{\"error\":\"") + code + "\"}");
}

bool framingHeader(const QByteArray& name) {
    return equalsLowered("content-length", name) || equalsLowered("connection", name) ||
           equalsLowered("transfer-encoding", name);
}

bool safeHeaderText(const QByteArray& text) { return !text.contains('\r') && !text.contains('\n') && !text.contains('\0'); }

QCoro::Task<HttpResponse> readyAnswer(HttpResponse response) { co_return response; }

constexpr qint64 kMaxPendingOutput = 1 << 20;  // answers written but not yet taken by the peer
constexpr qsizetype kReadChunk = 65536;
constexpr int kLingerMs = 2000;

// The key a peer is counted under: an IPv4-mapped IPv6 address is its IPv4 address.
QHostAddress peerKey(const QHostAddress& peer) {
    bool ok = false;
    const quint32 v4 = peer.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : peer;
}

}  // namespace

// One client connection: feeds the reader, runs a handler for each whole request at once,
// and writes the answers in the order the requests came.
class HttpServer::Connection : public QObject {
public:
    Connection(HttpServer* server, QTcpSocket* socket)
        : QObject(socket),
          server_(server),
          socket_(socket),
          peer_(peerKey(socket->peerAddress())),
          handler_(server->handler_),
          limits_(server->limits_),
          reader_(server->limits_) {
        socket_->setReadBufferSize(kReadChunk);
        idle_.setSingleShot(true);
        idle_.setInterval(limits_.idleTimeoutMs);
        connect(&idle_, &QTimer::timeout, this, &Connection::onIdleTimeout);
        deadline_.setSingleShot(true);
        deadline_.setInterval(limits_.requestTimeoutMs);
        connect(&deadline_, &QTimer::timeout, this, [this] { refuse(408); });
        head_.setSingleShot(true);
        connect(&head_, &QTimer::timeout, this, &Connection::onHeadTimeout);
        linger_.setSingleShot(true);
        linger_.setInterval(std::min(kLingerMs, limits_.idleTimeoutMs));
        connect(&linger_, &QTimer::timeout, this, [this] { socket_->abort(); });

        connect(socket_, &QTcpSocket::readyRead, this, &Connection::onReadable);
        connect(socket_, &QTcpSocket::bytesWritten, this, &Connection::onWritten);
        connect(socket_, &QTcpSocket::disconnected, this, &Connection::uncount);
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
        if (auto* ssl = qobject_cast<QSslSocket*>(socket_)) {
            connect(ssl, &QSslSocket::sslErrors, ssl, [ssl](const QList<QSslError>&) { ssl->abort(); });
            connect(ssl, &QSslSocket::encrypted, this, &Connection::onReadable);
        }
        ++server_->open_;
        ++server_->openFrom_[peer_];
        startIdle();
        restartHead();
    }

    ~Connection() override { uncount(); }

private:
    void uncount() {
        if (counted_ && server_) {
            --server_->open_;
            const auto from = server_->openFrom_.find(peer_);
            if (from != server_->openFrom_.end() && --from.value() <= 0) server_->openFrom_.erase(from);
        }
        counted_ = false;
    }

    // One answer to come, in request order.
    struct Slot {
        std::optional<HttpResponse> response;
        bool keepAlive = true;
        bool head = false;  // a HEAD request: the answer goes without its body
    };

    static QCoro::Task<void> run(std::shared_ptr<const HttpHandler> handler, HttpRequest request, QPointer<Connection> self,
                                 std::shared_ptr<Slot> slot) {
        std::optional<HttpResponse> answer;
        try {
            QCoro::Task<HttpResponse> task = (*handler)(std::move(request));
            answer = co_await std::move(task);
        } catch (...) {
        }
        // The client may have left, or the server be gone, while the handler waited.
        if (!self) co_return;
        slot->response = answer ? std::move(*answer) : self->refusalFor(500);
        self->flush();
    }

    HttpResponse refusalFor(int status) const {
        if (server_ && server_->refusal_) {
            try {
                return server_->refusal_(status);
            } catch (...) {
            }
        }
        return defaultRefusal(status);
    }

    bool plain() const { return qobject_cast<QSslSocket*>(socket_) == nullptr; }

    // Between requests, a WebSocket handshake for the upgrade route leaves this connection
    // unread. True when the socket was handed over, or when its head must be waited for.
    bool upgradeOrWait() {
        if (!server_ || !server_->upgrade_ || reader_.started() || !inbox_.isEmpty() || !slots_.empty()) return false;
        const QByteArray head = socket_->peek(limits_.maxHeaderBytes);
        const QByteArray start = "GET " + server_->upgradePath_ + ' ';
        if (!head.startsWith(start.left(head.size()))) return false;
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0) return head.size() < limits_.maxHeaderBytes;  // the rest is on its way
        bool websocket = false;
        for (const QByteArray& line : head.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "upgrade" &&
                line.mid(colon + 1).trimmed().toLower() == "websocket") {
                websocket = true;
            }
        }
        if (!websocket) return false;
        QTcpSocket* socket = socket_;
        closing_ = true;
        stopIdle();
        stopHead();
        deadline_.stop();
        socket->disconnect(this);
        QObject::disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        uncount();
        if (auto* ssl = qobject_cast<QSslSocket*>(socket)) ssl->disconnect(ssl);
        const UpgradeHandler upgrade = server_->upgrade_;
        deleteLater();
        upgrade(socket);
        return true;
    }

    void onReadable() {
        if (auto* ssl = qobject_cast<QSslSocket*>(socket_); ssl && !ssl->isEncrypted()) return;
        if (closing_) {
            // The answer is out; what the peer still sends is read and dropped, so closing
            // does not reset the connection under an answer it has not read yet.
            socket_->readAll();
            return;
        }
        if (upgradeOrWait()) return;
        pump();
    }

    void onWritten(qint64) {
        if (closing_) {
            if (socket_->bytesToWrite() == 0) finishClose();
            return;
        }
        restartTimers();
        pump();  // reading may have waited for the peer to take its answers
    }

    // Reads and frames what has arrived, as far as answers may be queued.
    void pump() {
        QPointer<Connection> alive(this);
        while (alive && !closing_ && !stopReading_) {
            if (socket_->bytesToWrite() > kMaxPendingOutput) break;  // the peer is not taking its answers
            if (inbox_.isEmpty()) {
                inbox_ = socket_->read(kReadChunk);
                if (inbox_.isEmpty()) break;
            }
            const qsizetype used = reader_.feed(inbox_.constData(), inbox_.size());
            inbox_.remove(0, used);
            if (reader_.refusal()) {
                refuse(reader_.refusal());
                break;
            }
            if (auto framed = reader_.take()) {
                deadline_.stop();  // each request has its own time to be whole
                dispatch(std::move(*framed));
            } else if (used == 0 && !inbox_.isEmpty()) {
                break;  // the reader takes nothing more (a request asked to close)
            }
            if (reader_.finished()) stopReading_ = true;
        }
        if (alive) restartTimers();
    }

    void dispatch(HttpFramed framed) {
        if (static_cast<int>(slots_.size()) >= limits_.maxQueuedRequests) {
            refuse(429);
            return;
        }
        auto slot = std::make_shared<Slot>();
        slot->keepAlive = framed.keepAlive;
        slot->head = framed.request.method == "HEAD";
        slots_.push_back(slot);
        framed.request.peer = socket_->peerAddress();
        run(handler_, std::move(framed.request), QPointer<Connection>(this), slot);
    }

    // The server's own answer; the connection closes after it.
    void refuse(int status) {
        if (closing_ || refused_) return;
        refused_ = true;
        stopReading_ = true;
        deadline_.stop();
        auto slot = std::make_shared<Slot>();
        slot->keepAlive = false;
        slot->response = refusalFor(status);
        slots_.push_back(slot);
        flush();
    }

    void flush() {
        while (!closing_ && !slots_.empty() && slots_.front()->response) {
            const std::shared_ptr<Slot> slot = slots_.front();
            slots_.pop_front();
            write(*slot->response, slot->keepAlive, slot->head);
            if (!slot->keepAlive) {
                slots_.clear();
                beginClose();
                return;
            }
        }
        restartTimers();
    }

    void write(const HttpResponse& r, bool keepAlive, bool head) {
        if (socket_->state() != QAbstractSocket::ConnectedState) return;
        // Sized once, so the answer is built without growing.
        qsizetype size = 128 + (head ? 0 : r.body.size());
        for (const auto& [k, v] : r.headers) size += k.size() + v.size() + 4;
        QByteArray out;
        out.reserve(size);
        out.append("HTTP/1.1 ").append(QByteArray::number(r.status)).append(' ').append(reasonPhrase(r.status)).append("\r\n");
        for (const auto& [k, v] : r.headers) {
            if (k.isEmpty() || framingHeader(k) || !safeHeaderText(k) || k.contains(':') || !safeHeaderText(v)) continue;
            out.append(k).append(": ").append(v).append("\r\n");
        }
        out.append("content-length: ").append(QByteArray::number(r.body.size())).append("\r\n");
        out.append(keepAlive ? "connection: keep-alive\r\n\r\n" : "connection: close\r\n\r\n");
        if (!head) out.append(r.body);
#ifndef _WIN32
        // With nothing queued, the answer goes straight to the socket: the socket's own write
        // would switch its write notifier on and off again, waking the event loop twice and
        // sending only on its next turn.
        if (plain() && socket_->bytesToWrite() == 0 && socket_->socketDescriptor() >= 0) {
            const ssize_t sent = ::send(static_cast<int>(socket_->socketDescriptor()), out.constData(),
                                        static_cast<size_t>(out.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent == out.size()) return;
            if (sent > 0) out.remove(0, sent);
            // Otherwise the socket's write queues it all and reports what went wrong.
        }
#endif
        socket_->write(out);
    }

    // The last answer is written: the sending side closes once it is out, and what the peer
    // still sends is dropped until it closes too or the linger time ends.
    void beginClose() {
        closing_ = true;
        stopReading_ = true;
        stopIdle();
        stopHead();
        deadline_.stop();
        inbox_.clear();
        linger_.start();
        if (socket_->bytesToWrite() == 0) finishClose();
    }

    void finishClose() {
        if (finishing_) return;
        finishing_ = true;
#ifndef _WIN32
        if (plain() && socket_->socketDescriptor() >= 0) {
            ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
            socket_->readAll();
            return;
        }
#endif
        socket_->disconnectFromHost();
    }

    // The idle time runs while nothing is asked of this side: no request half read, no
    // handler at work. A started request must be whole within the request time.
    void restartTimers() {
        if (closing_) return;
        if (reader_.started() || !inbox_.isEmpty()) {
            if (!deadline_.isActive()) deadline_.start();
        } else {
            deadline_.stop();
        }
        const bool waitingOnHandlers = !slots_.empty();
        if (waitingOnHandlers || deadline_.isActive()) {
            idleRunning_ = false;
        } else {
            startIdle();
        }
        restartHead();
    }

    // The head time runs while this connection waits for a request's head: from when it
    // opened, or had nothing left to do, until that head is whole. Bytes of the head that
    // trickle in do not start it again, so a peer cannot hold the connection with them.
    void restartHead() {
        const bool awaitingHead = limits_.headTimeoutMs > 0 && slots_.empty() && !reader_.headWhole();
        if (!awaitingHead) {
            stopHead();
        } else if (!headRunning_) {
            headRunning_ = true;
            head_.start(limits_.headTimeoutMs);
        }
    }

    void stopHead() {
        headRunning_ = false;
        head_.stop();
    }

    void onHeadTimeout() {
        if (!headRunning_ || closing_) return;
        headRunning_ = false;
        // A head begun gets the server's answer; a peer that sent nothing is simply dropped.
        if (reader_.started()) {
            refuse(408);
        } else {
            socket_->abort();
        }
    }

    // The idle time begins again now. The timer itself is re-armed only when it fires early:
    // restarting it on every request would re-register it with the event loop each time.
    void startIdle() {
        idleRunning_ = true;
        idleSince_.start();
        if (!idle_.isActive()) idle_.start(limits_.idleTimeoutMs);
    }

    void stopIdle() {
        idleRunning_ = false;
        idle_.stop();
    }

    void onIdleTimeout() {
        if (!idleRunning_) return;  // paused since; started afresh when the idle time begins again
        const qint64 left = limits_.idleTimeoutMs - idleSince_.elapsed();
        if (left > 0) {
            idle_.start(static_cast<int>(left));
            return;
        }
        socket_->abort();
    }

    QPointer<HttpServer> server_;
    QTcpSocket* socket_;
    QHostAddress peer_;  // counted under this key in the server's openFrom_
    std::shared_ptr<const HttpHandler> handler_;
    HttpLimits limits_;
    HttpRequestReader reader_;
    QByteArray inbox_;  // read from the socket, not yet framed
    std::deque<std::shared_ptr<Slot>> slots_;
    QTimer idle_, deadline_, head_, linger_;
    QElapsedTimer idleSince_;   // when the idle time last began
    bool idleRunning_ = false;  // the idle time runs (the timer may still be armed when not)
    bool headRunning_ = false;  // the head time runs
    bool closing_ = false;
    bool finishing_ = false;
    bool stopReading_ = false;
    bool refused_ = false;
    bool counted_ = true;  // still in the server's count of open connections
};

// ---- the server -----------------------------------------------------------------------

HttpServer::HttpServer(HttpHandler handler, std::optional<QSslConfiguration> tls, HttpLimits limits, QObject* parent)
    : QTcpServer(parent),
      handler_(std::make_shared<const HttpHandler>(std::move(handler))),
      tls_(std::move(tls)),
      limits_(limits) {}

HttpServer::~HttpServer() { closeAll(); }

HttpHandler HttpServer::fromSync(SyncHttpHandler handler) {
    auto shared = std::make_shared<const SyncHttpHandler>(std::move(handler));
    return [shared](HttpRequest request) { return readyAnswer((*shared)(request)); };
}

void HttpServer::closeAll() {
    close();
    // Connections are children of their sockets, which are children of this server. They
    // are deleted later, as one of them may be the caller.
    const QObjectList sockets = children();
    for (QObject* child : sockets) {
        if (auto* socket = qobject_cast<QTcpSocket*>(child)) {
            socket->abort();
            socket->deleteLater();
        }
    }
}

int HttpServer::openConnectionsFrom(const QHostAddress& peer) const { return openFrom_.value(peerKey(peer)); }

void HttpServer::incomingConnection(qintptr descriptor) {
    QTcpSocket* socket = tls_ ? new QSslSocket(this) : new QTcpSocket(this);
    // One peer holding every connection would lock all others out: each peer gets its share.
    if (!socket->setSocketDescriptor(descriptor) || open_ >= limits_.maxConnections ||
        (limits_.maxConnectionsPerPeer > 0 &&
         openConnectionsFrom(socket->peerAddress()) >= limits_.maxConnectionsPerPeer) ||
        (peerFilter_ && !peerFilter_(socket->peerAddress()))) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    new Connection(this, socket);
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        ssl->setSslConfiguration(*tls_);
        ssl->startServerEncryption();
    }
}

}  // namespace tavelko
