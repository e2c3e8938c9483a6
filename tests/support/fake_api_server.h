#pragma once

#include "support/test_certificates.h"

#include <QByteArray>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QSslSocket;
class QWebSocket;
class QWebSocketServer;

namespace tavelko::test {

struct FakeRequest {
    QByteArray method;
    QByteArray target;  // raw request target: path and query
    QString path;
    QString query;
    std::map<QString, QString> headers;  // names in lower case
    QByteArray body;

    QString header(const QString& name) const;
    // The body as JSON; a discarded value when it is not JSON.
    nlohmann::ordered_json json() const;
};

// Holds the answers given with it until the test releases them, so a test can act while
// a request is known to be on its way.
class FakeHold {
public:
    // Sends every answer held so far; later ones go out at once.
    void release();
    // Requests that have arrived and wait for their answer.
    int waiting() const { return static_cast<int>(pending_.size()); }

private:
    friend class FakeApiServer;
    std::vector<std::function<void()>> pending_;
    bool released_ = false;
};

struct FakeResponse {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool hang = false;  // read the request, never answer
    std::shared_ptr<FakeHold> hold;  // answer only once this is released
    int delayMs = 0;                 // answer this long after the request arrived
    bool drop = false;               // close the connection instead of answering

    static FakeResponse json(int status, const nlohmann::ordered_json& value);
    static FakeResponse text(int status, QByteArray body, QByteArray contentType = "text/plain");
    static FakeResponse never();
    // The connection is cut where the answer would go.
    static FakeResponse dropped();
    FakeResponse&& with(QByteArray name, QByteArray value) &&;
    FakeResponse&& heldBy(std::shared_ptr<FakeHold> h) &&;
    FakeResponse&& after(int ms) &&;
};

using FakeHandler = std::function<FakeResponse(const FakeRequest&)>;

// One WebSocket connection to the fake server's "/realtime", driven by the test.
class FakeRealtimeSession {
public:
    // Text messages received, in order.
    const std::vector<QString>& received() const { return received_; }
    bool open() const;
    void send(const QString& text);
    void send(const nlohmann::ordered_json& message);
    void close(int code);

private:
    friend class FakeRealtimeEndpoint;
    QPointer<QWebSocket> ws_;
    std::vector<QString> received_;
};

// The server's change notices at "/realtime", on the API server's port and TLS. By default
// every hello is answered with "ready"; a test may answer otherwise.
class FakeRealtimeEndpoint {
public:
    FakeRealtimeEndpoint();
    ~FakeRealtimeEndpoint();
    FakeRealtimeEndpoint(const FakeRealtimeEndpoint&) = delete;
    FakeRealtimeEndpoint& operator=(const FakeRealtimeEndpoint&) = delete;

    // Called with a session's first message decoded (a discarded value when not JSON).
    std::function<void(FakeRealtimeSession&, const nlohmann::ordered_json& hello)> onHello;

    const std::vector<std::shared_ptr<FakeRealtimeSession>>& sessions() const { return sessions_; }
    // The newest session; throws without one.
    FakeRealtimeSession& last();
    int openCount() const;
    // Sends to every open session.
    void broadcast(const nlohmann::ordered_json& message);

    static nlohmann::ordered_json ready() { return {{"v", 1}, {"type", "ready"}}; }
    static nlohmann::ordered_json notice(const char* type, const QString& shopId) {
        return {{"v", 1}, {"type", type}, {"shopId", shopId.toStdString()}};
    }

private:
    friend class FakeApiServer;
    void take(QTcpSocket* socket);

    std::unique_ptr<QWebSocketServer> server_;
    std::vector<std::shared_ptr<FakeRealtimeSession>> sessions_;
};

// The API server as the tests need it: HTTPS on 127.0.0.1 with a test CA, routes by method
// and exact path, every request recorded. An unknown route answers 404.
class FakeApiServer : public QTcpServer {
public:
    FakeApiServer();
    ~FakeApiServer() override;

    void route(const QByteArray& method, const QString& path, FakeHandler handler);

    QString baseUrl() const;
    // Client TLS settings that trust this server's CA.
    QSslConfiguration clientTls() const { return TestCertificates::shared().trustingClientConfig(); }

    const std::vector<FakeRequest>& requests() const { return requests_; }
    int count(const QByteArray& method, const QString& path) const;
    // Connections accepted so far.
    int connections() const { return connections_; }
    // "/realtime": a WebSocket upgrade there goes to this endpoint.
    FakeRealtimeEndpoint& realtime() { return realtime_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection;
    void onReadable(QSslSocket* socket);
    // Hands a connection whose next request is the realtime upgrade to the endpoint.
    bool upgradeToRealtime(QSslSocket* socket);

    std::map<std::pair<QByteArray, QString>, FakeHandler> routes_;
    std::vector<FakeRequest> requests_;
    std::map<QSslSocket*, std::shared_ptr<Connection>> open_;
    int connections_ = 0;
    FakeRealtimeEndpoint realtime_;
    // Held answers check it, so a release after the server is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tavelko::test
