#pragma once

#include "core/clock.h"
#include "data/net/http_server.h"
#include "data/phone/display_snapshot.h"
#include "data/phone/phone_protocol.h"
#include "data/phone/phone_session_registry.h"

#include <QCoro/QCoroTask>

#include <QHostAddress>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tavelko {

// Neither the usual port nor a free one could be bound.
class PhoneListenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain-HTTP server phones on the shop's Wi-Fi call to join, choose a job, send scans,
// poll the customer display, keep alive and leave. Everything after the join by code is
// signed both ways.
class PhoneSessionServer {
public:
    static constexpr quint16 kPreferredPort = kPhoneServerPort;
    static constexpr qint64 kMaxBodyBytes = 65536;
    static constexpr qint64 kAllowedSkewMs = 120000;
    static constexpr int kCodeCallsPerWindow = 10;
    static constexpr qint64 kCodeCallWindowMs = 60000;
    static constexpr int kAddressesKept = 500;

    using CounterCode = std::function<std::optional<QString>()>;
    using ShopName = std::function<std::optional<QString>()>;
    using Display = std::function<DisplaySnapshot(const PhoneSession&)>;
    using OnScan = std::function<QCoro::Task<PhoneScanAnswer>(PhoneSession session, QString code)>;

    PhoneSessionServer(CounterCode counter, NowMillis clock, Display display, OnScan onScan,
                       std::shared_ptr<PhoneSessionRegistry> registry, ShopName shopName);
    ~PhoneSessionServer();
    PhoneSessionServer(const PhoneSessionServer&) = delete;
    PhoneSessionServer& operator=(const PhoneSessionServer&) = delete;

    // Listens on the address at the preferred port, or on a free port when that one cannot be
    // bound. Throws std::logic_error when already running, PhoneListenError when nothing binds.
    QCoro::Task<void> start(QHostAddress address, quint16 preferredPort = kPreferredPort);
    // Forgets the server, then closes it and drops its connections. Stopped: nothing.
    QCoro::Task<void> stop();
    std::optional<quint16> port() const;

    // One request, as the HTTP server hands it over. Bad input never throws: every fault
    // has its answer. Keeps the server's memories alive while it waits.
    QCoro::Task<HttpResponse> handle(HttpRequest request);

    struct Core;

private:
    std::shared_ptr<Core> core_;
    std::unique_ptr<HttpServer> server_;
};

}  // namespace tavelko
