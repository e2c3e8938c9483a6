#pragma once

#include "core/clock.h"
#include "core/timer_service.h"
#include "data/realtime/realtime_socket.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// The wait before reconnection attempt `attempt` (0 for the first after a reset), in
// milliseconds: 1, 2, 4, 8, 16, 32 seconds, then 60, each spread by ±20 % with `random`
// in [0, 1).
qint64 defaultRealtimeBackoff(int attempt, double random);

struct RealtimeClientDeps {
    // Nothing when the API address is unusable: the client then never connects.
    std::optional<QUrl> address;
    RealtimeConnector connector;
    // A usable access token, or nothing (signed out, or the refresh failed).
    std::function<QCoro::Task<std::optional<QString>>()> token;
    // The signed-in shop's id as it is stored now, or nothing.
    std::function<QCoro::Task<std::optional<QString>>()> shopId;
    std::function<void()> onStockChanged;
    std::function<void()> onHandoverChanged;
    std::function<void()> onRestockChanged;
    // Called whenever the connection becomes ready or stops being ready.
    std::function<void(bool)> onConnected;
    // An ordinary random number in [0, 1) for each wait computed.
    std::function<double()> random;
    std::function<qint64(int attempt, double random)> backoff = defaultRealtimeBackoff;
    NowMillis now;
    TimerService* timers = nullptr;
};

// Keeps one WebSocket open to the server's change notices while started. A connection
// sends its hello first and counts once the server answers "ready" (within ten seconds);
// after that the notices for this shop wake the matching pulls. A dropped connection comes
// back after a wait that the close code or the back-off gives.
class RealtimeClient : public QObject {
public:
    explicit RealtimeClient(RealtimeClientDeps deps, QObject* parent = nullptr);
    ~RealtimeClient() override;
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    // Stops what runs, then connects at once when an address is configured.
    void start();
    // Ends the connection and every wait; nothing of before runs on.
    void stop();
    // While started, not ready and not connected or connecting: connects at once with the
    // back-off reset. Otherwise nothing.
    void reconnectNow();

    bool started() const { return started_; }
    bool ready() const { return ready_; }
    // Failed attempts since the last reset.
    int attempts() const { return attempts_; }
    // A reconnection waits on its timer.
    bool retryPending() const { return retryTimer_.active(); }

    // A received message counts only when it is this size or smaller.
    static constexpr qsizetype kMaxMessageBytes = 4096;

private:
    struct Connection;

    bool current(int generation) const { return started_ && generation == generation_; }
    QCoro::Task<void> connect(int generation);
    void failedAttempt(int generation);
    void scheduleReconnect(int generation, qint64 waitMs);
    void onMessage(const std::shared_ptr<Connection>& connection, const QString& text);
    using NoticeCallback = std::function<void()> RealtimeClientDeps::*;
    // Calls the notice's callback once the shop id source confirms the notice is ours.
    QCoro::Task<void> passNotice(NoticeCallback callback, QString shopId);
    void setReady(bool ready);

    RealtimeClientDeps deps_;
    bool started_ = false;
    int generation_ = 0;
    int attempts_ = 0;
    // The generation whose attempt is between asking for the token and having its socket;
    // -1 when none is.
    int connectingGeneration_ = -1;
    TimerHandle retryTimer_;
    std::shared_ptr<Connection> connection_;
    bool ready_ = false;
};

}  // namespace tavelko
