/*
 * Keeps one WebSocket connection to the realtime service and turns its messages into callbacks. A
 * single connect() coroutine covers a connection's whole life: it gets a token, opens the socket,
 * sends the hello, waits for the end and schedules the next try. Incoming text goes through
 * onMessage, where "ready" opens the way for change notices, and passNotice compares their shop
 * with ours. stop() raises generation_, and coroutines and timers carry the number they began
 * with, so work from an earlier run can tell that it is out of date.
 */
#include "data/realtime/realtime_client.h"

#include "core/async.h"
#include "domain/json_read.h"

#include <QPointer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavelko {

namespace {

constexpr qint64 kReadyTimeoutMs = 10000;
// A connection that stayed ready this long resets the back-off when it ends.
constexpr qint64 kGoodConnectionMs = 30000;
constexpr qint64 kTokenRefusedWaitMs = 500;
constexpr qint64 kServerSaysWaitMs = 60000;

enum class MessageKind { ready, stockChanged, handoverChanged, restockChanged };

// A message without a shop is still read; onMessage needs the shop only for notices.
struct Message {
    MessageKind kind;
    std::optional<QString> shopId;
};

// A message counts only as a JSON object with "v" 1 and one of the four types.
std::optional<Message> readMessage(const QString& text) {
    // The limit counts UTF-8 bytes, not QString's 16-bit units.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > RealtimeClient::kMaxMessageBytes) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which the object test below
    // rejects.
    const auto json = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto v = json.find("v");
    // The integer test comes before the read, so "1" as text and 1.0 are refused.
    if (v == json.end() || !v->is_number_integer() || v->get<qint64>() != 1) return std::nullopt;
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) return std::nullopt;
    const std::string& t = type->get_ref<const std::string&>();
    Message m;
    if (t == "ready") m.kind = MessageKind::ready;
    else if (t == "stock.changed") m.kind = MessageKind::stockChanged;
    else if (t == "handover.changed") m.kind = MessageKind::handoverChanged;
    else if (t == "restock.changed") m.kind = MessageKind::restockChanged;
    else return std::nullopt;
    if (auto shop = json_read::text(json, "shopId")) m.shopId = std::move(*shop);
    return m;
}

}  // namespace

// Doubles from one second and spreads the wait by 20 percent either way. Attempt 3 gives 8
// seconds, so 6400 to 9600 ms; attempt 6 would give 64, is cut to 60, and so yields 48000 to 72000
// ms. Clamping keeps the shift and the spread in range.
qint64 defaultRealtimeBackoff(int attempt, double random) {
    const int exponent = std::clamp(attempt, 0, 6);
    const qint64 baseSeconds = std::min<qint64>(qint64{1} << exponent, 60);
    const double r = std::clamp(random, 0.0, 1.0);
    return std::llround(static_cast<double>(baseSeconds) * 1000.0 * (0.8 + 0.4 * r));
}

// Held by connection_ and by the connect() that made it. The timer and the listener keep weak
// pointers, because a strong one in the listener would form a cycle through the socket.
struct RealtimeClient::Connection {
    std::shared_ptr<RealtimeSocket> socket;
    TimerHandle readyTimer;
    Subscription listening;
    bool becameReady = false;
    qint64 readyAtMs = 0;
};

RealtimeClient::RealtimeClient(RealtimeClientDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
    // The address and the notice callbacks are optional: without an address start() does nothing,
    // and an empty callback is skipped.
    if (!deps_.connector || !deps_.token || !deps_.shopId || !deps_.random || !deps_.backoff || !deps_.now ||
        !deps_.timers) {
        throw std::invalid_argument("RealtimeClientDeps: a required dependency is missing");
    }
}

RealtimeClient::~RealtimeClient() { stop(); }

void RealtimeClient::start() {
    // Ends an earlier run first, so calling start() twice does not leave two connections.
    stop();
    if (!deps_.address) return;
    started_ = true;
    attempts_ = 0;
    launchDetached(connect(generation_));
}

void RealtimeClient::stop() {
    started_ = false;
    // Raised before the socket is closed, so the connect() waiting on it finds its number outdated
    // and schedules no retry.
    ++generation_;
    retryTimer_.cancel();
    auto old = std::exchange(connection_, nullptr);
    setReady(false);
    if (old) {
        // Nothing the old socket still delivers reaches this client.
        old->readyTimer.cancel();
        old->listening.reset();
        try {
            old->socket->close();
        } catch (...) {
        }
    }
}

void RealtimeClient::reconnectNow() {
    // An attempt still waiting for its token or its socket is left to finish: a second one
    // would open a connection nobody watches.
    if (!started_ || ready_ || connection_ || connectingGeneration_ == generation_) return;
    // Replaces the pending retry, and a later failure starts again from the shortest wait.
    retryTimer_.cancel();
    attempts_ = 0;
    launchDetached(connect(generation_));
}

