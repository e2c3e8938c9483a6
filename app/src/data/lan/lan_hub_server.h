#pragma once

#include "core/clock.h"
#include "data/lan/lan_authenticator.h"
#include "data/lan/lan_hub_store.h"
#include "data/lan/lan_rate_limiter.h"
#include "data/net/http_server.h"

#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QPointer>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tavelko {

// The hub could not listen on the address and port it was given; carries the socket's error.
class LanBindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shop hub's signed HTTP server under "/lan/v1": checks every request's signature,
// limits each device's rate, routes to the hub store and signs every answer it routed.
class LanHubServer {
public:
    static constexpr qint64 kMaxBodyBytes = 65536;
    static constexpr int kProtocol = 1;

    LanHubServer(std::shared_ptr<LanKeyring> keyring, NowMillis clock, std::shared_ptr<LanHubStore> store);
    ~LanHubServer();
    LanHubServer(const LanHubServer&) = delete;
    LanHubServer& operator=(const LanHubServer&) = delete;

    // Port 0 takes any free port. Throws std::logic_error("the hub server is already running")
    // when bound already, LanBindError when the address and port cannot be bound.
    QCoro::Task<void> start(QHostAddress address, quint16 port);
    // Closes the listener and every open connection at once; nothing when stopped.
    void stop();
    std::optional<quint16> port() const;

    // A refreshed key set, live: the next request is checked against it, so a caller still
    // signing with the old version is answered "key_version". Throws as LanKeyring::replace.
    void replaceKey(qint64 keyVersion, QString shopSecret);
    qint64 keyVersion() const;

    // One request through the whole pipeline; the handler that start() gives the HTTP server.
    QCoro::Task<HttpResponse> handle(HttpRequest request);

    struct Core;

private:
    std::shared_ptr<Core> core_;
    QPointer<HttpServer> http_;
};

}  // namespace tavelko
