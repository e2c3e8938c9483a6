/*
 * Serves HTTP/1.1 by feeding each socket's bytes to http-parser and passing whole requests to one
 * handler. onReadable runs the parser, whose callbacks build current_ and queue it; answerQueued
 * then calls the handler, and send writes the answers in order. A callback that hits a limit only
 * notes a status and stops the parser, so the error goes out after the requests queued before it.
 * Each Connection is a child of its socket and dies with it. A WebSocket handshake is found by
 * peeking before the parser reads, and its socket is then given away.
 */
#include "http_server.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <http_parser.h>

#include <deque>

namespace tavelko::server {

QByteArray HttpRequest::header(const QByteArray& name) const {
    // The stored names were put in lower case when the headers were parsed, so only the wanted
    // name needs converting.
    const QByteArray lower = name.toLower();
    for (const auto& [k, v] : headers)
        if (k == lower) return v;
    return {};
}

// Nothing is percent-decoded: "/a%2Fb?x=1" gives "/a%2Fb", so an encoded slash does not turn into
// a separator here.
QByteArray HttpRequest::rawPath() const {
    const int q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

namespace {

std::optional<QString> decodeComponent(QByteArray part) {
    // Must come before the percent-decoding, or an encoded plus would turn into a space as well:
    // "a+b%2Bc" gives "a b+c".
    part.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(part);
    QString text = QString::fromUtf8(bytes);
    // A bad byte such as %FF decodes to the replacement character, which encodes to three other
    // bytes, so the round trip no longer matches.
    if (text.toUtf8() != bytes) return std::nullopt;  // not valid UTF-8
    return text;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 422: return "Unprocessable Content";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        // A status not listed still gets a well-formed status line; clients go by the number.
        default: return "Status";
    }
}

// The code is put in without JSON escaping, so pass plain literals without quotes or backslashes.
QByteArray errorBody(const char* code) { return QByteArray("{\"code\":\"") + code + "\"}"; }

}  // namespace

std::optional<std::vector<std::pair<QString, QString>>> HttpRequest::query() const {
    std::vector<std::pair<QString, QString>> out;
    const int q = target.indexOf('?');
    // No "?" gives an empty list, which callers must keep apart from the missing result of a pair
    // that fails to decode.
    if (q < 0) return out;
    for (const QByteArray& pair : target.mid(q + 1).split('&')) {
        if (pair.isEmpty()) continue;
        // Splits at the first "=" only. "a&b=1&&c=x=y" gives a with an empty value, b with "1" and
        // c with "x=y"; the empty piece between the two "&" is skipped.
        const int eq = pair.indexOf('=');
        auto name = decodeComponent(eq < 0 ? pair : pair.left(eq));
        auto value = decodeComponent(eq < 0 ? QByteArray() : pair.mid(eq + 1));
        if (!name || !value) return std::nullopt;
        out.emplace_back(std::move(*name), std::move(*value));
    }
    return out;
}

// Sets the content type alone. Length, connection and cache headers are added by send, so an
// answer should not carry its own.
HttpResponse jsonResponse(int status, const QByteArray& body) {
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    return r;
}

// One client connection: feeds the parser, queues complete requests and answers them in order.
class HttpServer::Connection : public QObject {
public:
    Connection(HttpServer* server, QTcpSocket* socket) : QObject(socket), server_(server), socket_(socket) {
        http_parser_init(&parser_, HTTP_REQUEST);
        // The parser's callbacks are plain functions without captures, so they find their
        // connection through this pointer.
        parser_.data = this;
        http_parser_settings_init(&settings_);
        settings_.on_message_begin = [](http_parser* p) { return self(p)->onBegin(); };
        settings_.on_url = [](http_parser* p, const char* at, size_t n) { return self(p)->onUrl(at, n); };
        settings_.on_header_field = [](http_parser* p, const char* at, size_t n) { return self(p)->onField(at, n); };
        settings_.on_header_value = [](http_parser* p, const char* at, size_t n) { return self(p)->onValue(at, n); };
        settings_.on_headers_complete = [](http_parser* p) { return self(p)->onHeadersComplete(); };
        settings_.on_body = [](http_parser* p, const char* at, size_t n) { return self(p)->onBody(at, n); };
        settings_.on_message_complete = [](http_parser* p) { return self(p)->onComplete(); };

        idle_.setSingleShot(true);
        idle_.setInterval(server->limits_.idleTimeoutMs);
        // abort leads to the disconnected signal, which deletes the socket and this object with
        // it.
        connect(&idle_, &QTimer::timeout, this, [this] { socket_->abort(); });
        // Started at once, so a client that connects and sends nothing is dropped too. Over TLS
        // the timer is not restarted before encryption is up, so the handshake has to finish
        // within one interval.
        idle_.start();
        connect(socket_, &QTcpSocket::readyRead, this, &Connection::onReadable);
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
        if (auto* ssl = qobject_cast<QSslSocket*>(socket_)) {
            connect(ssl, &QSslSocket::sslErrors, ssl, [ssl](const QList<QSslError>&) { ssl->abort(); });
            connect(ssl, &QSslSocket::encrypted, this, &Connection::onReadable);
        }
        // Paired with the destructor, so a socket turned away before it gets a Connection is never
        // counted.
        ++server_->open_;
    }

