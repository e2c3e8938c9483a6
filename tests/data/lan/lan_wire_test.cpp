/*
 * Pins the LAN wire format: text patterns, key derivation, request and answer signatures, signing
 * headers, and the JSON bodies of errors, notices and carts. Tests mostly walk a table of inputs
 * and look at whether a reader returns a value, since malformed input gives an empty optional; key
 * derivation throws instead. Fixed signatures and exact byte strings guard the output that both
 * ends of a connection must agree on, and round trips show that the readers accept what the
 * writers produce. Small builders supply valid values, and a test then changes one part so that a
 * refusal can be traced to it.
 */
#include "data/lan/lan_wire.h"
#include "domain/hex_digest.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace tavelko::test {
namespace {

using Json = LanJson;

// The third group of both ids starts with 7, the UUID version digit; refusal cases below put a 4
// there to show that readers check it.
constexpr char kBillId[] = "018f3a2b-1c4d-7e5f-8a9b-0c1d2e3f4a5b";
constexpr char kEventId[] = "018f3a2b-1c4d-7e5f-9a9b-0c1d2e3f4a60";
// 32 lower-case hex digits, the exact length and case that isLanNonce asks for.
constexpr char kNonce[] = "0123456789abcdef0123456789abcdef";
// deriveLanDeviceKey("dev-1", 3, "CASHIER", "shop-secret-xyz"), from an independent HMAC.
constexpr char kDeviceKey[] = "d4c875022e3fbda72275f3ae1ac083d6418a892efbeeafc71efe6a3ad84d5846";
// SHA-256 of empty input. A request without a body still has a hash line in its canonical text,
// and this is its value.
constexpr char kEmptyHash[] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Used where the spelling of a number matters, such as 4 against 4.0, or where a whole object
// reads best as text.
Json parse(const char* text) { return Json::parse(text); }

// The numbers come in as Json and not as integers, so that a case can pass 1000.0 and keep it a
// fraction. Nothing is checked here, which lets the tables build lines that break a limit. Keys
// are set in the order the cart writers use.
Json line(const QString& id, const QString& name, const QString& unit, Json qty, Json price, Json total) {
    Json j;
    j["shopProductId"] = id.toStdString();
    j["productName"] = name.toStdString();
    j["unitType"] = unit.toStdString();
    j["qtyMilli"] = std::move(qty);
    j["unitPricePaise"] = std::move(price);
    j["lineTotalPaise"] = std::move(total);
    return j;
}
// A line that satisfies the total rule: 2000 thousandths at 1250 paise each is 2000 * 1250 / 1000
// = 2500.
Json teaLine() { return line("p-1", "Tea", "PCS", 2000, 1250, 2500); }

// A claimed cart that reads as valid. Its gross of 2500 has to stay equal to the total of its one
// line, because the reader compares them; changing teaLine() means changing this number too.
Json cartView() {
    Json j;
    j["billId"] = kBillId;
    j["billNumber"] = "H1-7";
    j["token"] = 3;
    j["fromCounterCode"] = "H1";
    j["state"] = "CLAIMED";
    j["createdAtMs"] = 1000;
    j["updatedAtMs"] = 2000;
    j["grossPaise"] = 2500;
    j["claimedByCounterCode"] = "C2";
    j["leaseUntilMs"] = 122000;
    j["lines"] = Json::array({teaLine()});
    return j;
}

// The default values mirror the LanNotice struct built in the write-and-read-back test, which
// compares the two, so a change here has to be made there as well. List tests pass another seq to
// get a second notice.
Json notice(qint64 seq = 4) {
    Json j;
    j["seq"] = seq;
    j["eventId"] = kEventId;
    j["fromCounterCode"] = "C1";
    j["createdAtMs"] = 5000;
    j["items"] = Json::array({Json{{"shopProductId", "p-1"}, {"deltaMilli", -1500}}});
    return j;
}

// --- patterns ---------------------------------------------------------------------------

struct PatternCase {
    // A plain function pointer lets predicates with the same signature share one table.
    bool (*check)(const QString&);
    QString text;
    bool ok;
};

// Lengths are tried on both sides of their limits, such as 64 and 65 for an id or 8 and 9 for a
// counter code. The texts ending in a newline are there because "$" in many regular expression
// engines also matches just before a final newline, which would let "C1\n" through.
TEST(LanWire, TextPatternsMatchTheWholeTextAndNothingAround) {
    const PatternCase cases[] = {
        {isLanIdText, QStringLiteral("a"), true},
        {isLanIdText, QStringLiteral("Prod-42-x"), true},
        {isLanIdText, QString(64, u'a'), true},
        {isLanIdText, QString(65, u'a'), false},
        {isLanIdText, QString(), false},
        {isLanIdText, QStringLiteral("a_b"), false},
        {isLanIdText, QStringLiteral("ab\n"), false},
        {isLanIdText, QStringLiteral("äb"), false},
        {isLanCounterCode, QStringLiteral("C"), true},
        {isLanCounterCode, QStringLiteral("C1234567"), true},
        {isLanCounterCode, QStringLiteral("C12345678"), false},
        {isLanCounterCode, QStringLiteral("c1"), false},
        {isLanCounterCode, QStringLiteral("1C"), false},
        {isLanCounterCode, QStringLiteral("C1\n"), false},
        {isLanCounterCode, QString(), false},
        {isLanNonce, QString::fromLatin1(kNonce), true},
        {isLanNonce, QStringLiteral("0123456789ABCDEF0123456789abcdef"), false},
        {isLanNonce, QString(31, u'a'), false},
        {isLanNonce, QString(33, u'a'), false},
        {isLanSignature, QString::fromLatin1(kDeviceKey), true},
        {isLanSignature, QString(63, u'0'), false},
        {isLanSignature, QString(64, u'g'), false},
        {isLanRole, QStringLiteral("OWNER"), true},
        {isLanRole, QStringLiteral("CASHIER"), true},
        {isLanRole, QStringLiteral("HELPER"), true},
        {isLanRole, QStringLiteral("owner"), false},
        {isLanRole, QStringLiteral("ADMIN"), false},
        {isLanBillNumber, QStringLiteral("C-1"), true},
        {isLanBillNumber, QStringLiteral("C1-123456789"), true},
        {isLanBillNumber, QStringLiteral("C1-1234567890"), false},
        {isLanBillNumber, QStringLiteral("c1-1"), false},
        {isLanBillNumber, QStringLiteral("C1-"), false},
        {isLanBillNumber, QStringLiteral("-1"), false},
        {isLanBillNumber, QStringLiteral("C1--1"), false},
        {isLanBillNumber, QStringLiteral("C1-1a"), false},
        {isLanBillNumber, QStringLiteral("C1-1\n"), false},
        {isLanBillNumber, QStringLiteral("C123456789-1"), false},
    };
    // The text is printed on failure because the rows share this one line; EXPECT_EQ carries on,
    // so one run shows each failing row.
    for (const auto& c : cases) EXPECT_EQ(c.check(c.text), c.ok) << c.text.toStdString();
}

// --- keys and signatures ----------------------------------------------------------------

TEST(LanWire, DeviceKeyIsTheShopSecretsHmacOverTheLabelledMessage) {
    // The message puts the version before the device id, while deriveLanDeviceKey takes the device
    // id first. Both ends must build this exact text or their keys differ.
    EXPECT_EQ(lanKeyMessage(3, QStringLiteral("dev-1"), QStringLiteral("CASHIER")),
              QStringLiteral("zv-lan-device-key/v1:3:dev-1:CASHIER"));
    // Comparing with a fixed value catches a changed label, field order or HMAC key, which
    // comparing two calls of the same code would miss.
    EXPECT_EQ(deriveLanDeviceKey(QStringLiteral("dev-1"), 3, QStringLiteral("CASHIER"), QStringLiteral("shop-secret-xyz")),
              QLatin1String(kDeviceKey));
    // The three labels are distinct and each marks protocol version 1.
    const QString labels[] = {kLanKeyLabel, kLanRequestLabel, kLanResponseLabel};
    // Different first lines keep a text signed for one purpose from being equal to a text signed
    // for another.
    EXPECT_NE(labels[0], labels[1]);
    EXPECT_NE(labels[1], labels[2]);
    EXPECT_NE(labels[0], labels[2]);
    for (const auto& l : labels) {
        EXPECT_TRUE(l.endsWith(QLatin1String("/v1"))) << l.toStdString();
        // Canonical request and answer texts are split by newlines, so a label holding one would
        // shift the lines after it.
        EXPECT_FALSE(l.contains(u'\n'));
    }
}

// The order shows in rows that break several rules at once. The first has a bad role, version 0
// and an empty id, and must report the role; the third has a good role with the same version and
// id, and must report the version. Only the last row, with the first two right, gets as far as the
// id.
TEST(LanWire, DeriveLanDeviceKeyChecksRoleThenVersionThenDeviceId) {
    struct Case {
        QString deviceId;
        qint64 version;
        QString role;
        const char* error;
    };
    const Case cases[] = {
        {QString(), 0, QStringLiteral("ADMIN"), "role: not a device role"},
        {QStringLiteral("d"), 1, QStringLiteral("cashier"), "role: not a device role"},
        {QString(), 0, QStringLiteral("HELPER"), "keyVersion: must be 1 or more"},
        {QStringLiteral("d"), -5, QStringLiteral("OWNER"), "keyVersion: must be 1 or more"},
        {QString(), 1, QStringLiteral("OWNER"), "deviceId: must not be empty"},
    };
    for (const auto& c : cases) {
        try {
            deriveLanDeviceKey(c.deviceId, c.version, c.role, QStringLiteral("secret"));
            // Reached only when nothing was thrown. ADD_FAILURE records that and lets the
            // remaining rows run.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const std::invalid_argument& e) {
            // what() gives a char pointer, so EXPECT_STREQ is needed to compare the characters;
            // EXPECT_EQ would compare addresses.
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Checks the canonical text first and the signature over it second, so a failure tells whether the
// text or the hashing changed.
TEST(LanWire, RequestSignatureCoversTheTenCanonicalLinesByteForByte) {
    const QString key = QString::fromLatin1(kDeviceKey);
    // A GET with a query and no body: the query is signed as sent, the body hash is of zero bytes.
    const QString target = QStringLiteral("/lan/v1/notices?after=5&limit=200");
    // The arguments come in another order than the lines they fill: the call starts with body
    // hash, counter and device, while the text runs label, method, target, time, nonce, body hash,
    // device, role, counter, key version. Swapping two text arguments would still compile, so the
    // comparison with the full text is what catches it.
    const QString get = lanRequestCanonical(QString::fromLatin1(kEmptyHash), QStringLiteral("C2"), QStringLiteral("dev-1"),
                                            3, QStringLiteral("GET"), kNonce, QStringLiteral("CASHIER"), target,
                                            1767225600000);
    EXPECT_EQ(get, QStringLiteral("zv-lan-request/v1\nGET\n/lan/v1/notices?after=5&limit=200\n1767225600000\n") +
                       kNonce + u'\n' + kEmptyHash + QStringLiteral("\ndev-1\nCASHIER\nC2\n3"));
    const char* getSignature = "b6791512d23c029774a56a9317a36779ae43ba62e137e0cb0ed706628ec576bb";
    // The empty braces make an empty body, whose hash is the kEmptyHash line in the text above.
    // The signer takes the body itself, while lanRequestCanonical takes its hash.
    EXPECT_EQ(signLanRequest({}, QStringLiteral("C2"), QStringLiteral("dev-1"), key, 3, QStringLiteral("GET"), kNonce,
                             QStringLiteral("CASHIER"), target, 1767225600000),
              QLatin1String(getSignature));
    // The method is signed in upper case whatever case it was given in.
    EXPECT_EQ(signLanRequest({}, QStringLiteral("C2"), QStringLiteral("dev-1"), key, 3, QStringLiteral("get"), kNonce,
                             QStringLiteral("CASHIER"), target, 1767225600000),
              QLatin1String(getSignature));

    // A POST without a query: the path alone, no trailing "?"; the body hash of the bytes as sent.
    const QByteArray body = R"({"eventId":"x","items":[]})";
    // The hash is taken over the literal bytes of the body and not over re-encoded JSON, so
    // whoever checks the signature needs the bytes exactly as they arrived.
    const QString post = lanRequestCanonical(sha256Hex(body), QStringLiteral("C2"), QStringLiteral("dev-1"), 3,
                                             QStringLiteral("POST"), kNonce, QStringLiteral("CASHIER"),
                                             QStringLiteral("/lan/v1/notices"), 1767225600000);
    // Comparing the start is enough here: the newline straight after the path shows that nothing
    // was appended to it, and the layout of the later lines was settled by the GET.
    EXPECT_TRUE(post.startsWith(QStringLiteral("zv-lan-request/v1\nPOST\n/lan/v1/notices\n1767225600000\n")));
    EXPECT_EQ(signLanRequest(body, QStringLiteral("C2"), QStringLiteral("dev-1"), key, 3, QStringLiteral("POST"), kNonce,
                             QStringLiteral("CASHIER"), QStringLiteral("/lan/v1/notices"), 1767225600000),
              QLatin1String("8d78eff7854dafee4f70dff9a6c1959a2b1ec458a03885861ecf900e4b5a128b"));
    // The same JSON with a space is other bytes, so another signature.
    EXPECT_NE(signLanRequest(R"({"eventId": "x","items":[]})", QStringLiteral("C2"), QStringLiteral("dev-1"), key, 3,
                             QStringLiteral("POST"), kNonce, QStringLiteral("CASHIER"), QStringLiteral("/lan/v1/notices"),
                             1767225600000),
              QLatin1String("8d78eff7854dafee4f70dff9a6c1959a2b1ec458a03885861ecf900e4b5a128b"));
}

// Ties the one-step signers to the canonical functions: signing must equal running hmacSha256Hex
// over the canonical text by hand. If a signer assembled its bytes in some other way, the two
// could drift apart, first of all for non-ASCII text.
TEST(LanWire, SignaturesAreTheHmacOfTheCanonicalTextsUtf8WhateverItsCharacters) {
    const QString key = QString::fromLatin1(kDeviceKey);
    // Texts outside ASCII reach the signature only as the canonical text's UTF-8.
    const QString targets[] = {QStringLiteral("/lan/v1/ping"),
                               QString::fromUtf8("/lan/v1/carts?note=\u0926\u093e\u0932"),
                               QString::fromUtf8("/lan/v1/\u00e9t\u00e9")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray body = "{\"a\":1}";
        // The method goes in as "post" on both sides. The signer treats "get" and "GET" alike, as
        // the test above shows, so the signatures match here only if the canonical text turns the
        // method into upper case too.
        const QString canonical =
            lanRequestCanonical(sha256Hex(body), QStringLiteral("C2"), QStringLiteral("dev-1"), 3,
                                QStringLiteral("post"), kNonce, QStringLiteral("CASHIER"), target, 1767225600000);
        EXPECT_EQ(signLanRequest(body, QStringLiteral("C2"), QStringLiteral("dev-1"), key, 3, QStringLiteral("post"),
                                 kNonce, QStringLiteral("CASHIER"), target, 1767225600000),
                  hmacSha256Hex(key, canonical));
        // Borrows the last three characters of the target as a nonce: "ing" in the first round,
        // Devanagari letters in the second and "été" in the third. The signer takes a nonce as
        // given and does not ask for 32 hex digits; that rule belongs to isLanNonce and the header
        // parser.
        const QString nonce = target.right(3);
        EXPECT_EQ(signLanResponse(body, key, nonce, 409),
                  hmacSha256Hex(key, lanResponseCanonical(sha256Hex(body), nonce, 409)));
    }
}

TEST(LanWire, AnswerSignatureCoversLabelNonceStatusAndBodyHash) {
    const QByteArray body = R"({"error":"not_found"})";
    // The text has four lines: label, nonce, the status in decimal and the hash of the body. The
    // nonce sits in the signed text, so the same status and body under another nonce give another
    // signature.
    EXPECT_EQ(lanResponseCanonical(sha256Hex(body), kNonce, 404),
              QStringLiteral("zv-lan-response/v1\n") + kNonce + QStringLiteral("\n404\n") + sha256Hex(body));
    const QString key = QString::fromLatin1(kDeviceKey);
    EXPECT_EQ(signLanResponse(body, key, kNonce, 404),
              QLatin1String("5aaf2521141c38726946871aa0de3726c83821885339a35db30c43c6de56e8c6"));
    // With body, nonce and key equal, the status alone must change the signature; otherwise a 404
    // could be passed on as a 200 and still match.
    EXPECT_NE(signLanResponse(body, key, kNonce, 200), signLanResponse(body, key, kNonce, 404));
}

// --- signing headers --------------------------------------------------------------------

LanAuthHeaders validHeaders() {
    // The fields are positional: device, role, counter, key version, time, nonce, signature.
    // kDeviceKey fills the signature slot simply because it is 64 lower-case hex digits; parsing
    // looks at the form of the signature, so it need not belong to the other fields.
    return {QStringLiteral("dev-1"), QStringLiteral("CASHIER"), QStringLiteral("C2"), 3, 1767225600000,
            QString::fromLatin1(kNonce), QString::fromLatin1(kDeviceKey)};
}

// Feeds the parser through a lookup callback, which is how it asks for a header by name. The
// callback answers nullopt for a header that is absent and a text, possibly empty, for one that is
// there, so the parser can tell the two apart.
std::optional<LanAuthHeaders> parseWith(const std::map<QByteArray, QString>& headers) {
    return LanAuthHeaders::parse([&](const QByteArray& name) -> std::optional<QString> {
        // std::map compares names byte for byte, so a header is found only if the parser asks for
        // it in the lower-case spelling that toMap writes.
        const auto it = headers.find(name);
        if (it == headers.end()) return std::nullopt;
        return it->second;
    });
}

// Turns the ordered pairs of toMap into a map that tests can change by name. The order is lost on
// the way, which is why the test of the order looks at the pairs themselves.
std::map<QByteArray, QString> mapOf(const LanAuthHeaders& h) {
    std::map<QByteArray, QString> out;
    for (const auto& [name, value] : h.toMap()) out[name] = QString::fromUtf8(value);
    return out;
}

TEST(LanWire, AuthHeadersGoOutUnderTheirSevenNamesAndReadBack) {
    const auto pairs = validHeaders().toMap();
    std::vector<QByteArray> names;
    for (const auto& p : pairs) names.push_back(p.first);
    // Vectors compare element by element, so this fixes the order as well as the names. The
    // indexes 3 and 4 used next depend on it.
    EXPECT_EQ(names, (std::vector<QByteArray>{"x-zv-device", "x-zv-role", "x-zv-counter", "x-zv-key-version", "x-zv-time",
                                              "x-zv-nonce", "x-zv-signature"}));
    EXPECT_EQ(pairs[3].second, "3");
    EXPECT_EQ(pairs[4].second, "1767225600000");
    EXPECT_EQ(parseWith(mapOf(validHeaders())), validHeaders());
}

// Each row changes one header of a valid set, so that header alone decides the outcome. Numbers
// must be plain decimal digits: "+3", "03" and " 3" are refused although a lenient conversion
// would read them as 3. Key versions run from 1 to 1000000. Times run from 0 to
// 9223372036854775807, the largest signed 64-bit value, and the next number up must be refused,
// not wrapped to a negative one.
TEST(LanWire, AuthHeadersParseRefusesAnyMissingOrMalformedHeader) {
    struct Case {
        QByteArray name;
        std::optional<QString> value;  // nothing: the header is missing
        bool ok;
    };
    const Case cases[] = {
        {"x-zv-key-version", QStringLiteral("1"), true},
        {"x-zv-key-version", QStringLiteral("1000000"), true},
        {"x-zv-key-version", QStringLiteral("0"), false},
        {"x-zv-key-version", QStringLiteral("1000001"), false},
        {"x-zv-key-version", QStringLiteral("-1"), false},
        {"x-zv-key-version", QStringLiteral("+3"), false},
        {"x-zv-key-version", QStringLiteral("03"), false},
        {"x-zv-key-version", QStringLiteral("3.0"), false},
        {"x-zv-key-version", QStringLiteral(" 3"), false},
        {"x-zv-key-version", QString(), false},
        {"x-zv-key-version", std::nullopt, false},
        {"x-zv-time", QStringLiteral("0"), true},
        {"x-zv-time", QStringLiteral("9223372036854775807"), true},
        {"x-zv-time", QStringLiteral("9223372036854775808"), false},
        {"x-zv-time", QStringLiteral("-1"), false},
        {"x-zv-time", QStringLiteral("12ab"), false},
        {"x-zv-time", std::nullopt, false},
        {"x-zv-nonce", QStringLiteral("0123456789ABCDEF0123456789abcdef"), false},
        {"x-zv-nonce", QString(31, u'a'), false},
        {"x-zv-nonce", QString(33, u'a'), false},
        {"x-zv-nonce", std::nullopt, false},
        {"x-zv-device", QString(65, u'a'), false},
        {"x-zv-device", QStringLiteral("dev 1"), false},
        {"x-zv-device", std::nullopt, false},
        {"x-zv-role", QStringLiteral("cashier"), false},
        {"x-zv-role", std::nullopt, false},
        {"x-zv-counter", QStringLiteral("c2"), false},
        {"x-zv-counter", std::nullopt, false},
        {"x-zv-signature", QString(64, u'A'), false},
        {"x-zv-signature", QString(63, u'a'), false},
        {"x-zv-signature", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so that a header changed or erased by one row does not spoil
        // the next.
        auto headers = mapOf(validHeaders());
        // A value that is present replaces the header even when it is empty. The key-version rows
        // with QString() and with nullopt are therefore two different cases: an empty header and a
        // missing one.
        if (c.value) headers[c.name] = *c.value;
        else headers.erase(c.name);
        EXPECT_EQ(parseWith(headers).has_value(), c.ok) << c.name.toStdString() << " = " << c.value.value_or("<none>").toStdString();
    }
}

// --- error bodies -----------------------------------------------------------------------

TEST(LanWire, LanErrorKeepsOnlyWhatIsWithinItsLimits) {
    // 40 characters is the longest text kept, for the error and for the reason alike; the
    // 41-character text is used on both to show that they fail differently.
    const QString forty(40, u'e');
    const QString fortyOne(41, u'e');
    struct Case {
        Json value;
        std::optional<LanError> expected;
    };
    // A missing, empty, overlong or non-text "error" makes the whole body unreadable. A bad
    // "reason" or "keyVersion" is merely dropped and the rest is kept, so a reader still learns
    // which error it was. For example, reason 7 and keyVersion "4" leave just "conflict". The
    // version 4.0 is dropped as well, because a number written as a fraction does not count as an
    // integer.
    const Case cases[] = {
        {parse(R"({"error":"key_version","keyVersion":4})"), LanError{QStringLiteral("key_version"), std::nullopt, 4}},
        {parse(R"({"error":"conflict","reason":"held"})"), LanError{QStringLiteral("conflict"), QStringLiteral("held"), std::nullopt}},
        {Json{{"error", forty.toStdString()}}, LanError{forty, std::nullopt, std::nullopt}},
        {Json{{"error", fortyOne.toStdString()}}, std::nullopt},
        {Json{{"error", "conflict"}, {"reason", fortyOne.toStdString()}}, LanError{QStringLiteral("conflict"), std::nullopt, std::nullopt}},
        {parse(R"({"error":"conflict","reason":7,"keyVersion":"4"})"), LanError{QStringLiteral("conflict"), std::nullopt, std::nullopt}},
        {parse(R"({"error":"key_version","keyVersion":4.0})"), LanError{QStringLiteral("key_version"), std::nullopt, std::nullopt}},
        {parse(R"({"error":""})"), std::nullopt},
        {parse(R"({"error":5})"), std::nullopt},
        {parse(R"({"reason":"held"})"), std::nullopt},
        {parse(R"(["error"])"), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanError::fromJson(c.value), c.expected) << c.value.dump();
}

// Absent fields are left out of the body, unlike the claim fields of a cart view, which are
// written as null.
TEST(LanWire, LanErrorWritesReasonAndKeyVersionOnlyWhenPresent) {
    EXPECT_EQ(encodeLanBody(LanError{QStringLiteral("rate_limited"), std::nullopt, std::nullopt}.toJson()),
              R"({"error":"rate_limited"})");
    EXPECT_EQ(encodeLanBody(LanError{QStringLiteral("key_version"), std::nullopt, 4}.toJson()),
              R"({"error":"key_version","keyVersion":4})");
    EXPECT_EQ(encodeLanBody(LanError{QStringLiteral("conflict"), QStringLiteral("not_owner"), std::nullopt}.toJson()),
              R"({"error":"conflict","reason":"not_owner"})");
}

// --- notices ----------------------------------------------------------------------------

TEST(LanWire, NoticeItemNeedsAnIdAndANonZeroIntegerDeltaWithinABillion) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The limit of a billion holds in both directions and includes the billion itself.
    // 18446744073709551615 is 2^64 - 1: converted to a signed 64-bit number it would turn into -1,
    // a valid delta, so the range has to be checked before the value is narrowed.
    const Case cases[] = {
        {R"({"shopProductId":"p-1","deltaMilli":-1000000000})", true},
        {R"({"shopProductId":"p-1","deltaMilli":1000000000})", true},
        {R"({"shopProductId":"p-1","deltaMilli":-1})", true},
        {R"({"shopProductId":"p-1","deltaMilli":0})", false},
        {R"({"shopProductId":"p-1","deltaMilli":1000000001})", false},
        {R"({"shopProductId":"p-1","deltaMilli":-1000000001})", false},
        {R"({"shopProductId":"p-1","deltaMilli":5.0})", false},
        {R"({"shopProductId":"p-1","deltaMilli":"5"})", false},
        {R"({"shopProductId":"p-1","deltaMilli":18446744073709551615})", false},
        {R"({"shopProductId":"p_1","deltaMilli":5})", false},
        {R"({"deltaMilli":5})", false},
        {R"([1])", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lanNoticeItemFromJson(parse(c.json)).has_value(), c.ok) << c.json;
}

TEST(LanWire, NoticesAndSubmitsAreWrittenInWireOrderAndReadBack) {
    // The two items have deltas of opposite sign and distinct ids, so a lost sign or a changed
    // item order would show in the bytes.
    const LanNoticeSubmit submit{QString::fromLatin1(kEventId), {{QStringLiteral("p-1"), -1500}, {QStringLiteral("p-2"), 250}}};
    // Exact bytes are compared because the signature covers a hash of the body: another key order
    // or an added space would be the same data under another signature.
    EXPECT_EQ(encodeLanBody(submit.toJson()),
              QByteArray(R"({"eventId":")") + kEventId +
                  R"(","items":[{"shopProductId":"p-1","deltaMilli":-1500},{"shopProductId":"p-2","deltaMilli":250}]})");
    EXPECT_EQ(LanNoticeSubmit::fromJson(submit.toJson()), submit);

    const LanNotice stored{4, QString::fromLatin1(kEventId), QStringLiteral("C1"), 5000, {{QStringLiteral("p-1"), -1500}}};
    // Ties the struct to the notice() builder, so the reader check at the end can start from the
    // builder's JSON and expect this same struct.
    EXPECT_EQ(toJson(stored), notice());
    EXPECT_EQ(encodeLanBody(toJson(stored)),
              QByteArray(R"({"seq":4,"eventId":")") + kEventId +
                  R"(","fromCounterCode":"C1","createdAtMs":5000,"items":[{"shopProductId":"p-1","deltaMilli":-1500}]})");
    EXPECT_EQ(lanNoticeFromJson(notice()), stored);
}

TEST(LanWire, NoticeReadersRefuseTheWholeMessageForOneBadPart) {
    Json items200 = Json::array();
    // Fills the list to the largest size accepted, with ids p-0 to p-199.
    for (int i = 0; i < 200; ++i) items200.push_back(Json{{"shopProductId", "p-" + std::to_string(i)}, {"deltaMilli", -1}});
    Json items201 = items200;
    // The longer list differs from the accepted one by a single copy of its first item.
    items201.push_back(items200.front());
    Json badItem = Json::array({Json{{"shopProductId", "p-1"}, {"deltaMilli", 0}}});
    EXPECT_EQ(parseNoticeItems(items200)->size(), 200u);
    EXPECT_FALSE(parseNoticeItems(items201));
    EXPECT_FALSE(parseNoticeItems(Json::array()));
    EXPECT_FALSE(parseNoticeItems(Json::object()));
    EXPECT_FALSE(LanNoticeSubmit::fromJson(Json{{"eventId", kEventId}, {"items", badItem}}));
    EXPECT_FALSE(LanNoticeSubmit::fromJson(Json{{"eventId", "not-a-uuid"}, {"items", items200}}));

    // Copies a valid notice and overwrites one key, so that each refusal below comes from that
    // key.
    const auto changed = [](const char* key, Json value) {
        Json n = notice();
        n[key] = std::move(value);
        return n;
    };
    // A seq of 1.0 is refused although it equals 1, since it is not written as an integer. The
    // event id here differs from kEventId just in its version digit, 4 in place of 7.
    for (const Json& n : {changed("seq", 0), changed("seq", 1.0), changed("eventId", "018f3a2b-1c4d-4e5f-9a9b-0c1d2e3f4a60"),
                          changed("fromCounterCode", "c1"), changed("createdAtMs", "5000"), changed("items", badItem)}) {
        EXPECT_FALSE(lanNoticeFromJson(n)) << n.dump();
    }

    // Builds the list body from its two parts, either of which a case can make invalid.
    const auto list = [](Json latest, Json notices) { return Json{{"latestSeq", std::move(latest)}, {"notices", std::move(notices)}}; };
    // A latestSeq of 0 with no notices is a valid answer, while a single notice must have a seq of
    // at least 1.
    EXPECT_EQ(parseLanNoticeList(list(0, Json::array())), (LanNoticeList{0, {}}));
    // latestSeq may be ahead of the notices in the list: 9 is accepted with 5 as the last one.
    EXPECT_EQ(parseLanNoticeList(list(9, Json::array({notice(4), notice(5)})))->notices.size(), 2u);
    EXPECT_FALSE(parseLanNoticeList(list(-1, Json::array())));
    // The first notice is valid, yet the list gives nothing back: a reader gets the whole list or
    // none of it.
    EXPECT_FALSE(parseLanNoticeList(list(9, Json::array({notice(4), changed("seq", 0)}))));
    EXPECT_FALSE(parseLanNoticeList(list(9, Json::object())));
    EXPECT_FALSE(parseLanNoticeList(Json{{"notices", Json::array()}}));
}

// --- carts ------------------------------------------------------------------------------

TEST(LanWire, CartLinesKeepTheHubsLimitsAndTheRoundedLineTotal) {
    const QString devanagari120(120, QChar(0x0915));  // 120 code units, 360 UTF-8 bytes
    struct Case {
        Json line;
        bool ok;
        const char* why;
    };
    // The total must equal qtyMilli * unitPricePaise / 1000 with halves rounded up: 1500 * 3333 =
    // 4999500, so 4999.5 becomes 5000. Rows that break a number limit still carry a correct total,
    // which leaves the limit as the reason for refusal. The quantity 1000000001 at price 1, for
    // instance, gives 1000000.001, rounded to the 1000000 stated. Text lengths count UTF-16 code
    // units, as QString does, so an emoji counts as two.
    const Case cases[] = {
        {line("p-1", "Tea", "PCS", 1500, 3333, 5000), true, "4999.5 rounds up to 5000"},
        {line("p-1", "Tea", "PCS", 1500, 3333, 4999), false, "the total rounded down"},
        {line("p-1", "Tea", "PCS", 1, 499, 0), true, "0.499 rounds to 0"},
        {line("p-1", "Tea", "PCS", 1, 500, 1), true, "0.5 rounds up to 1"},
        {line("p-1", "Tea", "PCS", 1000, 0, 0), true, "a free line"},
        {line("p-1", devanagari120, "PCS", 1000, 100, 100), true, "a name of 120 code units"},
        {line("p-1", QString(121, u'n'), "PCS", 1000, 100, 100), false, "a name of 121 code units"},
        {line("p-1", QStringLiteral("😀").repeated(60), "PCS", 1000, 100, 100), true, "60 emoji are 120 code units"},
        {line("p-1", QStringLiteral("😀").repeated(60) + u'x', "PCS", 1000, 100, 100), false, "and one more is too many"},
        {line("p-1", "", "PCS", 1000, 100, 100), false, "an empty name"},
        {line("p-1", "Tea", QString(16, u'u'), 1000, 100, 100), true, "a unit of 16"},
        {line("p-1", "Tea", QString(17, u'u'), 1000, 100, 100), false, "a unit of 17"},
        {line("p-1", "Tea", "", 1000, 100, 100), false, "an empty unit"},
        {line("p-1", "Tea", "PCS", 1000000000, 1, 1000000), true, "the largest quantity"},
        {line("p-1", "Tea", "PCS", 1000000001, 1, 1000000), false, "a quantity past the limit"},
        {line("p-1", "Tea", "PCS", 0, 100, 0), false, "a zero quantity"},
        {line("p-1", "Tea", "PCS", 1000, 100000000, 100000000), true, "the largest price"},
        {line("p-1", "Tea", "PCS", 1000, 100000001, 100000001), false, "a price past the limit"},
        {line("p-1", "Tea", "PCS", 1000, -1, -1), false, "a negative price"},
        {line("p-1", "Tea", "PCS", 1000.0, 100, 100), false, "a quantity written as a fraction"},
        {line("p_1", "Tea", "PCS", 1000, 100, 100), false, "a product id outside the id pattern"},
    };
    // parseLines reads a list, so the line is wrapped in a list of one.
    for (const auto& c : cases) EXPECT_EQ(parseLines(Json::array({c.line})).has_value(), c.ok) << c.why;
}

TEST(LanWire, CartLineListsHoldOneToTwoHundredLinesAndAGrossThatFits64Bits) {
    Json lines200 = Json::array();
    for (int i = 0; i < 200; ++i) lines200.push_back(teaLine());
    Json lines201 = lines200;
    lines201.push_back(teaLine());
    EXPECT_EQ(parseLines(lines200)->size(), 200u);
    EXPECT_FALSE(parseLines(lines201));
    EXPECT_FALSE(parseLines(Json::array()));
    // The second line has its total rounded down, and that is enough to refuse the good line
    // beside it.
    EXPECT_FALSE(parseLines(Json::array({teaLine(), line("p-1", "Tea", "PCS", 1500, 3333, 4999)})));
    // The largest line the limits allow is 1e14 paise, so even 200 of them sum within 64 bits;
    // a line claiming more than its quantity times its price never reads.
    Json largest = Json::array();
    // 1000000000 * 100000000 is 1e17, which still fits 64 bits before the division by 1000 gives
    // 1e14. Two hundred such lines add up to 2e16, far below the limit of about 9.2e18. Raising
    // the quantity or price limit means doing this sum again.
    for (int i = 0; i < 200; ++i) largest.push_back(line("p-1", "Gold", "KG", 1000000000, 100000000, 100000000000000LL));
    const auto read = parseLines(largest);
    // ASSERT_TRUE leaves the test here if the lines were refused, since the next line reads
    // through the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 200u);
    // 1e17 is the product without the division by 1000, a thousand times the correct total.
    largest.back() = line("p-1", "Gold", "KG", 1000000000, 100000000, 100000000000000000LL);
    EXPECT_FALSE(parseLines(largest));
}

TEST(LanWire, CartSubmitIsWrittenInWireOrderAndReadOnlyWithValidIdAndNumber) {
    // The submit carries no gross of its own on the wire. grossPaise() works it out from the
    // lines, here 2500 from the single one.
    const LanCartSubmit submit{QString::fromLatin1(kBillId), QStringLiteral("H1-7"),
                               {CartLine{QStringLiteral("p-1"), QStringLiteral("Tea"), QStringLiteral("PCS"), 2000, 1250, 2500}}};
    const QByteArray lineBytes =
        R"({"shopProductId":"p-1","productName":"Tea","unitType":"PCS","qtyMilli":2000,"unitPricePaise":1250,"lineTotalPaise":2500})";
    EXPECT_EQ(encodeLanBody(submit.toJson()),
              QByteArray(R"({"billId":")") + kBillId + R"(","billNumber":"H1-7","lines":[)" + lineBytes + "]}");
    // The lines on their own are written with the same bytes as the array inside the body, with
    // the same key order and no spaces.
    EXPECT_EQ(lanLinesText(submit.lines), QString::fromLatin1("[" + lineBytes + "]"));
    EXPECT_EQ(LanCartSubmit::fromJson(submit.toJson()), submit);
    EXPECT_EQ(submit.grossPaise(), 2500);

    struct Case {
        const char* key;
        Json value;
        bool ok;
    };
    // Upper-case hex is fine in a bill id, unlike in a nonce or a signature. The second row
    // changes the version digit to 4 and is refused. The last row holds the text "[]", which looks
    // like a list but is a string.
    const Case cases[] = {
        {"billId", "018F3A2B-1C4D-7E5F-8A9B-0C1D2E3F4A5B", true},  // the pattern ignores case
        {"billId", "018f3a2b-1c4d-4e5f-8a9b-0c1d2e3f4a5b", false},
        {"billId", 7, false},
        {"billNumber", "C-1", true},
        {"billNumber", "H1-1234567890", false},
        {"billNumber", "h1-7", false},
        {"lines", Json::array(), false},
        {"lines", "[]", false},
    };
    for (const auto& c : cases) {
        // Starts again from the valid body, so that one key at a time is wrong.
        Json j = submit.toJson();
        j[c.key] = c.value;
        EXPECT_EQ(LanCartSubmit::fromJson(j).has_value(), c.ok) << c.key << " = " << c.value.dump();
    }
    Json missing = submit.toJson();
    // A missing list is refused just like an empty one; the reader does not fill in a default.
    missing.erase("lines");
    EXPECT_FALSE(LanCartSubmit::fromJson(missing));
}

TEST(LanWire, CartViewWritesNullForNoClaimAndReadsItsOwnForm) {
    // The fields are positional: bill id, bill number, token, counter, state, created, updated,
    // gross, claiming counter, lease end, lines. The two nullopt values are the claim that a
    // waiting cart does not have.
    const LanCartView waiting{QString::fromLatin1(kBillId), QStringLiteral("H1-7"), 3, QStringLiteral("H1"),
                              LanCartState::waiting, 1000, 2000, 2500, std::nullopt, std::nullopt,
                              {CartLine{QStringLiteral("p-1"), QStringLiteral("Tea"), QStringLiteral("PCS"), 2000, 1250, 2500}}};
    const QByteArray bytes = encodeLanBody(waiting.toJson());
    EXPECT_EQ(bytes, QByteArray(R"({"billId":")") + kBillId +
                         R"(","billNumber":"H1-7","token":3,"fromCounterCode":"H1","state":"WAITING","createdAtMs":1000,)"
                         R"("updatedAtMs":2000,"grossPaise":2500,"claimedByCounterCode":null,"leaseUntilMs":null,"lines":[)"
                         R"({"shopProductId":"p-1","productName":"Tea","unitType":"PCS","qtyMilli":2000,"unitPricePaise":1250,)"
                         R"("lineTotalPaise":2500}]})");
    // Reads back from the encoded bytes and not from the Json object, so the body decoder is part
    // of the round trip.
    EXPECT_EQ(LanCartView::fromJson(*decodeLanJson(bytes)), waiting);

    auto claimed = LanCartView::fromJson(cartView());
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->claimedByCounterCode, QStringLiteral("C2"));
    EXPECT_EQ(claimed->leaseUntilMs, 122000);
    // Writing the view again must give the JSON it was read from, so no field is lost or changed
    // on the way through the struct.
    EXPECT_EQ(claimed->toJson(), cartView());

    // The two optional keys may also be left out.
    Json bare = cartView();
    // The state stays CLAIMED while both claim keys go, so this also shows that the reader does
    // not demand them for that state.
    bare.erase("claimedByCounterCode");
    bare.erase("leaseUntilMs");
    const auto read = LanCartView::fromJson(bare);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->claimedByCounterCode || read->leaseUntilMs);
}

TEST(LanWire, AnUnreadableCartViewMakesTheWholeCartListUnreadable) {
    struct Case {
        const char* key;
        Json value;
    };
    // Each value breaks one rule of an otherwise valid view. A gross of 2499 has the right type
    // but is one paisa short of the line total, 2500. A null is refused for updatedAtMs although
    // the two claim keys accept it, and those two still refuse a value of the wrong form or type.
    const Case cases[] = {
        {"billId", "bill-1"},
        {"billNumber", "H1-"},
        {"token", 0},
        {"token", "3"},
        {"fromCounterCode", "h1"},
        {"state", "SENT"},
        {"createdAtMs", 1.5},
        {"updatedAtMs", nullptr},
        {"grossPaise", 2499},
        {"grossPaise", -1},
        {"claimedByCounterCode", "c2"},
        {"claimedByCounterCode", 2},
        {"leaseUntilMs", "122000"},
        {"leaseUntilMs", 122000.5},
        {"lines", Json::array()},
    };
    const Json good = cartView();
    // The same cart twice gives two entries: the list reader does not look for duplicates.
    EXPECT_EQ(parseLanCartList(Json{{"carts", Json::array({good, good})}})->size(), 2u);
    // An empty list is a readable answer with no carts, which callers must be able to tell from
    // the empty optional of an unreadable one.
    EXPECT_EQ(parseLanCartList(Json{{"carts", Json::array()}})->size(), 0u);
    for (const auto& c : cases) {
        Json bad = good;
        bad[c.key] = c.value;
        EXPECT_FALSE(LanCartView::fromJson(bad)) << c.key << " = " << c.value.dump();
        // The good cart comes first, so this fails if the reader keeps what it had read before
        // meeting the bad one.
        EXPECT_FALSE(parseLanCartList(Json{{"carts", Json::array({good, bad})}})) << c.key;
    }
    EXPECT_FALSE(parseLanCartList(Json{{"carts", Json::object()}}));
    // The carts must sit under the "carts" key; a bare array is refused even though its content is
    // valid.
    EXPECT_FALSE(parseLanCartList(Json::array({good})));
}

TEST(LanWire, CartStatesKnowWhichAreOpen) {
    EXPECT_TRUE(LanCartState::isOpen(QStringLiteral("WAITING")));
    EXPECT_TRUE(LanCartState::isOpen(QStringLiteral("CLAIMED")));
    // A false answer does not mean that a cart is finished: unknown texts such as "SENT", the
    // lower-case "waiting" and the empty text give it too. isKnown separates a closed state such
    // as CANCELLED from a text that is no state.
    for (const char* s : {"COLLECTED", "CANCELLED", "waiting", "SENT", ""}) EXPECT_FALSE(LanCartState::isOpen(s)) << s;
    EXPECT_TRUE(LanCartState::isKnown(QStringLiteral("CANCELLED")));
    EXPECT_FALSE(LanCartState::isKnown(QStringLiteral("SENT")));
}

// --- body decoding ----------------------------------------------------------------------

TEST(LanWire, BodiesDecodeOnlyAsStrictUtf8Json) {
    struct Case {
        QByteArray bytes;
        bool ok;
        const char* why;
    };
    // The rows fail at different stages. The broken byte sequences are not valid UTF-8, while the
    // lone surrogate escape is plain ASCII and can be refused only once the escape is decoded. The
    // byte order mark and the comment are here because some JSON parsers accept them. The trailing
    // zero byte needs the explicit length 8, seven characters and the zero, since a QByteArray
    // made from a plain literal stops at the first zero.
    const Case cases[] = {
        {R"({"name":"चाय"})", true, "an object with non-ASCII text"},
        {"[1,2]", true, "an array"},
        {"{\"name\":\"\xff\"}", false, "a byte that is never UTF-8"},
        {"{\"name\":\"\xc0\xaf\"}", false, "an overlong sequence"},
        {"{\"name\":\"\xed\xa0\x80\"}", false, "an encoded surrogate"},
        {"{\"name\":\"\xe0\xa4\"}", false, "a cut sequence"},
        {R"({"name":"\ud800"})", false, "a lone surrogate escape"},
        {"\xEF\xBB\xBF{}", false, "a byte order mark"},
        {"", false, "no bytes"},
        {"{", false, "cut JSON"},
        {"{} x", false, "trailing text"},
        {QByteArray("{\"a\":1}\0", 8), false, "a trailing zero byte"},
        {"/* c */ {}", false, "a comment"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeLanJson(c.bytes).has_value(), c.ok) << c.why;
    // Checks the decoded content as well, since the table above looks just at whether there was a
    // result.
    EXPECT_EQ(*decodeLanJson(R"({"b":1,"a":2})"), parse(R"({"b":1,"a":2})"));
}

}  // namespace
}  // namespace tavelko::test
