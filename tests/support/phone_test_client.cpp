#include "support/phone_test_client.h"

#include "support/coro_runner.h"

#include <QTcpSocket>
#include <QTimer>

namespace tavelko::test {

std::optional<QByteArray> PhoneReply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name.toLower()) return value;
    }
    return std::nullopt;
}

PhoneJson PhoneReply::json() const {
    return decodePhoneJson(body).value_or(PhoneJson());
}

QString PhoneReply::error() const {
    const PhoneJson value = json();
    if (!value.is_object() || !value.contains("error") || !value["error"].is_string()) return {};
    return QString::fromStdString(value["error"].get<std::string>());
}

bool PhoneReply::signedWith(const QString& key) const {
    const auto signature = header(kPhoneSignatureHeader);
    return signature && QString::fromLatin1(*signature) == signPhoneResponse(body, key, nonce, status);
}

PhoneExchange::PhoneExchange(QByteArray bytes, quint16 port, std::optional<QHostAddress> from, int writeChunk)
    : socket_(std::make_unique<QTcpSocket>()) {
    QTcpSocket* socket = socket_.get();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { readSome(); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] {
        readSome();
        done_ = true;
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError) {
        readSome();
        done_ = true;
    });
    QObject::connect(socket, &QTcpSocket::connected, socket, [socket, bytes, writeChunk] {
        if (writeChunk <= 0) {
            socket->write(bytes);
            return;
        }
        // Later pieces go out from the event loop, so the server sees a slow sender.
        auto offset = std::make_shared<qsizetype>(0);
        auto timer = new QTimer(socket);
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, bytes, writeChunk, offset, timer] {
            if (*offset >= bytes.size() || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(bytes.mid(*offset, writeChunk));
            *offset += writeChunk;
        });
        timer->start();
    });
    if (from) socket->bind(*from);
    socket->connectToHost(QHostAddress::LocalHost, port);
}

PhoneExchange::~PhoneExchange() {
    if (socket_) {
        socket_->disconnect();
        socket_->abort();
    }
}

void PhoneExchange::abort() {
    socket_->disconnect();
    socket_->abort();
    done_ = true;
}

void PhoneExchange::readSome() {
    if (reply_.status != 0) return;
    received_ += socket_->readAll();
    const qsizetype end = received_.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> lines = received_.left(end).split('\n');
    PhoneReply reply;
    const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
    if (statusLine.size() < 2) return;
    reply.status = statusLine[1].toInt();
    qint64 length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        reply.headers.emplace_back(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        if (reply.headers.back().first == "content-length") length = reply.headers.back().second.toLongLong();
    }
    if (received_.size() - (end + 4) < length) return;
    reply.body = received_.mid(end + 4, length);
    reply.nonce = reply_.nonce;
    reply_ = std::move(reply);
    done_ = true;
}

PhoneTestClient::PhoneTestClient(quint16 port, NowMillis clock, quint32 nonceSeed)
    : port_(port), clock_(std::move(clock)), nonceCounter_(nonceSeed) {}

QString PhoneTestClient::nextNonce() {
    return QString::number(nonceCounter_++, 16).rightJustified(32, QLatin1Char('0'));
}

QByteArray PhoneTestClient::requestBytes(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                         const std::vector<std::pair<QByteArray, QByteArray>>& headers,
                                         bool chunked) {
    QByteArray out = method + ' ' + target + " HTTP/1.1\r\nhost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers) out += name + ": " + value + "\r\n";
    if (chunked) {
        out += "transfer-encoding: chunked\r\nconnection: close\r\n\r\n";
        if (!body.isEmpty()) out += QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
        out += "0\r\n\r\n";
        return out;
    }
    out += "content-length: " + QByteArray::number(body.size()) + "\r\nconnection: close\r\n\r\n" + body;
    return out;
}

std::vector<std::pair<QByteArray, QByteArray>> PhoneTestClient::signingHeaders(const QByteArray& method,
                                                                               const QByteArray& target,
                                                                               const QByteArray& body,
                                                                               const Signing& signing,
                                                                               QString* nonceOut) {
    const qint64 time = signing.timeMs.value_or(clock_());
    const QString nonce = signing.nonce.value_or(nextNonce());
    const QString signature =
        signing.signature.value_or(signPhoneRequest(body, signing.key, QString::fromLatin1(method), nonce,
                                                    signing.principal, QString::fromUtf8(target), time));
    if (nonceOut) *nonceOut = nonce;
    return {{kPhoneSessionHeader, signing.principal.toUtf8()},
            {kPhoneTimeHeader, QByteArray::number(time)},
            {kPhoneNonceHeader, nonce.toUtf8()},
            {kPhoneSignatureHeader, signature.toUtf8()}};
}

std::unique_ptr<PhoneExchange> PhoneTestClient::start(QByteArray bytes) {
    return std::make_unique<PhoneExchange>(std::move(bytes), port_, from_, writeChunk_);
}

PhoneReply PhoneTestClient::finish(PhoneExchange& exchange, int timeoutMs) {
    waitUntil([&] { return exchange.done(); }, timeoutMs);
    return exchange.reply();
}

PhoneReply PhoneTestClient::send(QByteArray bytes) {
    auto exchange = start(std::move(bytes));
    return finish(*exchange);
}

PhoneReply PhoneTestClient::unsignedRequest(const QByteArray& method, const QByteArray& target,
                                            const QByteArray& body) {
    return send(requestBytes(method, target, body));
}

PhoneReply PhoneTestClient::signedRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                          const Signing& signing) {
    QString nonce;
    const auto headers = signingHeaders(method, target, body, signing, &nonce);
    PhoneReply reply = send(requestBytes(method, target, body, headers));
    reply.nonce = nonce;
    return reply;
}

PhoneReply PhoneTestClient::call(const QByteArray& method, const QByteArray& target, const QByteArray& body) {
    return signedRequest(method, target, body, Signing{principal(), sessionKey_, {}, {}, {}});
}

std::unique_ptr<PhoneExchange> PhoneTestClient::startCall(const QByteArray& method, const QByteArray& target,
                                                          const QByteArray& body, QString* nonce) {
    const auto headers = signingHeaders(method, target, body, Signing{principal(), sessionKey_, {}, {}, {}}, nonce);
    return start(requestBytes(method, target, body, headers));
}

PhoneReply PhoneTestClient::joinBySecret(const QString& secret, const QString& name) {
    const QString offerId = phoneOfferId(secret);
    const QByteArray body = encodePhoneJson(PhoneJoinRequest{name}.toJson());
    PhoneReply reply =
        signedRequest("POST", "/phone/v1/join", body, Signing{QStringLiteral("o.") + offerId, secret, {}, {}, {}});
    if (reply.status == 200) {
        sessionId_ = QString::fromStdString(reply.json()["sessionId"].get<std::string>());
        sessionKey_ = phoneSessionKey(offerId, secret, sessionId_);
    }
    return reply;
}

PhoneReply PhoneTestClient::joinByCode(const QString& code, const QString& name) {
    const QByteArray body = encodePhoneJson(PhoneJoinCodeRequest{code, name}.toJson());
    PhoneReply reply = unsignedRequest("POST", "/phone/v1/join-code", body);
    if (reply.status == 200) {
        const PhoneJson answer = reply.json();
        sessionId_ = QString::fromStdString(answer["sessionId"].get<std::string>());
        sessionKey_ = QString::fromStdString(answer["sessionKey"].get<std::string>());
    }
    return reply;
}

}  // namespace tavelko::test
