#pragma once

#include "data/net/http_server.h"
#include "support/coro_runner.h"

#include <QCoro/QCoroTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tavelko::test {

// An answer as the peer saw it on the wire.
struct WireAnswer {
    int status = 0;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const {
        for (const auto& [k, v] : headers)
            if (k.toLower() == name.toLower()) return v;
        return {};
    }
};

// A peer on a raw socket, so it can send any bytes, in any pieces, and leave at any time.
class RawPeer {
public:
    // `from`: the loopback address to connect from (127.0.0.2 is another peer than 127.0.0.1).
    explicit RawPeer(quint16 port, const QHostAddress& from = QHostAddress()) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { received_ += socket_.readAll(); });
        QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { closed_ = true; });
        if (!from.isNull() && !socket_.bind(from)) return;
        socket_.connectToHost(QHostAddress::LocalHost, port);
        connected_ = waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState || closed_; }, 5000) &&
                     socket_.state() == QAbstractSocket::ConnectedState;
    }

    bool connected() const { return connected_; }
    void send(const QByteArray& bytes) {
        socket_.write(bytes);
        socket_.flush();
    }
    void leave() { socket_.abort(); }
    QTcpSocket& socket() { return socket_; }

    // The whole answers received so far, in order.
    std::vector<WireAnswer> answers() const {
        std::vector<WireAnswer> out;
        qsizetype pos = 0;
        while (true) {
            const qsizetype end = received_.indexOf("\r\n\r\n", pos);
            if (end < 0) break;
            const QList<QByteArray> lines = received_.mid(pos, end - pos).split('\n');
            WireAnswer a;
            a.status = lines.front().split(' ').value(1).toInt();
            qint64 length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0) continue;
                a.headers.emplace_back(line.left(colon), line.mid(colon + 1).trimmed());
            }
            length = a.header("content-length").toLongLong();
            if (received_.size() < end + 4 + length) break;
            a.body = received_.mid(end + 4, length);
            out.push_back(std::move(a));
            pos = end + 4 + length;
        }
        return out;
    }

    // Waits for `count` whole answers; answers what came.
    std::vector<WireAnswer> waitAnswers(size_t count, int timeoutMs = 5000) {
        waitUntil([&] { return answers().size() >= count || (closed_ && answers().size() < count); }, timeoutMs);
        // A last answer may still be in the socket's buffer when the close was seen.
        received_ += socket_.readAll();
        return answers();
    }

    bool waitClosed(int timeoutMs = 5000) {
        return waitUntil([this] { return closed_; }, timeoutMs);
    }
    bool closed() const { return closed_; }
    const QByteArray& received() const { return received_; }

private:
    QTcpSocket socket_;
    QByteArray received_;
    bool closed_ = false;
    bool connected_ = false;
};

inline QByteArray postOf(const QByteArray& target, const QByteArray& body) {
    return "POST " + target + " HTTP/1.1\r\nhost: hub\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

inline QByteArray getOf(const QByteArray& target, const QByteArray& extra = {}) {
    return "GET " + target + " HTTP/1.1\r\nhost: hub\r\n" + extra + "\r\n";
}

// The body as chunks of at most `piece` bytes.
inline QByteArray chunked(const QByteArray& body, qsizetype piece) {
    QByteArray out;
    for (qsizetype i = 0; i < body.size(); i += piece) {
        const QByteArray part = body.mid(i, piece);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// A server on 127.0.0.1 whose handler records each request and answers, after an optional
// wait of "?wait=<ms>", with "<path> <body size>"; "/throw" throws after the wait.
class HttpServerTest : public ::testing::Test {
protected:
    void start(HttpLimits limits = {}) {
        HttpHandler handler = [this](HttpRequest request) -> QCoro::Task<HttpResponse> {
            seen.push_back(request);
            int wait = 0;
            if (const auto query = request.query()) {
                for (const auto& [k, v] : *query)
                    if (k == QLatin1String("wait")) wait = v.toInt();
            }
            if (wait > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(wait));
            ++finished;
            if (request.rawPath() == "/throw") throw std::runtime_error("handler failed");
            co_return jsonHttpResponse(200, request.rawPath() + ' ' + QByteArray::number(request.body.size()));
        };
        server = std::make_unique<HttpServer>(std::move(handler), std::nullopt, limits);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    }
    quint16 port() const { return server->serverPort(); }

    std::unique_ptr<HttpServer> server;
    std::vector<HttpRequest> seen;
    int finished = 0;
};

}  // namespace tavelko::test
