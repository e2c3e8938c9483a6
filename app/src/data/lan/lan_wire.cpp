/*
 * Checks, signs and converts what a device and the hub exchange as headers and JSON. On the way
 * in, decodeLanJson turns bytes into a value that the fromJson and parse functions read; they
 * return nothing when a required field breaks its rule. On the way out, the toJson functions build
 * a value and encodeLanBody makes its bytes. Signatures cover a canonical text that holds a hash
 * of the body, so the bytes signed must be the very bytes sent. Apart from two cached labels there
 * is no shared state.
 */
#include "data/lan/lan_wire.h"

#include "domain/hex_digest.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/uuid7_generator.h"

#include <QStringDecoder>

#include <limits>
#include <stdexcept>

namespace tavelko {

// Each label opens the text its HMAC covers, so a key derivation, a request and a response cannot
// share a message. Both ends must use the same label, or their results differ.
const char kLanKeyLabel[] = "zv-lan-device-key/v1";
const char kLanRequestLabel[] = "zv-lan-request/v1";
const char kLanResponseLabel[] = "zv-lan-response/v1";

namespace {

constexpr qint64 kMaxKeyVersion = 1'000'000;
constexpr qint64 kMaxDeltaMilli = 1'000'000'000;
constexpr qint64 kMaxQtyMilli = 1'000'000'000;
// Together with the quantity limit this keeps quantity times price at 10^17 or less, under the
// qint64 limit of about 9.2 * 10^18. Raising either limit must keep that true.
constexpr qint64 kMaxUnitPricePaise = 100'000'000;
constexpr std::size_t kMaxLines = 200;
constexpr std::size_t kMaxNoticeItems = 200;
constexpr qsizetype kMaxErrorText = 40;

// The patterns are checked by hand: a regular expression's "$" also matches before a final
// line feed, which would let "C1\n" pass as a counter code.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAsciiUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLowerHex(QChar c) { return isAsciiDigit(c) || (c >= u'a' && c <= u'f'); }

// Upper-case hex is refused, so a given value has just one accepted spelling.
bool isLowerHexOfLength(const QString& text, qsizetype length) {
    if (text.size() != length) return false;
    for (const QChar c : text)
        if (!isLowerHex(c)) return false;
    return true;
}

// Plain decimal as the canonical texts write it: digits only, no sign, no leading zero.
std::optional<qint64> plainDecimal(const QString& text) {
    // The largest qint64 has 19 digits, so longer text cannot fit; 19 digits may still overflow,
    // which the checked arithmetic below catches.
    if (text.isEmpty() || text.size() > 19) return std::nullopt;
    // "0" passes but "007" does not. What passes is the spelling QString::number gives, so a
    // number read from a header goes back into a canonical text unchanged.
    if (text.size() > 1 && text.front() == u'0') return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c)) return std::nullopt;
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c.unicode() - u'0', &value))
            return std::nullopt;
    }
    return value;
}

using json_read::integer;
using json_read::member;
using json_read::text;

std::string utf8(const QString& value) { return value.toStdString(); }

LanJson linesJson(const std::vector<CartLine>& lines) {
    LanJson out = LanJson::array();
    for (const auto& line : lines) out.push_back(line.toJson());
    return out;
}

LanJson itemsJson(const std::vector<LanNoticeItem>& items) {
    LanJson out = LanJson::array();
    for (const auto& item : items) out.push_back(toJson(item));
    return out;
}

// Adds the wire's own limits to what CartLine::fromJson accepts. The line total is worked out
// again from quantity and price, and a line whose stated total differs is refused, not corrected.
std::optional<CartLine> hubLine(const LanJson& value) {
    auto line = CartLine::fromJson(value);
    if (!line) return std::nullopt;
    if (!isLanIdText(line->shopProductId)) return std::nullopt;
    // The size counts UTF-16 units, so a character such as an emoji takes two or more of the 120.
    if (line->productName.isEmpty() || line->productName.size() > 120) return std::nullopt;
    if (line->unitType.isEmpty() || line->unitType.size() > 16) return std::nullopt;
    if (line->qtyMilli > kMaxQtyMilli) return std::nullopt;
    if (line->unitPricePaise > kMaxUnitPricePaise) return std::nullopt;
    // Both factors are bounded above, so the product fits 64 bits and nothing throws.
    if (line->lineTotalPaise != lineTotalPaise(line->qtyMilli, line->unitPricePaise)) return std::nullopt;
    return line;
}

