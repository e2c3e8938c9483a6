#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko::server {

struct HttpRequest {
    QByteArray method;
    QByteArray target;  // the raw request target, as sent
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;
    QHostAddress peer;

    // The first value of a header, by name in any case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    // The target before any "?".
    QByteArray rawPath() const;
    // Decoded query parameters in the order sent; nothing when a pair does not decode.
    std::optional<std::vector<std::pair<QString, QString>>> query() const;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;
// Takes over a connection whose next request asks for a WebSocket; the socket is handed
// over unread, the handshake still in it.
using UpgradeHandler = std::function<void(QTcpSocket* socket)>;

struct HttpLimits {
    qint64 maxBodyBytes = 65536;
    qint64 maxHeaderBytes = 16384;
    int maxQueuedRequests = 16;   // pipelined requests waiting on one connection
    int maxConnections = 256;
    int idleTimeoutMs = 30000;    // a connection that sends nothing for this long is closed
};

// HTTP/1.1 over TLS (or plain TCP when no TLS settings are given), framed by http-parser.
// Requests of one connection are answered in the order they arrived; a body over the cap is
// refused while it is still arriving; a client that leaves mid-answer only loses its answer.
class HttpServer : public QTcpServer {
public:
    HttpServer(HttpHandler handler, std::optional<QSslConfiguration> tls, HttpLimits limits = {});
    ~HttpServer() override;

    int openConnections() const { return open_; }
    // A GET of exactly `path` with "Upgrade: websocket" goes to `handler` instead.
    void setUpgradeRoute(QByteArray path, UpgradeHandler handler) {
        upgradePath_ = std::move(path);
        upgrade_ = std::move(handler);
    }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    class Connection;
    friend class Connection;

    HttpHandler handler_;
    std::optional<QSslConfiguration> tls_;
    HttpLimits limits_;
    int open_ = 0;
    QByteArray upgradePath_;
    UpgradeHandler upgrade_;
};

// A JSON answer with the usual headers.
HttpResponse jsonResponse(int status, const QByteArray& body);

}  // namespace tavelko::server
