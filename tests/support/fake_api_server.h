#pragma once

#include "support/test_certificates.h"

#include <QByteArray>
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

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection;
    void onReadable(QSslSocket* socket);

    std::map<std::pair<QByteArray, QString>, FakeHandler> routes_;
    std::vector<FakeRequest> requests_;
    std::map<QSslSocket*, std::shared_ptr<Connection>> open_;
    int connections_ = 0;
    // Held answers check it, so a release after the server is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tavelko::test