// An empty list sums to 0; nothing is returned only when the sum leaves the 64-bit range.
std::optional<qint64> sumOfTotals(const std::vector<CartLine>& lines) {
    qint64 sum = 0;
    for (const auto& line : lines)
        if (__builtin_add_overflow(sum, line.lineTotalPaise, &sum)) return std::nullopt;
    return sum;
}

}  // namespace

// Neither ":" nor a line feed is allowed, and those are the separators of the signed texts, so an
// id that passes cannot shift a field boundary there.
bool isLanIdText(const QString& text) {
    if (text.isEmpty() || text.size() > 64) return false;
    for (const QChar c : text)
        if (!(isAsciiDigit(c) || isAsciiUpper(c) || (c >= u'a' && c <= u'z') || c == u'-')) return false;
    return true;
}

bool isLanCounterCode(const QString& text) {
    // "C1" passes; "1C" fails on its first character, "c1" on its case and "C-1" on the dash.
    if (text.isEmpty() || text.size() > 8 || !isAsciiUpper(text.front())) return false;
    for (const QChar c : text)
        if (!(isAsciiUpper(c) || isAsciiDigit(c))) return false;
    return true;
}

bool isLanNonce(const QString& text) { return isLowerHexOfLength(text, 32); }

// 64 hex digits spell the 32 bytes of an HMAC-SHA256.
bool isLanSignature(const QString& text) { return isLowerHexOfLength(text, 64); }

bool isLanRole(const QString& text) {
    return text == QLatin1String("OWNER") || text == QLatin1String("CASHIER") || text == QLatin1String("HELPER");
}

bool isLanBillNumber(const QString& text) {
    // In "C1-000042" the first dash is at 2, which leaves the code "C1" and 9 - 2 - 1 = 6 digits.
    // A second dash falls among the digits and is refused.
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0 || !isLanCounterCode(text.left(dash))) return false;
    const qsizetype digits = text.size() - dash - 1;
    if (digits < 1 || digits > 9) return false;
    for (qsizetype i = dash + 1; i < text.size(); ++i)
        if (!isAsciiDigit(text[i])) return false;
    return true;
}

// Version 3, device "dev-1" and role "CASHIER" give "zv-lan-device-key/v1:3:dev-1:CASHIER".
QString lanKeyMessage(qint64 keyVersion, const QString& deviceId, const QString& role) {
    return QString::fromLatin1(kLanKeyLabel) + u':' + QString::number(keyVersion) + u':' + deviceId + u':' + role;
}

// The key follows from the shop secret and these three values alone, so a holder of the secret can
// work it out again instead of storing it, and a new version or role gives a new key. Unlike the
// parsers, bad input throws here, so callers must check it first.
QString deriveLanDeviceKey(const QString& deviceId, qint64 keyVersion, const QString& role, const QString& shopSecret) {
    if (!isLanRole(role)) throw std::invalid_argument("role: not a device role");
    if (keyVersion < 1) throw std::invalid_argument("keyVersion: must be 1 or more");
    if (deviceId.isEmpty()) throw std::invalid_argument("deviceId: must not be empty");
    return hmacSha256Hex(shopSecret, lanKeyMessage(keyVersion, deviceId, role));
}

