/*
 * Keeps the open WebSocket connections and sends each shop's notices to them. A socket enters
 * through take(), is entered in peers_ by onNewConnection without a shop, and gets its shopId once
 * onMessage has admitted its hello. notify() picks its receivers by that shopId, so an empty one
 * means no notices. The disconnected signal leads to drop(), which removes the entry.
 */
#include "realtime_api.h"

#include "domain/json_read.h"

#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>

namespace tavelko::server {

namespace {

// Qt's enum has no names for codes in the range left to applications, hence the casts.
constexpr auto kBadHello = static_cast<QWebSocketProtocol::CloseCode>(4000);
constexpr auto kTooMany = static_cast<QWebSocketProtocol::CloseCode>(4429);

QString messageText(const Json& message) { return QString::fromStdString(message.dump()); }

}  // namespace

RealtimeNotices::RealtimeNotices(Api& api)
    : api_(api), server_(std::make_unique<QWebSocketServer>(QStringLiteral("tavelko-local"), QWebSocketServer::NonSecureMode)) {
    // The HTTPS server's TLS already wraps the sockets this server is given.
    QObject::connect(server_.get(), &QWebSocketServer::newConnection, server_.get(), [this] { onNewConnection(); });
}

RealtimeNotices::~RealtimeNotices() {
    // Signals are cut before abort(), or the disconnected signal would call drop(), which erases
    // entries and schedules a second delete of the same socket.
    auto peers = std::move(peers_);
    for (auto& [ws, peer] : peers) {
        ws->disconnect();
        ws->abort();
        delete ws;
    }
}

void RealtimeNotices::take(QTcpSocket* socket) { server_->handleConnection(socket); }

void RealtimeNotices::onNewConnection() {
    while (QWebSocket* ws = server_->nextPendingConnection()) {
        ws->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        ws->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        peers_[ws] = Peer{};
        QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this, ws](const QString& text) { onMessage(ws, text); });
        QObject::connect(ws, &QWebSocket::binaryMessageReceived, ws, [ws](const QByteArray&) { ws->close(kBadHello); });
        QObject::connect(ws, &QWebSocket::disconnected, ws, [this, ws] { drop(ws); });
        // A connection that never says hello is let go.
        QTimer::singleShot(kHelloTimeoutMs, ws, [this, ws] {
            const auto it = peers_.find(ws);
            if (it != peers_.end() && it->second.shopId.isEmpty()) ws->close(kBadHello);
        });
    }
}

void RealtimeNotices::onMessage(QWebSocket* ws, const QString& text) {
    const auto it = peers_.find(ws);
    if (it == peers_.end()) return;
    Peer* peer = &it->second;
    if (!peer->shopId.isEmpty() || !peer->token.isEmpty()) return;  // only the hello means anything
    const QByteArray bytes = text.toUtf8();
    // Parsing without exceptions: bad text gives a discarded value, which is not an object and
    // ends in kBadHello below.
    const Json hello = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    const auto token = hello.is_object() ? hello.find("accessToken") : hello.end();
    if (!hello.is_object() || hello.value("type", Json()) != "hello" || token == hello.end() || !token->is_string() ||
        token->get_ref<const std::string&>().empty() || token->get_ref<const std::string&>().size() > 512) {
        ws->close(kBadHello);
        return;
    }
    // Stored before admission is asked, so later messages are ignored even if this hello is
    // refused or notify() clears the shopId.
    peer->token = json_read::exactText(token->get<std::string>());
    const RealtimeAdmission admission = api_.admitRealtime(peer->token);
    if (admission.closeCode != 0) {
        ws->close(static_cast<QWebSocketProtocol::CloseCode>(admission.closeCode));
        return;
    }
    // This connection is not counted yet, as its shopId is still empty: the 32nd is greeted and
    // the 33rd is closed.
    if (greetedCount(admission.shopId) >= kMaxPerShop) {
        ws->close(kTooMany);
        return;
    }
    peer->shopId = admission.shopId;
    ws->sendTextMessage(messageText(Json{{"v", 1}, {"type", "ready"}}));
}

void RealtimeNotices::notify(const QString& shopId, const char* notice) {
    const QString text = messageText(Json{{"v", 1}, {"type", notice}, {"shopId", shopId.toStdString()}});
    std::vector<std::pair<QWebSocket*, int>> closing;
    for (auto& [ws, peer] : peers_) {
        if (peer.shopId != shopId) continue;
        // Asked again for each notice, since the token may have lapsed or lead to another shop
        // since the hello.
        const RealtimeAdmission now = api_.admitRealtime(peer.token);
        if (now.closeCode != 0 || now.shopId != shopId) {
            // Clearing it frees the place in greetedCount at once and stops further notices while
            // the connection closes.
            peer.shopId.clear();
            closing.emplace_back(ws, now.closeCode != 0 ? now.closeCode : 4403);
            continue;
        }
        ws->sendTextMessage(text);
    }
    // Closed after the walk: a close may end the connection and its entry at once.
    for (const auto& [ws, code] : closing) ws->close(static_cast<QWebSocketProtocol::CloseCode>(code));
}

int RealtimeNotices::greetedCount(const QString& shopId) const {
    return static_cast<int>(
        std::count_if(peers_.begin(), peers_.end(), [&](const auto& entry) { return entry.second.shopId == shopId; }));
}

void RealtimeNotices::drop(QWebSocket* ws) {
    peers_.erase(ws);
    // The call comes from a signal of ws itself, so deletion waits for the event loop.
    ws->deleteLater();
}

}  // namespace tavelko::server
