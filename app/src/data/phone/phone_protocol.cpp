/*
 * Checks, builds and signs the texts that a phone and the PC exchange, with no state beyond the
 * nonce memory. An incoming request passes through the header reader, which needs a well-formed
 * principal, time, nonce and signature; the signing functions can then rebuild the expected
 * signature from the canonical text. Bodies go from bytes to JSON to a typed record, and answers
 * take the way back. Readers turn malformed input into an empty optional, while the link builder
 * throws, since its arguments come from the PC's own code.
 */
#include "data/phone/phone_protocol.h"

#include "data/lan/lan_wire.h"
#include "domain/hex_digest.h"
#include "domain/json_read.h"
#include "domain/lan_hub_address.h"

#include <QList>

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tavelko {

// Each label opens the text of one hash or HMAC, so a digest made for one purpose cannot match one
// made for another. Changing a label changes the results on this side only, and phones using the
// old value no longer agree.
const char kPhoneOfferTag[] = "zp-phone-offer/v1";
const char kPhoneKeyTag[] = "zp-phone-session-key/v1";
const char kPhoneRequestTag[] = "zp-phone-request/v1";
const char kPhoneResponseTag[] = "zp-phone-response/v1";

namespace {

// Upper-case digits fail on purpose of form: ids and signatures are compared and hashed as text,
// so each value may have one spelling only.
bool isLowerHex(const QString& text, qsizetype length) {
    if (text.size() != length) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f'))) return false;
    }
    return true;
}

using json_read::hasExactly;

}  // namespace

// A lone "-" or an empty text gives nothing, while leading zeros and "-0" are accepted. Callers
// that need a value of at least 0 check the sign themselves.
std::optional<qint64> parsePhoneInteger(const QString& text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative) i = 1;
    if (i >= text.size()) return std::nullopt;
    // Accumulated as a negative number so that the smallest value fits too.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < '0' || u > '9') return std::nullopt;
        const int digit = u - '0';
        // Tests before multiplying, because signed overflow is undefined. The division rounds
        // toward zero, which gives the exact limit: with -922337203685477580 so far, a digit 8
        // passes and reaches the minimum, while a digit 9 has the limit -922337203685477579 and is
        // refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // The minimum has no positive counterpart in 64 bits, so 9223372036854775808 is refused
    // without a minus sign.
    if (value == std::numeric_limits<qint64>::min()) return std::nullopt;
    return -value;
}

namespace {

// An absent text becomes an explicit JSON null, so the member stays in the answer.
PhoneJson optionalText(const std::optional<QString>& text) {
    return text ? PhoneJson(text->toStdString()) : PhoneJson(nullptr);
}

}  // namespace

QString phoneJobCode(PhoneJob job) {
    switch (job) {
    case PhoneJob::scanner: return QStringLiteral("scanner");
    case PhoneJob::display: return QStringLiteral("display");
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new job has no text here.
    return {};
}

std::optional<PhoneJob> phoneJobFromCode(const PhoneJson& value) {
    const auto text = json_read::asText(value);
    if (!text) return std::nullopt;
    // Compares with the texts phoneJobCode writes, so reading and writing cannot drift apart. A
    // new job must be added to this list too, or its text is refused.
    for (const PhoneJob job : {PhoneJob::scanner, PhoneJob::display}) {
        if (*text == phoneJobCode(job)) return job;
    }
    return std::nullopt;
}

bool isPhoneOfferId(const QString& text) { return isLowerHex(text, 16); }
bool isPhoneSessionId(const QString& text) { return isLowerHex(text, 32); }
bool isPhoneNonce(const QString& text) { return isLowerHex(text, 32); }
bool isPhoneSecret(const QString& text) { return isLowerHex(text, 64); }
bool isPhoneSignature(const QString& text) { return isLowerHex(text, 64); }

// Compares with ASCII bounds because QChar::isDigit would also accept digits of other scripts.
bool isPhoneCode(const QString& text) {
    if (text.size() != 6) return false;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    }
    return true;
}

bool isPhoneScanCode(const QString& text) {
    if (text.isEmpty() || text.size() > 64) return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
    }
    return true;
}

QString PhoneOffer::debugText() const { return QStringLiteral("PhoneOffer(") + id + QLatin1Char(')'); }

QString PhoneSession::debugText() const {
    return QStringLiteral("PhoneSession(") + id + QStringLiteral(", ") + name + QLatin1Char(')');
}

// The prefix picks the kind and the id must then have that kind's length: "o." needs 16 hex digits
// after it, "s." needs 32. An offer id behind "s." gives nothing.
std::optional<PhonePrincipal> PhonePrincipal::parse(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    if (text->startsWith(QLatin1String("o."))) {
        const QString rest = text->mid(2);
        if (isPhoneOfferId(rest)) return PhonePrincipal{PhoneOfferPrincipal{rest}};
    }
    if (text->startsWith(QLatin1String("s."))) {
        const QString rest = text->mid(2);
        if (isPhoneSessionId(rest)) return PhonePrincipal{PhoneSessionPrincipal{rest}};
    }
    return std::nullopt;
}