// The indent of -1 gives the compact form on one line. Callers should encode once and use the
// result for both signing and sending, since the signature depends on every byte.
QByteArray encodeLanBody(const LanJson& body) {
    // Texts made from QStrings are valid UTF-8; replacing keeps a stray byte from throwing.
    const std::string text = body.dump(-1, ' ', false, LanJson::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The parameters do not come in the order of the lines, so take care when adding one. The method
// is upper-cased, so "get" and "GET" give the same text. signLanRequest builds these ten lines
// separately and must be changed together with this function.
QString lanRequestCanonical(const QString& bodyHash, const QString& counterCode, const QString& deviceId,
                            qint64 keyVersion, const QString& method, const QString& nonce, const QString& role,
                            const QString& target, qint64 timeMs) {
    const QStringList lines{QLatin1String(kLanRequestLabel),
                            QString::fromLatin1(method.toLatin1().toUpper()),
                            target,
                            QString::number(timeMs),
                            nonce,
                            bodyHash,
                            deviceId,
                            role,
                            counterCode,
                            QString::number(keyVersion)};
    return lines.join(u'\n');
}

namespace {

// UTF-8 of the text onto `out`; ASCII, as nearly every canonical line is, without a copy of its own.
void appendUtf8(QByteArray& out, QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            // Nothing has been appended yet at this point, so converting the whole text cannot
            // repeat a part of it.
            out.append(text.toUtf8());
            return;
        }
    }
    const qsizetype at = out.size();
    // With only ASCII left, each UTF-16 unit becomes exactly one byte, so the final size is known.
    // The data pointer is taken after the resize because growing may move the buffer.
    out.resize(at + text.size());
    char* to = out.data() + at;
    for (const QChar c : text) *to++ = static_cast<char>(c.unicode());
}

// The canonical lines joined by "\n", as the UTF-8 bytes the HMAC covers: the same bytes as
// the canonical text's UTF-8, built in one buffer.
const QString& requestLabel() {
    // Built on first use and kept for the rest of the run, so views of it stay valid.
    static const QString label = QString::fromLatin1(kLanRequestLabel);
    return label;
}

const QString& responseLabel() {
    static const QString label = QString::fromLatin1(kLanResponseLabel);
    return label;
}

QByteArray canonicalBytes(std::initializer_list<QStringView> lines) {
    qsizetype size = 0;
    // One byte per unit and one for a separator: enough for ASCII lines, while other text makes
    // the buffer grow.
    for (const QStringView line : lines) size += line.size() + 1;
    QByteArray out;
    out.reserve(size);
    bool first = true;
    for (const QStringView line : lines) {
        // A flag rather than a test for an empty buffer, so that an empty first line would still
        // be followed by its separator.
        if (!first) out.append('\n');
        first = false;
        appendUtf8(out, line);
    }
    return out;
}

}  // namespace

QString signLanRequest(const QByteArray& body, const QString& counterCode, const QString& deviceId,
                       const QString& deviceKey, qint64 keyVersion, const QString& method, const QString& nonce,
                       const QString& role, const QString& target, qint64 timeMs) {
    const QString upperMethod = QString::fromLatin1(method.toLatin1().toUpper());
    const QString bodyHash = sha256Hex(body);
    const QString time = QString::number(timeMs);
    const QString version = QString::number(keyVersion);
    // The same lines in the same order as lanRequestCanonical; a difference between the two would
    // make their signatures disagree.
    const QByteArray message = canonicalBytes(
        {requestLabel(), upperMethod, target, time, nonce, bodyHash, deviceId, role, counterCode, version});
    // The device key goes in as its UTF-8 text, not as bytes decoded from hex, so the other end
    // must do likewise.
    return hmacSha256HexOfBytes(deviceKey.toUtf8(), message);
}

// The nonce and the status are covered along with the body hash, so the same body with another
// status or for another nonce gets a different signature.
QString lanResponseCanonical(const QString& bodyHash, const QString& nonce, int status) {
    const QStringList lines{QLatin1String(kLanResponseLabel), nonce, QString::number(status), bodyHash};
    return lines.join(u'\n');
}

QString signLanResponse(const QByteArray& body, const QString& deviceKey, const QString& nonce, int status) {
    const QString bodyHash = sha256Hex(body);
    const QString code = QString::number(status);
    return hmacSha256HexOfBytes(deviceKey.toUtf8(), canonicalBytes({responseLabel(), nonce, code, bodyHash}));
}

// Needs all seven headers and stops at the first that is absent or malformed, without telling
// which. Only the form is checked here: whether the signature matches, the time is recent or the
// nonce is new is left to the caller.
std::optional<LanAuthHeaders> LanAuthHeaders::parse(const LanHeaderLookup& lookup) {
    const auto device = lookup("x-zv-device");
    if (!device || !isLanIdText(*device)) return std::nullopt;
    const auto role = lookup("x-zv-role");
    if (!role || !isLanRole(*role)) return std::nullopt;
    const auto counter = lookup("x-zv-counter");
    if (!counter || !isLanCounterCode(*counter)) return std::nullopt;
    const auto versionText = lookup("x-zv-key-version");
    const auto version = versionText ? plainDecimal(*versionText) : std::nullopt;
    // "1" and "1000000" are accepted, "0" and "1000001" are not.
    if (!version || *version < 1 || *version > kMaxKeyVersion) return std::nullopt;
    const auto timeText = lookup("x-zv-time");
    const auto time = timeText ? plainDecimal(*timeText) : std::nullopt;
    if (!time) return std::nullopt;
    const auto nonce = lookup("x-zv-nonce");
    if (!nonce || !isLanNonce(*nonce)) return std::nullopt;
    const auto signature = lookup(kLanSignatureHeader);
    if (!signature || !isLanSignature(*signature)) return std::nullopt;
    // The values are matched to fields by position, and several share a type, so a swap would
    // still compile.
    return LanAuthHeaders{*device, *role, *counter, *version, *time, *nonce, *signature};
}

