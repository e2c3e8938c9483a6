#pragma once

#include "api.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace tavelko::server {

// The server's change notices at "/realtime": a shop device's WebSocket says hello with its
// access token, is greeted with "ready", and then hears a notice whenever another request
// changed its shop's stock, handovers or restock quotes. Connections ride on the HTTPS
// server's own sockets.
class RealtimeNotices {
public:
    static constexpr int kHelloTimeoutMs = 10000;
    static constexpr int kMaxPerShop = 32;
    static constexpr qint64 kMaxMessageBytes = 4096;

    explicit RealtimeNotices(Api& api);
    ~RealtimeNotices();
    RealtimeNotices(const RealtimeNotices&) = delete;
    RealtimeNotices& operator=(const RealtimeNotices&) = delete;

    // A socket whose unread request is the WebSocket handshake.
    void take(QTcpSocket* socket);
    // Tells every greeted connection of the shop; one whose token is no longer valid is
    // closed instead, so it comes back with a fresh one.
    void notify(const QString& shopId, const char* notice);

    int greetedCount(const QString& shopId) const;

private:
    struct Peer {
        QString token;
        QString shopId;  // empty until greeted
    };
    void onNewConnection();
    void onMessage(QWebSocket* ws, const QString& text);
    void drop(QWebSocket* ws);

    Api& api_;
    std::unique_ptr<QWebSocketServer> server_;
    std::map<QWebSocket*, Peer> peers_;
};

}  // namespace tavelko::server
