#pragma once

// The phone-session protocol's records, text forms, join link and signatures. Phones on the
// shop's Wi-Fi speak exactly these forms; everything here is pure and readers give nothing
// for any malformed shape.

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <variant>

namespace tavelko {

using PhoneJson = nlohmann::ordered_json;

// The four HMAC and hash labels; the phones use the same values.
extern const char kPhoneOfferTag[];
extern const char kPhoneKeyTag[];
extern const char kPhoneRequestTag[];
extern const char kPhoneResponseTag[];

inline constexpr qint64 kPhoneIdleMs = 600000;  // "idleMs" of every join answer
inline constexpr quint16 kPhoneServerPort = 47832;  // tried first; a free port when taken

inline constexpr char kPhoneSessionHeader[] = "x-zp-session";
inline constexpr char kPhoneTimeHeader[] = "x-zp-time";
inline constexpr char kPhoneNonceHeader[] = "x-zp-nonce";
inline constexpr char kPhoneSignatureHeader[] = "x-zp-signature";

// Optional "-" and decimal digits that fit 64 bits; nothing for any other text.
std::optional<qint64> parsePhoneInteger(const QString& text);

// What a joined phone does; a session has none until the phone chooses.
enum class PhoneJob { scanner, display };
QString phoneJobCode(PhoneJob job);  // "scanner", "display"
// The job whose code is exactly this JSON text; nothing for any other value.
std::optional<PhoneJob> phoneJobFromCode(const PhoneJson& value);

bool isPhoneOfferId(const QString& text);    // 16 hex
bool isPhoneSessionId(const QString& text);  // 32 hex
bool isPhoneNonce(const QString& text);      // 32 hex
bool isPhoneSecret(const QString& text);     // 64 hex
bool isPhoneSignature(const QString& text);  // 64 hex
bool isPhoneCode(const QString& text);       // 6 ASCII digits
bool isPhoneScanCode(const QString& text);   // 1 to 64 characters "!" to "~"

// The PC's current invitation to join. The secret travels only inside the QR link.
struct PhoneOffer {
    QString id;
    QString secret;
    QString code;
    qint64 expiresAtMs = 0;
    bool used = false;
    int wrongCodes = 0;

    // "PhoneOffer(" id ")": never the secret or the code.
    QString debugText() const;
};

// One joined phone.
struct PhoneSession {
    QString id;
    QString key;
    QString name;
    qint64 createdAtMs = 0;
    qint64 lastSeenMs = 0;
    std::optional<PhoneJob> job;

    // "PhoneSession(" id ", " name ")": never the key.
    QString debugText() const;
};

struct PhoneOfferPrincipal {
    QString offerId;
    bool operator==(const PhoneOfferPrincipal&) const = default;
};
struct PhoneSessionPrincipal {
    QString sessionId;
    bool operator==(const PhoneSessionPrincipal&) const = default;
};

// Who signs a request: a phone holding the QR secret, or a joined phone.
struct PhonePrincipal {
    std::variant<PhoneOfferPrincipal, PhoneSessionPrincipal> who;

    // "o." offer id or "s." session id.
    static std::optional<PhonePrincipal> parse(const std::optional<QString>& text);
    QString text() const;
    const PhoneOfferPrincipal* offer() const { return std::get_if<PhoneOfferPrincipal>(&who); }
    const PhoneSessionPrincipal* session() const { return std::get_if<PhoneSessionPrincipal>(&who); }
    bool operator==(const PhonePrincipal&) const = default;
};

// A header's single value by (lower-case) name, or nothing.
using PhoneHeaderLookup = std::function<std::optional<QString>(const QByteArray& name)>;

struct PhoneAuthHeaders {
    PhonePrincipal principal;
    qint64 timeMs = 0;
    QString nonce;
    QString signature;

