/*
 * Gives LAN tests the far end of a connection and a way to watch a coroutine from outside.
 * ScriptedHub answers real HTTP requests on a loopback port with one scripted answer, and can park
 * its handlers until release(). RawPeer works a level lower, with bare bytes. Started runs a task
 * in the background, so a test can start a call, act as the peer while the call is suspended, and
 * then collect the result. Qt sockets report through the event loop, so a test has to let events
 * run before it checks what arrived.
 */
#pragma once

#include "data/lan/lan_hub_client.h"
#include "data/net/http_server.h"
#include "support/coro_runner.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

// How a scripted answer is signed.
enum class AnswerSigning { right, none, otherKey, otherNonce };

// A hub stand-in on 127.0.0.1 that gives every request the scripted answer, signed as asked
// for the device key it was made with; `hold` keeps answers back until release().
class ScriptedHub {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        AnswerSigning signing = AnswerSigning::right;
    };

    explicit ScriptedHub(QString deviceKey) : state_(std::make_shared<State>()) {
        state_->deviceKey = std::move(deviceKey);
        auto state = state_;
        server_ = std::make_unique<HttpServer>([state](HttpRequest request) -> QCoro::Task<HttpResponse> {
            // Recorded before the hold, so a parked request already counts in requests() and
            // requestCount().
            state->requests.push_back(request);
            // The flag is read once, on arrival. setHold(false) therefore lets later requests
            // through but leaves the parked ones waiting for release().
            if (state->hold) co_await Held{state};
            // Built after the wait: a held request gets the script in force when it is released,
            // not the one set when it arrived.
            co_return state->respond(request);
        });
        server_->listen(QHostAddress::LocalHost, 0);
    }
    ~ScriptedHub() {
        server_->closeAll();
        // Parked handlers finish here, while server_ still exists; without this they would stay
        // suspended for good.
        release();
    }

    quint16 port() const { return server_->serverPort(); }
    LanHubAddress address() const { return LanHubAddress{QStringLiteral("127.0.0.1"), port()}; }

    void answer(int status, QByteArray body, AnswerSigning signing = AnswerSigning::right) {
        state_->answer = Answer{status, std::move(body), signing};
    }
    void answerJson(int status, const LanJson& body, AnswerSigning signing = AnswerSigning::right) {
        answer(status, encodeLanBody(body), signing);
    }
    void answerPing(qint64 protocol = 1) {
        answerJson(200, LanJson{{"hub", true}, {"protocol", protocol}, {"keyVersion", 3}, {"nowMs", 1767225600000}});
    }
    void setHold(bool hold) { state_->hold = hold; }
    // Lets every held request have its answer.
    void release() {
        // The list is emptied first, since a resumed handler may lead to a new request that parks
        // itself, and growing the vector during the loop would invalidate it. `hold` is left as it
        // was, so later requests still park.
        const auto waiting = std::exchange(state_->waiting, {});
        for (auto h : waiting) h.resume();
    }
    int heldCount() const { return static_cast<int>(state_->waiting.size()); }

    const std::vector<HttpRequest>& requests() const { return state_->requests; }
    int requestCount() const { return static_cast<int>(state_->requests.size()); }

private:
    struct State {
        QString deviceKey;
        Answer answer;
        bool hold = false;
        std::vector<HttpRequest> requests;
        std::vector<std::coroutine_handle<>> waiting;

        HttpResponse respond(const HttpRequest& request) const {
            HttpResponse r;
            r.status = answer.status;
            r.body = answer.body;
            r.headers.emplace_back("content-type", "application/json");
            const QString nonce = QString::fromLatin1(request.header("x-zv-nonce"));
            QString signature;
            switch (answer.signing) {
            case AnswerSigning::right: signature = signLanResponse(r.body, deviceKey, nonce, r.status); break;
            case AnswerSigning::otherKey:
                // A well-formed signature over the right body, nonce and status; only the key is
                // wrong, provided the fixture's own key is not 64 times 'e'.
                signature = signLanResponse(r.body, QString(64, QLatin1Char('e')), nonce, r.status);
                break;
            case AnswerSigning::otherNonce:
                signature = signLanResponse(r.body, deviceKey, QString(32, QLatin1Char('0')), r.status);
                break;
            case AnswerSigning::none: break;
            }
            // With AnswerSigning::none the header is left out altogether, not sent empty.
            if (!signature.isEmpty()) r.headers.emplace_back(kLanSignatureHeader, signature.toLatin1());
            return r;
        }
    };
    struct Held {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { state->waiting.push_back(h); }
        void await_resume() const noexcept {}
    };

    std::shared_ptr<State> state_;
    std::unique_ptr<HttpServer> server_;
};

// A peer on 127.0.0.1 that accepts connections and writes only what the test tells it to.
class RawPeer {
public:
    RawPeer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is drained.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                sockets_.push_back(socket);
                // All connections share one buffer, so bytes of parallel connections end up mixed
                // in order of arrival.
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { received_ += socket->readAll(); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    LanHubAddress address() const { return LanHubAddress{QStringLiteral("127.0.0.1"), port()}; }
    // Every byte any connection sent so far.
    const QByteArray& received() const { return received_; }
    // The blank line ends the request's headers; a body may still be on its way.
    bool requestArrived() const { return received_.contains("\r\n\r\n"); }
    void write(const QByteArray& bytes) {
        // With no connection accepted yet the bytes go nowhere, so wait for connections() first.
        for (QTcpSocket* s : sockets_) s->write(bytes);
    }
    int connections() const { return static_cast<int>(sockets_.size()); }

private:
    QTcpServer server_;
    std::vector<QTcpSocket*> sockets_;  // children of the server
    QByteArray received_;
};

// A port nothing listens on (bound once, then freed).
inline quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Runs a task in the background; the test reads its result once it is there.
template <class T>
class Started {
public:
    explicit Started(QCoro::Task<T> task) : state_(std::make_shared<State>()) {
        launch(std::move(task), state_);
    }
    bool done() const { return state_->value.has_value(); }
    // Waits (events running) until the task ended, up to `ms`.
    bool wait(int ms = 10000) const {
        auto state = state_;
        // A failure ends the wait at once, and done() then turns it into false instead of a full
        // timeout.
        return waitUntil([state] { return state->value.has_value() || state->failed; }, ms) && done();
    }
    // Call only once done() is true; before that, or after a failure, the optional is empty.
    T& value() { return *state_->value; }

private:
    struct State {
        std::optional<T> value;
        bool failed = false;
    };
    // Static and with parameters by value: the coroutine keeps its own hold on the state and does
    // not depend on the Started object staying alive.
    static QCoro::Task<void> launch(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            state->value.emplace(co_await std::move(task));
        } catch (...) {
            state->failed = true;
        }
    }
    std::shared_ptr<State> state_;
};

}  // namespace tavelko::test