// Writes the header names that parse looks up. Numbers go out in plain decimal, the form
// plainDecimal accepts for values of 0 and above.
std::vector<std::pair<QByteArray, QByteArray>> LanAuthHeaders::toMap() const {
    return {{"x-zv-device", deviceId.toUtf8()},
            {"x-zv-role", role.toUtf8()},
            {"x-zv-counter", counterCode.toUtf8()},
            {"x-zv-key-version", QByteArray::number(keyVersion)},
            {"x-zv-time", QByteArray::number(timeMs)},
            {"x-zv-nonce", nonce.toUtf8()},
            {kLanSignatureHeader, signature.toUtf8()}};
}

std::optional<LanError> LanError::fromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto error = text(value, "error");
    // An unusable error name refuses the whole object, while a reason over 40 units is merely
    // dropped below and the error still stands.
    if (!error || error->isEmpty() || error->size() > kMaxErrorText) return std::nullopt;
    LanError out{*error, std::nullopt, std::nullopt};
    if (const auto reason = text(value, "reason"); reason && reason->size() <= kMaxErrorText) out.reason = *reason;
    out.keyVersion = integer(value, "keyVersion");
    return out;
}

LanJson LanError::toJson() const {
    LanJson out = LanJson::object();
    out["error"] = utf8(error);
    // Optional fields that are unset are left out, not written as null.
    if (reason) out["reason"] = utf8(*reason);
    if (keyVersion) out["keyVersion"] = *keyVersion;
    return out;
}

std::optional<LanNoticeItem> lanNoticeItemFromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto id = text(value, "shopProductId");
    if (!id || !isLanIdText(*id)) return std::nullopt;
    const auto delta = integer(value, "deltaMilli");
    // A change of 0 is refused as well. Testing both bounds avoids negating the value, which would
    // overflow for the smallest qint64.
    if (!delta || *delta == 0 || *delta > kMaxDeltaMilli || *delta < -kMaxDeltaMilli) return std::nullopt;
    return LanNoticeItem{*id, *delta};
}

LanJson toJson(const LanNoticeItem& item) {
    LanJson out = LanJson::object();
    out["shopProductId"] = utf8(item.shopProductId);
    out["deltaMilli"] = item.deltaMilli;
    return out;
}

std::optional<std::vector<LanNoticeItem>> parseNoticeItems(const LanJson& value) {
    // Between 1 and 200 items are accepted. One bad item refuses the whole list, and repeated
    // product ids are neither merged nor refused.
    if (!value.is_array() || value.empty() || value.size() > kMaxNoticeItems) return std::nullopt;
    std::vector<LanNoticeItem> out;
    out.reserve(value.size());
    for (const auto& element : value) {
        auto item = lanNoticeItemFromJson(element);
        if (!item) return std::nullopt;
        out.push_back(std::move(*item));
    }
    return out;
}

std::optional<LanNotice> lanNoticeFromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto seq = integer(value, "seq");
    if (!seq || *seq < 1) return std::nullopt;
    const auto eventId = text(value, "eventId");
    if (!eventId || !isUuidV7(*eventId)) return std::nullopt;
    const auto from = text(value, "fromCounterCode");
    if (!from || !isLanCounterCode(*from)) return std::nullopt;
    const auto created = integer(value, "createdAtMs");
    if (!created) return std::nullopt;
    const auto* items = member(value, "items");
    // An absent member gives a null pointer and so ends the same way as a list that does not
    // parse.
    auto parsed = items ? parseNoticeItems(*items) : std::nullopt;
    if (!parsed) return std::nullopt;
    return LanNotice{*seq, *eventId, *from, *created, std::move(*parsed)};
}

