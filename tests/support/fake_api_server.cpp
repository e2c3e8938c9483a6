#include "support/fake_api_server.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <stdexcept>

namespace tavelko::test {

struct FakeApiServer::Connection {
    QByteArray buffer;
    bool hung = false;
};

QString FakeRequest::header(const QString& name) const {
    const auto it = headers.find(name.toLower());
    return it == headers.end() ? QString() : it->second;
}

nlohmann::ordered_json FakeRequest::json() const {
    return nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

FakeResponse FakeResponse::json(int status, const nlohmann::ordered_json& value) {
    return FakeResponse{status, {{"Content-Type", "application/json"}}, QByteArray::fromStdString(value.dump()), false};
}

FakeResponse FakeResponse::text(int status, QByteArray body, QByteArray contentType) {
    return FakeResponse{status, {{"Content-Type", std::move(contentType)}}, std::move(body), false};
}

FakeResponse FakeResponse::never() { return FakeResponse{0, {}, {}, true}; }

FakeResponse FakeResponse::dropped() {
    FakeResponse r;
    r.drop = true;
    return r;
}

FakeResponse&& FakeResponse::with(QByteArray name, QByteArray value) && {
    headers.emplace_back(std::move(name), std::move(value));
    return std::move(*this);
}

FakeResponse&& FakeResponse::heldBy(std::shared_ptr<FakeHold> h) && {
    hold = std::move(h);
    return std::move(*this);
}

FakeResponse&& FakeResponse::after(int ms) && {
    delayMs = ms;
    return std::move(*this);
}

void FakeHold::release() {
    released_ = true;
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& send : pending) send();
}

bool FakeRealtimeSession::open() const { return ws_ && ws_->state() == QAbstractSocket::ConnectedState; }

void FakeRealtimeSession::send(const QString& text) {
    if (ws_) ws_->sendTextMessage(text);
}

void FakeRealtimeSession::send(const nlohmann::ordered_json& message) { send(QString::fromStdString(message.dump())); }

void FakeRealtimeSession::close(int code) {
    if (ws_) ws_->close(static_cast<QWebSocketProtocol::CloseCode>(code));
}

FakeRealtimeEndpoint::FakeRealtimeEndpoint()
    : server_(std::make_unique<QWebSocketServer>(QStringLiteral("fake"), QWebSocketServer::NonSecureMode)) {
    // The TLS of the API server's own socket carries the WebSocket.
    QObject::connect(server_.get(), &QWebSocketServer::newConnection, server_.get(), [this] {
        while (QWebSocket* ws = server_->nextPendingConnection()) {
            auto session = std::make_shared<FakeRealtimeSession>();
            session->ws_ = ws;
            sessions_.push_back(session);
            FakeRealtimeSession* raw = session.get();
            QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this, raw](const QString& text) {
                raw->received_.push_back(text);
                if (raw->received_.size() != 1) return;
                const QByteArray bytes = text.toUtf8();
                const auto hello = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
                if (onHello) {
                    onHello(*raw, hello);
                } else {
                    raw->send(ready());
                }
            });
            QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        }
    });
}

FakeRealtimeEndpoint::~FakeRealtimeEndpoint() {
    for (auto& s : sessions_) {
        if (s->ws_) {
            s->ws_->disconnect();
            s->ws_->abort();
            delete s->ws_.data();
        }
    }
}

FakeRealtimeSession& FakeRealtimeEndpoint::last() {
    if (sessions_.empty()) throw std::logic_error("no realtime session yet");
    return *sessions_.back();
}

int FakeRealtimeEndpoint::openCount() const {
    int n = 0;
    for (const auto& s : sessions_) n += s->open() ? 1 : 0;
    return n;
}

void FakeRealtimeEndpoint::broadcast(const nlohmann::ordered_json& message) {
    for (auto& s : sessions_) {
        if (s->open()) s->send(message);
    }
}

void FakeRealtimeEndpoint::take(QTcpSocket* socket) { server_->handleConnection(socket); }