QString PhonePrincipal::text() const {
    if (const auto* o = offer()) return QStringLiteral("o.") + o->offerId;
    // std::get cannot throw here, since the variant has two alternatives and the offer was ruled
    // out above.
    return QStringLiteral("s.") + std::get<PhoneSessionPrincipal>(who).sessionId;
}

std::optional<PhoneAuthHeaders> PhoneAuthHeaders::parse(const PhoneHeaderLookup& lookup) {
    auto principal = PhonePrincipal::parse(lookup(kPhoneSessionHeader));
    // A missing header becomes an empty text, which fails the checks below just like a malformed
    // one. This reader checks form only; neither the age of the time nor the signature is verified
    // here.
    const auto time = parsePhoneInteger(lookup(kPhoneTimeHeader).value_or(QString()));
    const QString nonce = lookup(kPhoneNonceHeader).value_or(QString());
    const QString signature = lookup(kPhoneSignatureHeader).value_or(QString());
    if (!principal || !time || *time < 0 || !isPhoneNonce(nonce) || !isPhoneSignature(signature)) return std::nullopt;
    return PhoneAuthHeaders{std::move(*principal), *time, nonce, signature};
}

// The list holds entries in order of arrival and the map finds them by key. Both must change
// together, and a std::list is needed because its iterators stay valid while other entries are
// removed.
bool PhoneNonceMemory::remember(const QString& principal, const QString& nonce, qint64 nowMs) {
    // Each entry gets the same window, so with a clock that does not run back the oldest expires
    // first and the loop can stop at the first live one. A pair remembered at 1000 expires at
    // 241000 and counts as new from that moment.
    while (!order_.empty() && order_.front().expiresAtMs <= nowMs) {
        index_.erase(order_.front().key);
        order_.pop_front();
    }
    std::string key = (principal + QLatin1Char(':') + nonce).toStdString();
    if (index_.contains(key)) return false;
    // A hostile clock cannot wrap the expiry round.
    const qint64 expiry =
        nowMs > std::numeric_limits<qint64>::max() - kWindowMs ? std::numeric_limits<qint64>::max() : nowMs + kWindowMs;
    order_.push_back(Entry{key, expiry});
    index_.emplace(std::move(key), std::prev(order_.end()));
    // With 5,001 entries the oldest is dropped even if its window is still open, so memory stays
    // bounded at the price of forgetting that pair early.
    while (order_.size() > kCapacity) {
        index_.erase(order_.front().key);
        order_.pop_front();
    }
    return true;
}

// Trimming comes first, so a line break at the end is removed, while one inside the name refuses
// it. Length is counted in code points, so an emoji stored as a surrogate pair counts as one.
std::optional<QString> cleanPhoneName(const PhoneJson& value) {
    const auto text = json_read::asText(value);
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    const QList<uint> codePoints = trimmed.toUcs4();
    if (codePoints.isEmpty() || codePoints.size() > 40) return std::nullopt;
    for (const uint cp : codePoints) {
        if (cp < 32 || cp == 127) return std::nullopt;
    }
    return trimmed;
}

QString phoneConnectQrData(const QStringList& hosts, int port, const QString& secret) {
    // The secret check below must not put the value into its message, because exception texts may
    // end up in logs.
    bool hostsOk = !hosts.isEmpty() && hosts.size() <= 3;
    for (const QString& host : hosts) hostsOk = hostsOk && isLocalIPv4(host);
    if (!hostsOk) throw std::invalid_argument("hosts: one to three private IPv4 addresses");
    if (port < 1 || port > 65535) throw std::invalid_argument("port: must be 1 to 65535");
    if (!isPhoneSecret(secret)) throw std::invalid_argument("secret: must be 64 lower-case hex characters: <hidden>");
    return QStringLiteral("tavelko://connect/1?h=") + hosts.join(QLatin1Char(',')) + QStringLiteral("&p=") +
           QString::number(port) + QStringLiteral("&k=") + secret;
}

// The id is the first 16 hex digits of a one-way hash, so a phone that has the secret can name the
// offer without sending the secret.
QString phoneOfferId(const QString& secret) {
    return sha256Hex((QString::fromLatin1(kPhoneOfferTag) + QLatin1Char(':') + secret).toUtf8()).left(16);
}

// The secret is the HMAC key and the ids are the message. A phone that scanned the link can
// compute the same key from the session id in its answer, and each session id yields its own key.
QString phoneSessionKey(const QString& offerId, const QString& secret, const QString& sessionId) {
    return hmacSha256Hex(secret, QString::fromLatin1(kPhoneKeyTag) + QLatin1Char(':') + offerId + QLatin1Char(':') +
                                     sessionId);
}

// The order of the joined lines, not that of the parameters, is what gets signed: label, method,
// path and query, time, nonce, body hash, principal, with no line break at the end. The method is
// upper-cased, so "post" and "POST" sign alike.
QString phoneRequestCanonical(const QString& bodyHash, const QString& method, const QString& nonce,
                              const QString& principal, const QString& pathAndQuery, qint64 timeMs) {
    return QStringList{QString::fromLatin1(kPhoneRequestTag), method.toUpper(), pathAndQuery, QString::number(timeMs),
                       nonce, bodyHash, principal}
        .join(QLatin1Char('\n'));
}

