#include "data/realtime/io_realtime_socket.h"

#include <QWebSocket>

#include <map>
#include <stdexcept>

namespace tavelko {

namespace {

// Big enough for any notice; a larger message ends the connection inside the WebSocket
// layer before it is held in memory whole.
constexpr qint64 kMaxIncomingBytes = 1 << 20;

struct Shared {
    std::map<int, std::function<void(const QString&)>> listeners;
    int nextListener = 0;
    SocketEnd opened;  // 1 once connected, nothing when the handshake failed
    SocketEnd end;
    TimerHandle ping;
};

class IoSocket final : public RealtimeSocket {
public:
    IoSocket(QWebSocket* ws, std::shared_ptr<Shared> shared) : ws_(ws), shared_(std::move(shared)) {}
    ~IoSocket() override {
        shared_->ping.cancel();
        // The socket may be in the middle of one of its own signals: let it go later.
        ws_->disconnect();
        ws_->abort();
        ws_->deleteLater();
        shared_->end.finish(std::nullopt);
    }
    IoSocket(const IoSocket&) = delete;
    IoSocket& operator=(const IoSocket&) = delete;

    void send(const QString& text) override { ws_->sendTextMessage(text); }

    Subscription listen(std::function<void(const QString&)> onMessage) override {
        const int id = shared_->nextListener++;
        shared_->listeners[id] = std::move(onMessage);
        std::weak_ptr<Shared> weak = shared_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->listeners.erase(id);
        });
    }

    QCoro::Task<std::optional<int>> done() override { return shared_->end.wait(); }

    void close() override {
        if (ws_->state() == QAbstractSocket::UnconnectedState) return;
        ws_->close(QWebSocketProtocol::CloseCodeNormal);
    }

private:
    QWebSocket* ws_;
    std::shared_ptr<Shared> shared_;
};

QCoro::Task<std::shared_ptr<RealtimeSocket>> openIoSocket(IoRealtimeConnectorOptions options, QUrl address) {
    const QString scheme = address.scheme().toLower();
    const bool plain = scheme == QLatin1String("ws");
    if (scheme != QLatin1String("wss") && !(plain && options.allowPlainForTests)) {
        throw std::invalid_argument("address: only a wss address is opened");
    }
    if (!options.timers) throw std::invalid_argument("timers: required");

    auto shared = std::make_shared<Shared>();
    auto* ws = new QWebSocket();
    auto socket = std::make_shared<IoSocket>(ws, shared);
    ws->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
    ws->setMaxAllowedIncomingFrameSize(kMaxIncomingBytes);
    if (options.tls && !plain) ws->setSslConfiguration(*options.tls);

    std::weak_ptr<Shared> weak = shared;
    QObject::connect(ws, &QWebSocket::connected, ws, [weak] {
        if (auto s = weak.lock()) s->opened.finish(1);
    });
    QObject::connect(ws, &QWebSocket::disconnected, ws, [weak, ws] {
        auto s = weak.lock();
        if (!s) return;
        s->ping.cancel();
        s->opened.finish(std::nullopt);
        s->end.finish(static_cast<int>(ws->closeCode()));
        s->listeners.clear();
    });
    // Errors are not told apart: a socket that fails ends, and that is what counts.
    QObject::connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), ws, [weak, ws](QAbstractSocket::SocketError) {
        auto s = weak.lock();
        if (s && !s->opened.finished()) {
            s->opened.finish(std::nullopt);
            ws->abort();
        }
    });
    QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [weak](const QString& text) {
        auto s = weak.lock();
        if (!s) return;
        // A listener may end its subscription while it is called.
        const auto snapshot = s->listeners;
        for (const auto& [id, fn] : snapshot) {
            if (s->listeners.count(id)) fn(text);
        }
    });

    TimerHandle limit = options.timers->singleShot(options.connectTimeoutMs, [weak, ws] {
        auto s = weak.lock();
        if (s && !s->opened.finished()) {
            s->opened.finish(std::nullopt);
            ws->abort();
        }
    });
    ws->open(address);
    const std::optional<int> opened = co_await shared->opened.wait();
    limit.cancel();
    if (!opened) throw std::runtime_error("realtime: the connection could not be opened");
    // The pings keep idle routers from dropping the connection; the answers are not awaited.
    shared->ping = options.timers->periodic(options.pingIntervalMs, [weak, ws] {
        if (weak.lock()) ws->ping();
    });
    co_return socket;
}

}  // namespace

RealtimeConnector ioRealtimeConnector(IoRealtimeConnectorOptions options) {
    return [options](QUrl address) { return openIoSocket(options, std::move(address)); };
}

}  // namespace tavelko