FakeApiServer::FakeApiServer() {
    TestCertificates::shared();
    if (!listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("fake API server cannot listen");
}

FakeApiServer::~FakeApiServer() {
    close();
    for (auto& [socket, c] : open_) {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
}

void FakeApiServer::route(const QByteArray& method, const QString& path, FakeHandler handler) {
    routes_[{method, path}] = std::move(handler);
}

QString FakeApiServer::baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }

int FakeApiServer::count(const QByteArray& method, const QString& path) const {
    int n = 0;
    for (const auto& r : requests_) n += (r.method == method && r.path == path) ? 1 : 0;
    return n;
}

void FakeApiServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++connections_;
    const auto& certs = TestCertificates::shared();
    socket->setLocalCertificate(certs.server);
    socket->setPrivateKey(certs.serverKey);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    open_[socket] = std::make_shared<Connection>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        open_.erase(socket);
        socket->deleteLater();
    });
    // A client that refuses the certificate just goes away.
    connect(socket, &QSslSocket::errorOccurred, this, [socket](QAbstractSocket::SocketError) { socket->close(); });
    socket->startServerEncryption();
}

namespace {

QByteArray reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 409: return "Conflict";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

bool FakeApiServer::upgradeToRealtime(QSslSocket* socket) {
    // Looked at without reading, so the WebSocket server reads the handshake itself.
    const QByteArray head = socket->peek(socket->bytesAvailable());
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (!head.startsWith("GET /realtime") || end < 0) return false;
    if (!head.left(end).toLower().contains("upgrade: websocket")) return false;
    FakeRequest req;
    req.method = "GET";
    req.target = "/realtime";
    req.path = QStringLiteral("/realtime");
    requests_.push_back(req);
    socket->disconnect(this);
    open_.erase(socket);
    realtime_.take(socket);
    return true;
}

void FakeApiServer::onReadable(QSslSocket* socket) {
    const auto it = open_.find(socket);
    if (it == open_.end()) return;
    auto conn = it->second;
    if (conn->buffer.isEmpty() && !conn->hung) {
        const QByteArray head = socket->peek(16);
        if (QByteArray("GET /realtime").startsWith(head.left(13)) && head.size() < 13) return;  // wait for more
        if (head.startsWith("GET /realtime")) {
            if (upgradeToRealtime(socket)) return;
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
        }
    }
    conn->buffer += socket->readAll();
    while (!conn->hung) {
        const qsizetype end = conn->buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> lines = conn->buffer.left(end).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        FakeRequest req;
        req.method = start.value(0);
        req.target = start.value(1);
        const qsizetype q = req.target.indexOf('?');
        req.path = QString::fromUtf8(q < 0 ? req.target : req.target.left(q));
        req.query = q < 0 ? QString() : QString::fromUtf8(req.target.mid(q + 1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) continue;
            const QString name = QString::fromLatin1(lines[i].left(colon).trimmed()).toLower();
            const QString value = QString::fromLatin1(lines[i].mid(colon + 1).trimmed());
            auto [h, fresh] = req.headers.emplace(name, value);
            if (!fresh) h->second += QStringLiteral(", ") + value;
        }
        const qsizetype length = req.header(QStringLiteral("content-length")).toLongLong();
        if (conn->buffer.size() < end + 4 + length) return;
        req.body = conn->buffer.mid(end + 4, length);
        conn->buffer.remove(0, end + 4 + length);
        requests_.push_back(req);

        const auto route = routes_.find({req.method, req.path});
        const FakeResponse res = route == routes_.end() ? FakeResponse::json(404, {{"code", "NOT_FOUND"}})
                                                        : route->second(req);
        if (res.hang) {
            conn->hung = true;
            return;
        }
        if (res.drop) {
            conn->hung = true;
            socket->abort();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(res.status) + ' ' + reasonOf(res.status) + "\r\n";
        bool hasLength = false;
        for (const auto& [name, value] : res.headers) {
            hasLength = hasLength || name.toLower() == "content-length";
            out += name + ": " + value + "\r\n";
        }
        if (!hasLength) out += "Content-Length: " + QByteArray::number(res.body.size()) + "\r\n";
        out += "\r\n" + res.body;
        const bool held = res.hold && !res.hold->released_;
        if (!held && res.delayMs <= 0) {
            socket->write(out);
            continue;
        }
        // Later requests of this connection wait behind the deferred answer, as on the wire.
        conn->hung = true;
        std::weak_ptr<int> alive = alive_;
        QPointer<QSslSocket> guard(socket);
        auto send = [this, alive, guard, conn, out] {
            if (alive.expired() || !guard || !open_.count(guard.data())) return;
            guard->write(out);
            conn->hung = false;
            onReadable(guard.data());
        };
        if (held) {
            res.hold->pending_.push_back(std::move(send));
        } else {
            QTimer::singleShot(res.delayMs, this, std::move(send));
        }
        return;
    }
}

}  // namespace tavelko::test