    static std::optional<PhoneAuthHeaders> parse(const PhoneHeaderLookup& lookup);
    bool operator==(const PhoneAuthHeaders&) const = default;
};

struct PhoneJoined {
    PhoneSession session;
};
struct PhoneJoinRefused {
    QString error;  // "offer_gone", "full" or "wrong_code"
};
using PhoneJoin = std::variant<PhoneJoined, PhoneJoinRefused>;

// The replay memory of one server: principal ":" nonce, kept 240 s, at most 5,000 entries.
class PhoneNonceMemory {
public:
    static constexpr qint64 kWindowMs = 240000;
    static constexpr std::size_t kCapacity = 5000;

    // True when the pair is new, and now remembered; false when seen within the window.
    bool remember(const QString& principal, const QString& nonce, qint64 nowMs);
    std::size_t size() const { return order_.size(); }

private:
    struct Entry {
        std::string key;
        qint64 expiresAtMs;
    };
    std::list<Entry> order_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

// Trimmed text of 1 to 40 code points without control characters; nothing otherwise.
std::optional<QString> cleanPhoneName(const PhoneJson& value);

// "tavelko://connect/1?h=" hosts joined by "," "&p=" port "&k=" secret. Throws
// std::invalid_argument naming "hosts", "port" or "secret" (never showing the secret).
QString phoneConnectQrData(const QStringList& hosts, int port, const QString& secret);

QString phoneOfferId(const QString& secret);
QString phoneSessionKey(const QString& offerId, const QString& secret, const QString& sessionId);

QString phoneRequestCanonical(const QString& bodyHash, const QString& method, const QString& nonce,
                              const QString& principal, const QString& pathAndQuery, qint64 timeMs);
QString signPhoneRequest(const QByteArray& body, const QString& key, const QString& method, const QString& nonce,
                         const QString& principal, const QString& pathAndQuery, qint64 timeMs);
QString phoneResponseCanonical(const QString& bodyHash, const QString& nonce, int status);
QString signPhoneResponse(const QByteArray& body, const QString& key, const QString& nonce, int status);

struct PhoneJoinRequest {
    QString name;
    static std::optional<PhoneJoinRequest> fromJson(const PhoneJson& value);
    PhoneJson toJson() const;
    bool operator==(const PhoneJoinRequest&) const = default;
};

struct PhoneJoinCodeRequest {
    QString code;
    QString name;
    static std::optional<PhoneJoinCodeRequest> fromJson(const PhoneJson& value);
    PhoneJson toJson() const;
    bool operator==(const PhoneJoinCodeRequest&) const = default;
};

struct PhoneJobRequest {
    PhoneJob job = PhoneJob::scanner;
    static std::optional<PhoneJobRequest> fromJson(const PhoneJson& value);
    PhoneJson toJson() const;
    bool operator==(const PhoneJobRequest&) const = default;
};

struct PhoneScanRequest {
    QString code;
    static std::optional<PhoneScanRequest> fromJson(const PhoneJson& value);
    PhoneJson toJson() const;
    bool operator==(const PhoneScanRequest&) const = default;
};

struct PhoneJoinAnswer {
    QString sessionId;
    std::optional<QString> counter;
    std::optional<QString> shopName;
    qint64 idleMs = kPhoneIdleMs;
    std::optional<QString> sessionKey;  // only in answers to a join by code
    PhoneJson toJson() const;
    bool operator==(const PhoneJoinAnswer&) const = default;
};

// The answer to a scanner phone: {"result": "found", "name": …} or {"result": "unknown"}.
// The name is empty when not found.
struct PhoneScanAnswer {
    bool found = false;
    QString name;
    PhoneJson toJson() const;
    bool operator==(const PhoneScanAnswer&) const = default;
};
inline const PhoneScanAnswer kPhoneScanUnknown{};

// The display poll's raw query: exactly one parameter, "since", an integer of at least 0;
// nothing for any other query or none.
std::optional<qint64> phoneDisplaySince(const std::optional<QByteArray>& rawQuery);

// Strict UTF-8, then JSON, as the hub reads its bodies; nothing for either kind of fault.
std::optional<PhoneJson> decodePhoneJson(const QByteArray& bytes);
// Compact JSON in member order, as UTF-8 bytes.
QByteArray encodePhoneJson(const PhoneJson& value);

}  // namespace tavelko
