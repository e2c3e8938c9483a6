#pragma once

#include "core/clock.h"
#include "data/lan/lan_wire.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko::test {

// Who a test request claims to be, and the key it signs with.
struct LanSigner {
    QString deviceId;
    QString role;
    QString counterCode;
    qint64 keyVersion = 1;
    QString deviceKey;

    // The key as the shop's server would issue it from the shop secret.
    static LanSigner derived(QString deviceId, QString role, QString counterCode, qint64 keyVersion,
                             const QString& shopSecret);
};

// One answer as it came off the socket.
struct LanRawAnswer {
    int status = 0;  // 0: no answer arrived before the connection ended or the wait ran out
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;

    std::optional<QByteArray> header(const QByteArray& name) const;
    // The body read as JSON; a test failure and null when it is not.
    LanJson json() const;
};

// One request to send: what the client signs, and what a test may change afterwards.
struct LanTestRequest {
    QByteArray method = "GET";
    QByteArray target;
    QByteArray body;
    std::optional<qint64> timeMs;       // default: the client's clock
    std::optional<QString> nonce;       // default: a fresh random one
    bool declareLength = true;          // Content-Length, when the body is not chunked
    bool chunked = false;               // send the body as chunks of 4,096 bytes
    // Replaces (or, with an empty value, removes) a header after signing.
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> overrides;
};

// A signed hub client on 127.0.0.1 over a raw socket, so a test can send any bytes.
// Keeps one connection open between requests and opens another when the hub closed it.
class LanTestClient {
public:
    LanTestClient(quint16 port, LanSigner signer, NowMillis clock);
    ~LanTestClient();

    const LanSigner& signer() const { return signer_; }
    void setSigner(LanSigner signer) { signer_ = std::move(signer); }

    // The request's bytes, signed; `nonceOut` gets the nonce used.
    QByteArray build(const LanTestRequest& request, QString* nonceOut = nullptr) const;
    // Sends bytes and reads one answer.
    LanRawAnswer exchange(const QByteArray& raw, int timeoutMs = 5000);

    // A signed request; `nonceOut` gets its nonce.
    LanRawAnswer send(const LanTestRequest& request, QString* nonceOut = nullptr);
    LanRawAnswer get(const QByteArray& target, QString* nonceOut = nullptr);
    LanRawAnswer post(const QByteArray& target, const LanJson& body, QString* nonceOut = nullptr);

    // Whether the answer carries the hub's valid signature for this client and nonce.
    bool signedFor(const LanRawAnswer& answer, const QString& nonce) const;
    // Whether the hub closed the connection after its last answer.
    bool connectionClosed();

private:
    bool ensureConnected();
    // One whole answer from the front of the buffer, if it is there.
    std::optional<LanRawAnswer> takeAnswer();

    quint16 port_;
    LanSigner signer_;
    NowMillis clock_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray buffer_;
};

}  // namespace tavelko::test
