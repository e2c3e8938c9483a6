#pragma once

#include "core/timer_service.h"
#include "data/realtime/realtime_socket.h"

#include <QSslConfiguration>

#include <optional>

namespace tavelko {

struct IoRealtimeConnectorOptions {
    // Where the keep-alive pings and the connection limit get their timers; required.
    TimerService* timers = nullptr;
    // TLS settings of the connection; nothing keeps the system's defaults. Peer
    // verification is never relaxed, only the trusted roots may be extended.
    std::optional<QSslConfiguration> tls;
    qint64 connectTimeoutMs = 10000;
    qint64 pingIntervalMs = 25000;
    // Only tests set this: a plain "ws" address is refused otherwise.
    bool allowPlainForTests = false;
};

// Opens the platform WebSocket client to a "wss" address within the time limit and gives
// the socket over it: text messages only, errors ignored, a ping every 25 seconds. An
// address of another scheme, a failed handshake or the time limit throws.
RealtimeConnector ioRealtimeConnector(IoRealtimeConnectorOptions options);

}  // namespace tavelko