LanJson toJson(const LanNotice& notice) {
    LanJson out = LanJson::object();
    out["seq"] = notice.seq;
    out["eventId"] = utf8(notice.eventId);
    out["fromCounterCode"] = utf8(notice.fromCounterCode);
    out["createdAtMs"] = notice.createdAtMs;
    out["items"] = itemsJson(notice.items);
    return out;
}

// A submit holds only the event id and the items. A seq, counter code or time sent with it is
// ignored, unlike in a notice, where those are required.
std::optional<LanNoticeSubmit> LanNoticeSubmit::fromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto eventId = text(value, "eventId");
    if (!eventId || !isUuidV7(*eventId)) return std::nullopt;
    const auto* items = member(value, "items");
    auto parsed = items ? parseNoticeItems(*items) : std::nullopt;
    if (!parsed) return std::nullopt;
    return LanNoticeSubmit{*eventId, std::move(*parsed)};
}

LanJson LanNoticeSubmit::toJson() const {
    LanJson out = LanJson::object();
    out["eventId"] = utf8(eventId);
    out["items"] = itemsJson(items);
    return out;
}

std::optional<LanNoticeList> parseLanNoticeList(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto latest = integer(value, "latestSeq");
    // 0 is allowed here although a notice's own seq starts at 1, so an empty list can carry 0.
    if (!latest || *latest < 0) return std::nullopt;
    const auto* notices = member(value, "notices");
    if (!notices || !notices->is_array()) return std::nullopt;
    LanNoticeList out{*latest, {}};
    out.notices.reserve(notices->size());
    for (const auto& element : *notices) {
        auto notice = lanNoticeFromJson(element);
        // One bad notice refuses the whole list, so the caller never gets a list with gaps left by
        // the parser. The order of the notices and their relation to latestSeq are not checked.
        if (!notice) return std::nullopt;
        out.notices.push_back(std::move(*notice));
    }
    return out;
}

namespace LanCartState {
bool isOpen(const QString& state) {
    const auto known = fromWire<HubCartState>(state);
    // An unknown state counts as not open. The qualified name reaches the overload for the enum
    // and not this function.
    return known && tavelko::isOpen(*known);
}
bool isKnown(const QString& state) { return fromWire<HubCartState>(state).has_value(); }
}  // namespace LanCartState

std::optional<std::vector<CartLine>> parseLines(const LanJson& value) {
    // A cart needs at least one line and may have up to 200.
    if (!value.is_array() || value.empty() || value.size() > kMaxLines) return std::nullopt;
    std::vector<CartLine> out;
    out.reserve(value.size());
    for (const auto& element : value) {
        auto line = hubLine(element);
        if (!line) return std::nullopt;
        out.push_back(std::move(*line));
    }
    // A cart's gross must be a 64-bit amount, whatever its lines add up to.
    if (!sumOfTotals(out)) return std::nullopt;
    return out;
}

QString lanLinesText(const std::vector<CartLine>& lines) { return QString::fromUtf8(encodeLanBody(linesJson(lines))); }

// Stops at the largest qint64 when the sum overflows. Lines that came through parseLines cannot
// get there, since it refuses such a sum; lines put together in code could.
qint64 LanCartSubmit::grossPaise() const { return sumOfTotals(lines).value_or(std::numeric_limits<qint64>::max()); }

// The gross is no part of a submit: it is worked out from the lines by grossPaise, and one sent
// along is ignored.
std::optional<LanCartSubmit> LanCartSubmit::fromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto billId = text(value, "billId");
    if (!billId || !isUuidV7(*billId)) return std::nullopt;
    const auto billNumber = text(value, "billNumber");
    if (!billNumber || !isLanBillNumber(*billNumber)) return std::nullopt;
    const auto* lines = member(value, "lines");
    auto parsed = lines ? parseLines(*lines) : std::nullopt;
    if (!parsed) return std::nullopt;
    return LanCartSubmit{*billId, *billNumber, std::move(*parsed)};
}

LanJson LanCartSubmit::toJson() const {
    LanJson out = LanJson::object();
    out["billId"] = utf8(billId);
    out["billNumber"] = utf8(billNumber);
    out["lines"] = linesJson(lines);
    return out;
}

