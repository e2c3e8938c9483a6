#pragma once

#include "core/clock.h"
#include "data/phone/phone_protocol.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTcpSocket;

namespace tavelko::test {

// One answer as the phone received it.
struct PhoneReply {
    int status = 0;  // 0: no answer (the connection closed or timed out first)
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;
    QString nonce;  // the nonce the request was signed with, if any

    std::optional<QByteArray> header(const QByteArray& name) const;
    PhoneJson json() const;  // null when the body is not JSON
    // The body's "error", or empty.
    QString error() const;
    bool isSigned() const { return header(kPhoneSignatureHeader).has_value(); }
    // The answer signature checks out with this key.
    bool signedWith(const QString& key) const;
};

// A request in flight; finished by PhoneTestClient::finish.
class PhoneExchange {
public:
    explicit PhoneExchange(QByteArray bytes, quint16 port, std::optional<QHostAddress> from, int writeChunk);
    ~PhoneExchange();
    bool done() const { return done_; }
    PhoneReply reply() const { return reply_; }
    // Drops the connection without waiting for the answer.
    void abort();

private:
    void readSome();
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray received_;
    PhoneReply reply_;
    bool done_ = false;
};

// A scripted phone on 127.0.0.1: signs with the protocol's own functions over a raw socket,
// so a test can also send any bytes. Nonces count up from a seed; the time comes from the
// clock unless a request says otherwise.
class PhoneTestClient {
public:
    PhoneTestClient(quint16 port, NowMillis clock, quint32 nonceSeed = 1);

    // Connections start from this local address (127.0.0.0/8 has many).
    void setLocalAddress(QHostAddress address) { from_ = std::move(address); }
    // Writes each request in pieces of this many bytes, letting the event loop run between.
    void setWriteChunk(int bytes) { writeChunk_ = bytes; }

    struct Signing {
        QString principal;
        QString key;
        std::optional<qint64> timeMs;   // default: the clock
        std::optional<QString> nonce;   // default: the next nonce
        std::optional<QString> signature;  // default: the right one
    };
    // The bytes of one request: request line, host, the extra headers, content-length (unless
    // `chunked`, then the body in one chunk), "connection: close", the body.
    static QByteArray requestBytes(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                   const std::vector<std::pair<QByteArray, QByteArray>>& headers = {},
                                   bool chunked = false);
    // The signing headers for the request; `nonce` receives the nonce used.
    std::vector<std::pair<QByteArray, QByteArray>> signingHeaders(const QByteArray& method, const QByteArray& target,
                                                                   const QByteArray& body, const Signing& signing,
                                                                   QString* nonce = nullptr);

    std::unique_ptr<PhoneExchange> start(QByteArray bytes);
    static PhoneReply finish(PhoneExchange& exchange, int timeoutMs = 10000);
    PhoneReply send(QByteArray bytes);

    PhoneReply unsignedRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body = {});
    PhoneReply signedRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                             const Signing& signing);
    // Signed as the joined session.
    PhoneReply call(const QByteArray& method, const QByteArray& target, const QByteArray& body = {});
    std::unique_ptr<PhoneExchange> startCall(const QByteArray& method, const QByteArray& target,
                                             const QByteArray& body = {}, QString* nonce = nullptr);

    // Join through the QR link's secret, or by the typed code; on 200 the client keeps the
    // session id and key (derived from the secret, or taken from the answer).
    PhoneReply joinBySecret(const QString& secret, const QString& name);
    PhoneReply joinByCode(const QString& code, const QString& name);

    // Speaks as a session joined through another client.
    void adopt(QString sessionId, QString sessionKey) {
        sessionId_ = std::move(sessionId);
        sessionKey_ = std::move(sessionKey);
    }
    const QString& sessionId() const { return sessionId_; }
    const QString& sessionKey() const { return sessionKey_; }
    QString principal() const { return QStringLiteral("s.") + sessionId_; }
    QString nextNonce();

private:
    quint16 port_;
    NowMillis clock_;
    quint32 nonceCounter_;
    std::optional<QHostAddress> from_;
    int writeChunk_ = 0;
    QString sessionId_;
    QString sessionKey_;
};

}  // namespace tavelko::test