    ~Connection() override {
        // When the server itself is being destroyed, ~QObject clears this guarded pointer before
        // it deletes the child sockets, so the count is not touched on a half-destroyed server.
        if (server_) --server_->open_;
    }

private:
    static Connection* self(http_parser* p) { return static_cast<Connection*>(p->data); }

    // Clears what belongs to a single request, for a connection carries many. refusal_ is not
    // reset, because a refusal ends the connection.
    int onBegin() {
        midRequest_ = true;
        current_ = HttpRequest{};
        current_.peer = socket_->peerAddress();
        field_.clear();
        value_.clear();
        inValue_ = false;
        headerBytes_ = 0;
        return 0;
    }
    // Target, header names and header values share one budget; separators are not counted. A
    // non-zero result makes the parser stop with an error.
    int countHeader(size_t n) {
        headerBytes_ += static_cast<qint64>(n);
        if (headerBytes_ > server_->limits_.maxHeaderBytes) {
            refusal_ = 431;
            return 1;
        }
        return 0;
    }
    int onUrl(const char* at, size_t n) {
        current_.target.append(at, static_cast<qsizetype>(n));
        return countHeader(n);
    }
    // The parser may deliver a name or a value in several pieces, so a header is complete only
    // when the next name starts or the headers end. Both places call this, and the empty-name
    // check makes the first call harmless.
    void flushHeader() {
        if (!field_.isEmpty()) current_.headers.emplace_back(field_.toLower(), value_.trimmed());
        field_.clear();
        value_.clear();
    }
    int onField(const char* at, size_t n) {
        if (inValue_) flushHeader();
        inValue_ = false;
        field_.append(at, static_cast<qsizetype>(n));
        return countHeader(n);
    }
    int onValue(const char* at, size_t n) {
        inValue_ = true;
        value_.append(at, static_cast<qsizetype>(n));
        return countHeader(n);
    }
    int onHeadersComplete() {
        flushHeader();
        current_.method = http_method_str(static_cast<http_method>(parser_.method));
        // A declared length over the cap is refused before any of the body is read.
        if ((parser_.flags & F_CONTENTLENGTH) && parser_.content_length > static_cast<uint64_t>(server_->limits_.maxBodyBytes)) {
            refusal_ = 413;
            // http-parser reads 1 from this callback as "no body follows", not as an error, so
            // another non-zero value is needed to stop it.
            return -1;
        }
        return 0;
    }
    int onBody(const char* at, size_t n) {
        // A chunked body declares no length in advance, so the bytes are counted as they come. A
        // body of exactly the limit passes, and one byte more is refused.
        if (current_.body.size() + static_cast<qint64>(n) > server_->limits_.maxBodyBytes) {
            refusal_ = 413;
            return 1;
        }
        current_.body.append(at, static_cast<qsizetype>(n));
        return 0;
    }
    int onComplete() {
        midRequest_ = false;
        // Asked now, while the parser still holds this request's flags. keepAlive_ and queue_ run
        // in step: one entry is added to each here and one taken from each in answerQueued.
        keepAlive_.push_back(http_should_keep_alive(&parser_) != 0);
        queue_.push_back(std::move(current_));
        // The queue is emptied after every read, so this limit matters when one chunk brings many
        // pipelined requests.
        if (static_cast<int>(queue_.size()) > server_->limits_.maxQueuedRequests) {
            refusal_ = 429;
            return 1;
        }
        return 0;
    }

    // Between requests, a WebSocket handshake for the upgrade route leaves this connection
    // unread. True when the socket was handed over, or when its head must be waited for.
    bool upgradeOrWait() {
        // Tried only between requests; at any other time the waiting bytes could be part of a body
        // that looks like a handshake.
        if (!server_->upgrade_ || midRequest_ || !queue_.empty()) return false;
        const QByteArray head = socket_->peek(server_->limits_.maxHeaderBytes);
        const QByteArray start = "GET " + server_->upgradePath_ + ' ';
        // Compares only as much as has arrived, so "GE" still counts as a possible match. The
        // space at the end of the wanted start makes the path exact: a longer path or one with a
        // query goes to the parser.
        if (!head.startsWith(start.left(head.size()))) return false;
        const qsizetype end = head.indexOf("\r\n\r\n");
        // Nothing has been consumed, so the next readyRead peeks at the same bytes again. A head
        // that fills the limit without ending goes to the parser, which does its own counting.
        if (end < 0) return head.size() < server_->limits_.maxHeaderBytes;  // the rest is on its way
        bool websocket = false;
        // Splitting at the line feed leaves a carriage return on each line, which the trimming
        // removes.
        for (const QByteArray& line : head.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "upgrade" &&
                line.mid(colon + 1).trimmed().toLower() == "websocket") {
                websocket = true;
            }
        }
        if (!websocket) return false;
        QTcpSocket* socket = socket_;
        // From here the socket belongs to the handler. All ties must be cut first: the idle timer,
        // the signals to this object, the deletion on disconnect and the abort on TLS errors.
        // Otherwise this code could still close or delete a socket that someone else is using.
        closing_ = true;
        idle_.stop();
        socket->disconnect(this);
        QObject::disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (auto* ssl = qobject_cast<QSslSocket*>(socket)) ssl->disconnect(ssl);
        // Deferred because this object's own method is still running. Once it is gone the upgraded
        // socket no longer counts towards maxConnections.
        deleteLater();
        server_->upgrade_(socket);
        return true;
    }