std::optional<LanCartView> LanCartView::fromJson(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto billId = text(value, "billId");
    if (!billId || !isUuidV7(*billId)) return std::nullopt;
    const auto billNumber = text(value, "billNumber");
    if (!billNumber || !isLanBillNumber(*billNumber)) return std::nullopt;
    const auto token = integer(value, "token");
    if (!token || *token < 1) return std::nullopt;
    const auto from = text(value, "fromCounterCode");
    if (!from || !isLanCounterCode(*from)) return std::nullopt;
    const auto state = text(value, "state");
    if (!state || !LanCartState::isKnown(*state)) return std::nullopt;
    const auto created = integer(value, "createdAtMs");
    const auto updated = integer(value, "updatedAtMs");
    const auto gross = integer(value, "grossPaise");
    if (!created || !updated || !gross || *gross < 0) return std::nullopt;

    std::optional<QString> claimedBy;
    // Absent and null both mean that no counter holds the cart. A value that is there but is no
    // valid counter code refuses the whole view.
    if (const auto* claim = member(value, "claimedByCounterCode"); claim && !claim->is_null()) {
        claimedBy = json_read::asText(*claim);
        if (!claimedBy || !isLanCounterCode(*claimedBy)) return std::nullopt;
    }
    std::optional<qint64> leaseUntil;
    // Treated like the claim, yet checked apart from it: neither field requires the other.
    if (const auto* lease = member(value, "leaseUntilMs"); lease && !lease->is_null()) {
        leaseUntil = integer(value, "leaseUntilMs");
        if (!leaseUntil) return std::nullopt;
    }

    const auto* lines = member(value, "lines");
    auto parsed = lines ? parseLines(*lines) : std::nullopt;
    // The stated gross must equal the sum of the line totals: lines of 1500 and 2500 need 4000,
    // and 4001 is refused.
    if (!parsed || sumOfTotals(*parsed) != *gross) return std::nullopt;
    // Filled by position: created, updated and gross are all integers, so swapping them would
    // compile and go unnoticed.
    return LanCartView{*billId,  *billNumber, *token,    *from,      *state,
                       *created, *updated,    *gross,    claimedBy,  leaseUntil,
                       std::move(*parsed)};
}

LanJson LanCartView::toJson() const {
    LanJson out = LanJson::object();
    out["billId"] = utf8(billId);
    out["billNumber"] = utf8(billNumber);
    out["token"] = token;
    out["fromCounterCode"] = utf8(fromCounterCode);
    out["state"] = utf8(state);
    out["createdAtMs"] = createdAtMs;
    out["updatedAtMs"] = updatedAtMs;
    out["grossPaise"] = grossPaise;
    // Unlike the optional fields of LanError, an unset claim or lease is written as null, so the
    // key is there each time. Both branches are wrapped in LanJson because the conditional needs
    // one common type.
    out["claimedByCounterCode"] = claimedByCounterCode ? LanJson(utf8(*claimedByCounterCode)) : LanJson(nullptr);
    out["leaseUntilMs"] = leaseUntilMs ? LanJson(*leaseUntilMs) : LanJson(nullptr);
    out["lines"] = linesJson(lines);
    return out;
}

std::optional<std::vector<LanCartView>> parseLanCartList(const LanJson& value) {
    if (!value.is_object()) return std::nullopt;
    const auto* carts = member(value, "carts");
    // An empty array is fine here and gives an empty list, while a single bad cart refuses all of
    // them.
    if (!carts || !carts->is_array()) return std::nullopt;
    std::vector<LanCartView> out;
    out.reserve(carts->size());
    for (const auto& element : *carts) {
        auto cart = LanCartView::fromJson(element);
        if (!cart) return std::nullopt;
        out.push_back(std::move(*cart));
    }
    return out;
}

std::optional<LanJson> decodeLanJson(const QByteArray& bytes) {
    // A byte order mark is no part of a JSON text on the wire.
    if (bytes.startsWith("\xEF\xBB\xBF")) return std::nullopt;
    // A raw zero byte is never JSON, and the parser would take it for the end of the text.
    if (bytes.contains('\0')) return std::nullopt;
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a later
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString is what runs the decoder, so it must come before hasError even
    // though the text itself is not used; the parser below reads the original bytes.
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    // With exceptions turned off, bad or empty input gives a discarded value instead of a throw.
    LanJson parsed = LanJson::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace tavelko