QCoro::Task<void> RealtimeClient::connect(int generation) {
    if (!current(generation) || !deps_.address) co_return;
    // The client may be destroyed during a co_await, so self is tested after each one before
    // members are used.
    QPointer<RealtimeClient> self(this);
    // Tells reconnectNow that an attempt is under way. It is cleared only while it still holds
    // this generation, as a newer connect() may have set its own.
    connectingGeneration_ = generation;
    const auto endConnecting = [&] {
        if (self && connectingGeneration_ == generation) connectingGeneration_ = -1;
    };

    std::optional<QString> token;
    bool tokenFailed = false;
    try {
        token = co_await deps_.token();
    } catch (...) {
        tokenFailed = true;
    }
    // Cleared before a failure is handled, so reconnectNow can cut the retry wait short.
    endConnecting();
    if (!self || !current(generation)) co_return;
    // Having no token counts like a failed connection and is retried with back-off.
    if (tokenFailed || !token || token->isEmpty()) {
        failedAttempt(generation);
        co_return;
    }
    connectingGeneration_ = generation;

    std::shared_ptr<RealtimeSocket> socket;
    try {
        socket = co_await deps_.connector(*deps_.address);
    } catch (...) {
        socket.reset();
    }
    endConnecting();
    if (!self) {
        if (socket) socket->close();
        co_return;
    }
    // stop() could not close this socket, as it was not yet in connection_, so it has to be closed
    // here.
    if (!current(generation)) {
        if (socket) {
            try {
                socket->close();
            } catch (...) {
            }
        }
        co_return;
    }
    if (!socket) {
        failedAttempt(generation);
        co_return;
    }

    auto connection = std::make_shared<Connection>();
    connection->socket = socket;
    connection_ = connection;
    std::weak_ptr<Connection> weak = connection;
    connection->readyTimer = deps_.timers->singleShot(kReadyTimeoutMs, [this, weak] {
        auto c = weak.lock();
        if (!c || c != connection_ || ready_) return;
        // Accepted but never greeted: cut off, and the end counts as a failed attempt.
        try {
            c->socket->close();
        } catch (...) {
        }
    });
    // Listening starts before the hello is sent, so a quick "ready" is not missed.
    connection->listening = socket->listen([this, weak](const QString& text) {
        if (auto c = weak.lock()) onMessage(c, text);
    });
    nlohmann::ordered_json hello{{"type", "hello"}, {"accessToken", token->toStdString()}};
    socket->send(QString::fromStdString(hello.dump()));

    std::optional<int> code;
    try {
        // Waits here for as long as the connection lives; the code is empty when the socket ended
        // without one.
        code = co_await socket->done();
    } catch (...) {
        code.reset();
    }
    if (!self) co_return;

    connection->readyTimer.cancel();
    connection->listening.reset();
    // After a stop or restart connection_ is no longer this one, and a newer connection's ready
    // state must not be cleared.
    if (connection_ == connection) {
        connection_.reset();
        setReady(false);
    }
    if (!current(generation)) co_return;
    // Ready for 30000 ms or more starts the back-off afresh. A connection that keeps dropping
    // sooner goes on to longer waits.
    if (connection->becameReady && deps_.now() - connection->readyAtMs >= kGoodConnectionMs) attempts_ = 0;
    // The fixed waits leave attempts_ as it is. Each retry asks for the token again, which matters
    // after 4401. A missing code becomes -1 and takes the default.
    switch (code.value_or(-1)) {
        case 4401: scheduleReconnect(generation, kTokenRefusedWaitMs); break;
        case 4403:
        case 4000:
        case 4429: scheduleReconnect(generation, kServerSaysWaitMs); break;
        default: failedAttempt(generation); break;
    }
}

void RealtimeClient::failedAttempt(int generation) {
    if (!current(generation)) return;
    // The count is passed before it is raised, so the first failure uses attempt 0, which is 800
    // to 1200 ms with the default back-off.
    const qint64 wait = deps_.backoff(attempts_, deps_.random());
    ++attempts_;
    scheduleReconnect(generation, wait);
}

void RealtimeClient::scheduleReconnect(int generation, qint64 waitMs) {
    if (!current(generation)) return;
    // Keeps at most one retry pending.
    retryTimer_.cancel();
    retryTimer_ = deps_.timers->singleShot(waitMs, [this, generation] { launchDetached(connect(generation)); });
}

void RealtimeClient::onMessage(const std::shared_ptr<Connection>& connection, const QString& text) {
    if (connection != connection_) return;
    const std::optional<Message> message = readMessage(text);
    if (!message) return;
    if (message->kind == MessageKind::ready) {
        // A repeated "ready" is ignored, so readyAtMs keeps the time of the first.
        if (ready_) return;
        connection->readyTimer.cancel();
        connection->becameReady = true;
        connection->readyAtMs = deps_.now();
        setReady(true);
        return;
    }
    if (!ready_ || !message->shopId) return;
    // "ready" has returned above, so the last branch can only be a restock. Only the member is
    // chosen here; the function itself is looked up after the wait in passNotice.
    const auto callback = message->kind == MessageKind::stockChanged      ? &RealtimeClientDeps::onStockChanged
                          : message->kind == MessageKind::handoverChanged ? &RealtimeClientDeps::onHandoverChanged
                                                                          : &RealtimeClientDeps::onRestockChanged;
    launchDetached(passNotice(callback, *message->shopId));
}

// The shop is asked for anew with each notice. If that fails, is empty or names another shop, or
// the client has stopped meanwhile, the notice is dropped.
QCoro::Task<void> RealtimeClient::passNotice(NoticeCallback callback, QString shopId) {
    QPointer<RealtimeClient> self(this);
    std::optional<QString> ours;
    try {
        ours = co_await deps_.shopId();
    } catch (...) {
        co_return;
    }
    if (!self || !started_ || !ours || ours->isEmpty() || *ours != shopId) co_return;
    if (const auto& fn = deps_.*callback) fn();
}

void RealtimeClient::setReady(bool ready) {
    if (ready_ == ready) return;
    // Set before the callback runs, so code called from it sees the new state.
    ready_ = ready;
    if (deps_.onConnected) deps_.onConnected(ready);
}

}  // namespace tavelko