    void onReadable() {
        if (closing_) return;
        // Before encryption is up there is nothing to parse; the encrypted signal calls this
        // again.
        if (auto* ssl = qobject_cast<QSslSocket*>(socket_); ssl && !ssl->isEncrypted()) return;
        idle_.start();
        if (upgradeOrWait()) return;
        const QByteArray chunk = socket_->readAll();
        if (chunk.isEmpty()) return;
        const size_t used = http_parser_execute(&parser_, &settings_, chunk.constData(), static_cast<size_t>(chunk.size()));
        // The parser stopped early, or it saw a switch to another protocol, after which the bytes
        // are no longer HTTP it can read.
        const bool failed = parser_.http_errno != HPE_OK || used != static_cast<size_t>(chunk.size()) || parser_.upgrade;
        QPointer<QTcpSocket> alive(socket_);
        answerQueued();
        // When the socket was deleted while a request was being answered, this object went with
        // it, so no member may be touched.
        if (!alive) return;
        if (failed || refusal_) {
            const int status = refusal_ ? refusal_ : 400;
            const char* code = status == 413   ? "BODY_TOO_LARGE"
                               : status == 431 ? "HEADERS_TOO_LARGE"
                               : status == 429 ? "TOO_MANY_REQUESTS"
                                               : "MALFORMED_REQUEST";
            // Closes the connection, since the parser cannot find the start of the next request
            // after an error. If an earlier answer has already begun the closing, send drops this
            // one.
            send(jsonResponse(status, errorBody(code)), false);
        }
    }

    void answerQueued() {
        QPointer<QTcpSocket> alive(socket_);
        while (!queue_.empty() && alive && !closing_) {
            // Request and flag are taken off their queues before the handler runs, so both are in
            // step if the handler causes this connection to be entered again.
            HttpRequest request = std::move(queue_.front());
            queue_.pop_front();
            const bool keep = keepAlive_.front();
            keepAlive_.pop_front();
            HttpResponse response;
            // An exception costs only this request a 500; the connection stays open if the client
            // asked for that.
            try {
                response = server_->handler_(request);
            } catch (...) {
                response = jsonResponse(500, errorBody("SERVER_ERROR"));
            }
            if (!alive) return;
            send(response, keep);
        }
    }

    void send(const HttpResponse& r, bool keepAlive) {
        if (closing_ || socket_->state() != QAbstractSocket::ConnectedState) return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reasonPhrase(r.status) + "\r\n";
        for (const auto& [k, v] : r.headers) out += k + ": " + v + "\r\n";
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        out += "Cache-Control: no-store\r\n\r\n";
        out += r.body;
        socket_->write(out);
        if (!keepAlive) {
            // Set before disconnectFromHost, which first lets the pending bytes go out. Whatever
            // arrives meanwhile is ignored, and requests still queued are not answered.
            closing_ = true;
            socket_->disconnectFromHost();
        }
    }

    QPointer<HttpServer> server_;
    QTcpSocket* socket_;
    http_parser parser_{};
    http_parser_settings settings_{};
    HttpRequest current_;
    QByteArray field_, value_;
    bool inValue_ = false;
    qint64 headerBytes_ = 0;
    int refusal_ = 0;
    bool closing_ = false;
    bool midRequest_ = false;
    std::deque<HttpRequest> queue_;
    std::deque<bool> keepAlive_;
    QTimer idle_;
};

HttpServer::HttpServer(HttpHandler handler, std::optional<QSslConfiguration> tls, HttpLimits limits)
    : handler_(std::move(handler)), tls_(std::move(tls)), limits_(limits) {}

HttpServer::~HttpServer() {
    // Connections are children of their sockets, which are children of this server.
    for (QObject* child : children()) {
        if (auto* socket = qobject_cast<QTcpSocket*>(child)) socket->abort();
    }
}

void HttpServer::incomingConnection(qintptr descriptor) {
    QTcpSocket* socket = tls_ ? new QSslSocket(this) : new QTcpSocket(this);
    // The descriptor is adopted before the count is checked, so that abort closes a refused
    // client's connection too. With the default limit the 257th client is cut off without an HTTP
    // answer.
    if (!socket->setSocketDescriptor(descriptor) || open_ >= limits_.maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Not a leak: the socket is its parent and deletes it. It has to exist before encryption
    // starts, so that its handlers for the TLS signals are already connected.
    new Connection(this, socket);
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        ssl->setSslConfiguration(*tls_);
        ssl->startServerEncryption();
    }
}

}  // namespace tavelko::server
