#include "support/lan_test_client.h"

#include "core/random_source.h"
#include "support/coro_runner.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace tavelko::test {

LanSigner LanSigner::derived(QString deviceId, QString role, QString counterCode, qint64 keyVersion,
                             const QString& shopSecret) {
    QString key = deriveLanDeviceKey(deviceId, keyVersion, role, shopSecret);
    return LanSigner{std::move(deviceId), std::move(role), std::move(counterCode), keyVersion, std::move(key)};
}

std::optional<QByteArray> LanRawAnswer::header(const QByteArray& name) const {
    const QByteArray lower = name.toLower();
    for (const auto& [n, v] : headers)
        if (n == lower) return v;
    return std::nullopt;
}

LanJson LanRawAnswer::json() const {
    auto value = decodeLanJson(body);
    if (!value) {
        ADD_FAILURE() << "the answer body is not JSON: " << body.left(200).toStdString();
        return LanJson();
    }
    return *value;
}

LanTestClient::LanTestClient(quint16 port, LanSigner signer, NowMillis clock)
    : port_(port), signer_(std::move(signer)), clock_(std::move(clock)) {}

LanTestClient::~LanTestClient() {
    if (socket_) socket_->abort();
}

QByteArray LanTestClient::build(const LanTestRequest& request, QString* nonceOut) const {
    const qint64 time = request.timeMs.value_or(clock_());
    const QString nonce = request.nonce.value_or(randomHex(systemRandomBytes(), 16));
    if (nonceOut) *nonceOut = nonce;
    LanAuthHeaders auth{signer_.deviceId, signer_.role,  signer_.counterCode, signer_.keyVersion, time, nonce,
                        QString()};
    auth.signature = signLanRequest(request.body, signer_.counterCode, signer_.deviceId, signer_.deviceKey,
                                    signer_.keyVersion, QString::fromLatin1(request.method), nonce, signer_.role,
                                    QString::fromUtf8(request.target), time);

    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> headers;
    headers.emplace_back("host", QByteArray("127.0.0.1:") + QByteArray::number(port_));
    for (auto& [name, value] : auth.toMap()) headers.emplace_back(name, value);
    if (!request.body.isEmpty() || request.method == "POST") {
        headers.emplace_back("content-type", QByteArray("application/json"));
        if (request.chunked)
            headers.emplace_back("transfer-encoding", QByteArray("chunked"));
        else if (request.declareLength)
            headers.emplace_back("content-length", QByteArray::number(request.body.size()));
    }
    for (const auto& [name, value] : request.overrides) {
        bool replaced = false;
        for (auto& h : headers) {
            if (h.first == name) {
                h.second = value;
                replaced = true;
            }
        }
        if (!replaced) headers.emplace_back(name, value);
    }

    QByteArray raw = request.method + ' ' + request.target + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers)
        if (value) raw += name + ": " + *value + "\r\n";
    raw += "\r\n";
    if (request.chunked) {
        for (qsizetype at = 0; at < request.body.size(); at += 4096) {
            const QByteArray chunk = request.body.mid(at, 4096);
            raw += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        raw += "0\r\n\r\n";
    } else {
        raw += request.body;
    }
    return raw;
}

bool LanTestClient::ensureConnected() {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) return true;
    socket_ = std::make_unique<QTcpSocket>();
    buffer_.clear();
    socket_->connectToHost(QHostAddress::LocalHost, port_);
    return waitUntil([this] { return socket_->state() == QAbstractSocket::ConnectedState ||
                                     socket_->state() == QAbstractSocket::UnconnectedState; },
                     5000) &&
           socket_->state() == QAbstractSocket::ConnectedState;
}

std::optional<LanRawAnswer> LanTestClient::takeAnswer() {
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) return std::nullopt;
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    LanRawAnswer answer;
    const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
    if (statusLine.size() < 2) return std::nullopt;
    answer.status = statusLine[1].toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        answer.headers.emplace_back(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    qsizetype at = end + 4;
    if (answer.header("transfer-encoding").value_or(QByteArray()).toLower() == "chunked") {
        QByteArray body;
        while (true) {
            const qsizetype lineEnd = buffer_.indexOf("\r\n", at);
            if (lineEnd < 0) return std::nullopt;
            bool ok = false;
            const qsizetype size = buffer_.mid(at, lineEnd - at).trimmed().toLongLong(&ok, 16);
            if (!ok) return std::nullopt;
            if (buffer_.size() < lineEnd + 2 + size + 2) return std::nullopt;
            body += buffer_.mid(lineEnd + 2, size);
            at = lineEnd + 2 + size + 2;
            if (size == 0) break;
        }
        answer.body = body;
    } else {
        const qsizetype length = answer.header("content-length").value_or(QByteArray("0")).toLongLong();
        if (buffer_.size() < at + length) return std::nullopt;
        answer.body = buffer_.mid(at, length);
        at += length;
    }
    buffer_.remove(0, at);
    return answer;
}

LanRawAnswer LanTestClient::exchange(const QByteArray& raw, int timeoutMs) {
    if (!ensureConnected()) return {};
    socket_->write(raw);
    std::optional<LanRawAnswer> answer;
    waitUntil(
        [&] {
            buffer_ += socket_->readAll();
            answer = takeAnswer();
            return answer.has_value() || socket_->state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
    if (!answer) {
        buffer_ += socket_->readAll();
        answer = takeAnswer();
    }
    return answer.value_or(LanRawAnswer{});
}

LanRawAnswer LanTestClient::send(const LanTestRequest& request, QString* nonceOut) {
    return exchange(build(request, nonceOut));
}

LanRawAnswer LanTestClient::get(const QByteArray& target, QString* nonceOut) {
    LanTestRequest request;
    request.target = target;
    return send(request, nonceOut);
}

LanRawAnswer LanTestClient::post(const QByteArray& target, const LanJson& body, QString* nonceOut) {
    LanTestRequest request;
    request.method = "POST";
    request.target = target;
    request.body = encodeLanBody(body);
    return send(request, nonceOut);
}

bool LanTestClient::signedFor(const LanRawAnswer& answer, const QString& nonce) const {
    const auto signature = answer.header(kLanSignatureHeader);
    if (!signature) return false;
    return QString::fromLatin1(*signature) == signLanResponse(answer.body, signer_.deviceKey, nonce, answer.status);
}

bool LanTestClient::connectionClosed() {
    if (!socket_) return true;
    waitUntil([this] { return socket_->state() == QAbstractSocket::UnconnectedState; }, 2000);
    return socket_->state() == QAbstractSocket::UnconnectedState;
}

}  // namespace tavelko::test