QString signPhoneRequest(const QByteArray& body, const QString& key, const QString& method, const QString& nonce,
                         const QString& principal, const QString& pathAndQuery, qint64 timeMs) {
    return hmacSha256Hex(key, phoneRequestCanonical(sha256Hex(body), method, nonce, principal, pathAndQuery, timeMs));
}

// The status is part of the signed text, so the same body sent under another status needs another
// signature.
QString phoneResponseCanonical(const QString& bodyHash, const QString& nonce, int status) {
    return QStringList{QString::fromLatin1(kPhoneResponseTag), nonce, QString::number(status), bodyHash}.join(
        QLatin1Char('\n'));
}

QString signPhoneResponse(const QByteArray& body, const QString& key, const QString& nonce, int status) {
    return hmacSha256Hex(key, phoneResponseCanonical(sha256Hex(body), nonce, status));
}

std::optional<PhoneJoinRequest> PhoneJoinRequest::fromJson(const PhoneJson& value) {
    // Must come before the member access: operator[] on a const JSON value requires the key to
    // exist. The other fromJson readers depend on the same order.
    if (!hasExactly(value, {"name"})) return std::nullopt;
    auto name = cleanPhoneName(value["name"]);
    if (!name) return std::nullopt;
    return PhoneJoinRequest{std::move(*name)};
}

PhoneJson PhoneJoinRequest::toJson() const { return PhoneJson{{"name", name.toStdString()}}; }

std::optional<PhoneJoinCodeRequest> PhoneJoinCodeRequest::fromJson(const PhoneJson& value) {
    if (!hasExactly(value, {"code", "name"})) return std::nullopt;
    const auto code = json_read::asText(value["code"]);
    auto name = cleanPhoneName(value["name"]);
    if (!code || !isPhoneCode(*code) || !name) return std::nullopt;
    return PhoneJoinCodeRequest{*code, std::move(*name)};
}

PhoneJson PhoneJoinCodeRequest::toJson() const {
    return PhoneJson{{"code", code.toStdString()}, {"name", name.toStdString()}};
}

std::optional<PhoneJobRequest> PhoneJobRequest::fromJson(const PhoneJson& value) {
    if (!hasExactly(value, {"job"})) return std::nullopt;
    const auto job = phoneJobFromCode(value["job"]);
    if (!job) return std::nullopt;
    return PhoneJobRequest{*job};
}

PhoneJson PhoneJobRequest::toJson() const { return PhoneJson{{"job", phoneJobCode(job).toStdString()}}; }

std::optional<PhoneScanRequest> PhoneScanRequest::fromJson(const PhoneJson& value) {
    if (!hasExactly(value, {"code"})) return std::nullopt;
    const auto code = json_read::asText(value["code"]);
    if (!code || !isPhoneScanCode(*code)) return std::nullopt;
    return PhoneScanRequest{*code};
}

PhoneJson PhoneScanRequest::toJson() const { return PhoneJson{{"code", code.toStdString()}}; }

PhoneJson PhoneJoinAnswer::toJson() const {
    PhoneJson out = PhoneJson::object();
    out["sessionId"] = sessionId.toStdString();
    out["counter"] = optionalText(counter);
    out["shopName"] = optionalText(shopName);
    out["idleMs"] = idleMs;
    // Unlike counter and shopName, an absent key is left out entirely rather than written as null.
    if (sessionKey) out["sessionKey"] = sessionKey->toStdString();
    return out;
}

PhoneJson PhoneScanAnswer::toJson() const {
    if (!found) return PhoneJson{{"result", "unknown"}};
    return PhoneJson{{"result", "found"}, {"name", name.toStdString()}};
}

// The query is split before percent-decoding, so an encoded "&" stays inside the value. "since=12"
// and "since=%31%32" both give 12; "since=", "since=-1" and "since=12&" give nothing, the last
// because the split yields two parts.
std::optional<qint64> phoneDisplaySince(const std::optional<QByteArray>& rawQuery) {
    if (!rawQuery) return std::nullopt;
    const QList<QByteArray> pairs = rawQuery->split('&');
    if (pairs.size() != 1) return std::nullopt;
    const QByteArray& pair = pairs.front();
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) return std::nullopt;
    if (QByteArray::fromPercentEncoding(pair.left(equals)) != "since") return std::nullopt;
    const auto since = parsePhoneInteger(QString::fromLatin1(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    if (!since || *since < 0) return std::nullopt;
    return since;
}

std::optional<PhoneJson> decodePhoneJson(const QByteArray& bytes) {
    // The hub's reading: a body cut by a raw zero byte, or opened by a byte order mark, is no JSON.
    static_assert(std::is_same_v<PhoneJson, LanJson>);
    return decodeLanJson(bytes);
}

// dump throws a type_error if a string in the value is not valid UTF-8.
QByteArray encodePhoneJson(const PhoneJson& value) { return QByteArray::fromStdString(value.dump()); }

}  // namespace tavelko
