/*
 * Pins the rules that a host and its phones must share: derived ids and keys, signatures, the
 * forms of ids and codes, JSON records, the join link and the memory of used nonces. Many tests
 * are tables that set near misses beside the accepted forms; the parsers report bad input as an
 * empty optional, while building a join link throws. Signing is checked at two levels, the final
 * digests and the text behind them, so a failure can be placed. The constants at the top feed the
 * expected digests.
 */
#include "data/phone/phone_protocol.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavelko {
namespace {

// 64 lower-case hex digits, the form isPhoneSecret accepts. The digests below were worked out from
// this value and from the ids and time beside it, so a change to one of them means working out the
// digests that use it again.
const QString kSecret = QString("0123456789abcdef").repeated(4);
const QString kSessionId = "00112233445566778899aabbccddeeff";
const QString kNonce = "ffeeddccbbaa99887766554433221100";
const qint64 kTime = 1767225600000;

// For well-formed literals only. Bytes that may be malformed go through decodePhoneJson, which
// answers with an empty optional.
PhoneJson json(const char* text) { return PhoneJson::parse(text); }

// Known answers worked out apart from this code, from the labels and the canonical lines.
TEST(PhoneSigning, DerivesTheOfferIdSessionKeyAndSignaturesByteForByte) {
    // The values build on each other: the secret gives the offer id, and the offer id, secret and
    // session id give the session key. An error in the first step therefore shows in the later
    // ones too.
    const QString offerId = phoneOfferId(kSecret);
    EXPECT_EQ(offerId, "409d56bf42aa63dc");
    const QString key = phoneSessionKey(offerId, kSecret, kSessionId);
    EXPECT_EQ(key, "c1b920d247c814008f006451b39d90782209156868055d47cfff0021f88fbdd5");

    struct Case {
        const char* what;
        QByteArray body;
        QString key;
        QString method;
        QString principal;
        QString target;
        QString signature;
    };
    // A join is signed with the offer secret under an "o." principal, because the phone has no
    // session id to derive a key from yet. Later requests use the session key and an "s."
    // principal.
    const std::vector<Case> cases{
        {"a scan, signed with the session key", R"({"code":"8901234567890"})", key, "POST", "s." + kSessionId,
         "/phone/v1/scan", "5a18c521cb22c6ac5f2ff86ed4361cf86b3755a02a0e8dab44df6b08952d5a16"},
        {"a display poll: no body, the query on line 3; the method upper-cased", "", key, "get",
         "s." + kSessionId, "/phone/v1/display?since=3",
         "fe82af13e3b5f392640bdf2e87c9993808c99b67cd84f61baf312337b23700f3"},
        {"a join, signed with the offer secret", R"({"name":"Counter phone"})", kSecret, "POST", "o." + offerId,
         "/phone/v1/join", "564f4e36f4586e263fcfe97d16c2e69aa2e2e921f1da85623c4e238b50ad868c"},
    };
    for (const Case& c : cases) {
        // The parameters do not follow the order of the signed lines, and several of them are
        // plain strings, so a swap compiles and shows only as a wrong digest.
        EXPECT_EQ(signPhoneRequest(c.body, c.key, c.method, kNonce, c.principal, c.target, kTime), c.signature)
            << c.what;
    }

    // Body, key and nonce are the same in both calls. Only the status goes from 409 to 410 and the
    // signature changes, so a reply cannot be given another status without signing it again.
    const QByteArray errorBody = R"({"error":"job_set"})";
    EXPECT_EQ(signPhoneResponse(errorBody, key, kNonce, 409),
              "f6489145f6794e5ceaa6e1031637192612a134297c9da4592429eee6345226bc");
    EXPECT_EQ(signPhoneResponse(errorBody, key, kNonce, 410),
              "817168f7070ba4f959aad3126f1f4017fdffc0d336f8b47ad0b76acece307a34");
}

TEST(PhoneSigning, CanonicalTextsAreTheLinesJoinedByLineFeedsWithNoneAtTheEnd) {
    const QString emptyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    // Takes the hash of the body, not the body, and upper-cases the method itself. The lines run:
    // tag, method, target with its query, time, nonce, body hash, principal.
    EXPECT_EQ(phoneRequestCanonical(emptyHash, "get", kNonce, "s." + kSessionId, "/phone/v1/display?since=3", kTime),
              QString(kPhoneRequestTag) + "\nGET\n/phone/v1/display?since=3\n1767225600000\n" + kNonce + "\n" +
                  emptyHash + "\ns." + kSessionId);
    EXPECT_EQ(phoneResponseCanonical(emptyHash, kNonce, 200),
              QString(kPhoneResponseTag) + "\n" + kNonce + "\n200\n" + emptyHash);
    // Different tags keep a digest made for one purpose from matching one made for another. Four
    // tags give six pairs to compare.
    const std::vector<QString> tags{kPhoneOfferTag, kPhoneKeyTag, kPhoneRequestTag, kPhoneResponseTag};
    for (size_t i = 0; i < tags.size(); ++i) {
        for (size_t j = i + 1; j < tags.size(); ++j) EXPECT_NE(tags[i], tags[j]);
    }
}

TEST(PhoneTextForms, AreWholeLowerCaseMatches) {
    const QString hex16 = "0123456789abcdef";
    struct Case {
        QString text;
        bool offerId, sessionId, secret, code, scanCode;
    };
    // Length tells the forms apart: 16 hex digits for an offer id, 32 for a session id or nonce,
    // 64 for a secret or signature, and six decimal digits for a code. A scan code is looser, 1 to
    // 64 visible ASCII characters, so one text can be both an id and a scan code.
    const std::vector<Case> cases{
        {hex16, true, false, false, false, true},
        {hex16.toUpper(), false, false, false, false, true},
        {hex16 + hex16, false, true, false, false, true},
        {(hex16 + hex16).left(31), false, false, false, false, true},
        {kSecret, false, false, true, false, true},
        {kSecret.left(63) + "g", false, false, false, false, true},
        {kSecret + "0", false, false, false, false, false},
        {"004200", false, false, false, true, true},
        {"00420", false, false, false, false, true},
        {"0042000", false, false, false, false, true},
        {QString::fromUtf8("००४२००"), false, false, false, false, false},
        {QString(64, '~'), false, false, false, false, true},
        {QString(65, '!'), false, false, false, false, false},
        {"", false, false, false, false, false},
        {"890 123", false, false, false, false, false},
        {QString::fromUtf8("890é"), false, false, false, false, false},
        {"890\t", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPhoneOfferId(c.text), c.offerId) << c.text.toStdString();
        // A session id and a nonce share one form, as a secret and a signature do on the next
        // line, so one column serves each pair.
        EXPECT_EQ(isPhoneSessionId(c.text) && isPhoneNonce(c.text), c.sessionId) << c.text.toStdString();
        EXPECT_EQ(isPhoneSecret(c.text) && isPhoneSignature(c.text), c.secret) << c.text.toStdString();
        // The six Devanagari digits in the table have the right length but are not ASCII; a check
        // by the Unicode digit class would let them through.
        EXPECT_EQ(isPhoneCode(c.text), c.code) << c.text.toStdString();
        EXPECT_EQ(isPhoneScanCode(c.text), c.scanCode) << c.text.toStdString();
    }
}

TEST(PhonePrincipalParse, TakesOfferOrSessionPrincipalsOfTheExactForm) {
    const QString hex16 = "0123456789abcdef";
    const QString hex32 = hex16 + hex16;
    EXPECT_EQ(PhonePrincipal::parse("o." + hex16), PhonePrincipal{PhoneOfferPrincipal{hex16}});
    EXPECT_EQ(PhonePrincipal::parse("s." + hex32), PhonePrincipal{PhoneSessionPrincipal{hex32}});
    // text() gives back exactly what was parsed. That matters because the principal is one of the
    // signed lines.
    EXPECT_EQ(PhonePrincipal::parse("o." + hex16)->text(), "o." + hex16);
    EXPECT_EQ(PhonePrincipal::parse("s." + hex32)->text(), "s." + hex32);
    // The prefix fixes the length, so a session id behind "o." and an offer id behind "s." are
    // both refused. Blanks are not trimmed, and the case of the prefix counts.
    for (const std::optional<QString>& refused : std::vector<std::optional<QString>>{
             std::nullopt, "", "o." + hex16.toUpper(), "s." + hex32.left(31), "o." + hex32, "s." + hex16,
             "x." + hex16, "O." + hex16, " o." + hex16, "o." + hex16 + " ", "o.", "s."}) {
        EXPECT_EQ(PhonePrincipal::parse(refused), std::nullopt) << refused.value_or("<none>").toStdString();
    }
}

TEST(PhoneAuthHeadersParse, NeedsAllFourHeadersInTheirForms) {
    const QString signature = QString("ab").repeated(32);
    const std::map<QByteArray, QString> good{{"x-zp-session", "s." + kSessionId},
                                             {"x-zp-time", "1767225600000"},
                                             {"x-zp-nonce", kNonce},
                                             {"x-zp-signature", signature}};
    // PhoneAuthHeaders::parse asks a lookup function for each header, so it can be tested without
    // a server. The lambda holds its own copy of the map and answers an unknown name with an empty
    // optional, which differs from a header that is present but empty.
    const auto parse = [](std::map<QByteArray, QString> headers) {
        return PhoneAuthHeaders::parse([headers](const QByteArray& name) -> std::optional<QString> {
            const auto it = headers.find(name);
            if (it == headers.end()) return std::nullopt;
            return it->second;
        });
    };
    const auto parsed = parse(good);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->principal, PhonePrincipal{PhoneSessionPrincipal{kSessionId}});
    EXPECT_EQ(parsed->timeMs, kTime);
    EXPECT_EQ(parsed->nonce, kNonce);
    EXPECT_EQ(parsed->signature, signature);

    // Changes one header in a copy of the good set, so a refusal can only come from the time.
    auto withTime = [&](const QString& time) {
        auto h = good;
        h["x-zp-time"] = time;
        return h;
    };
    // Both ends of the range are accepted, 0 and the largest 64-bit value. One more than that is
    // refused in the table below and does not wrap to a negative time.
    EXPECT_EQ(parse(withTime("0"))->timeMs, 0);
    EXPECT_EQ(parse(withTime("9223372036854775807"))->timeMs, std::numeric_limits<qint64>::max());

    struct Case {
        const char* what;
        std::map<QByteArray, QString> headers;
    };
    std::vector<Case> cases{
        {"a negative time", withTime("-1")},
        {"a time past 64 bits", withTime("9223372036854775808")},
        {"an empty time", withTime("")},
        {"a time with blanks", withTime(" 1767225600000")},
        {"a fractional time", withTime("1767225600000.5")},
        {"a lone minus", withTime("-")},
    };
    // Takes one header at a time out of a good set, which shows that each is needed by itself.
    for (const char* header : {"x-zp-session", "x-zp-time", "x-zp-nonce", "x-zp-signature"}) {
        auto h = good;
        h.erase(header);
        cases.push_back({header, h});
    }
    auto upperNonce = good;
    upperNonce["x-zp-nonce"] = kNonce.toUpper();
    cases.push_back({"an upper-case nonce", upperNonce});
    auto shortSignature = good;
    shortSignature["x-zp-signature"] = signature.left(63);
    cases.push_back({"a short signature", shortSignature});
    for (const Case& c : cases) EXPECT_EQ(parse(c.headers), std::nullopt) << c.what;
}

TEST(CleanPhoneName, TrimsAndKeepsOneToFortyCodePointsWithoutControls) {
    const QString emoji = QString::fromUtf8("😀");
    struct Case {
        PhoneJson value;
        std::optional<QString> name;
    };
    // The limit of 40 counts code points after trimming: 40 emoji pass although they take 80
    // UTF-16 units, and so do 40 letters with two blanks on each side. A line feed at the end is
    // trimmed as white space, while one inside the name refuses it.
    const std::vector<Case> cases{
        {"Counter phone", QString("Counter phone")},
        {"  Counter phone \n", QString("Counter phone")},
        {(emoji.repeated(40)).toStdString(), emoji.repeated(40)},
        {(emoji.repeated(41)).toStdString(), std::nullopt},
        {QString(40, 'a').toStdString(), QString(40, 'a')},
        {QString(41, 'a').toStdString(), std::nullopt},
        {("  " + QString(40, 'a') + "  ").toStdString(), QString(40, 'a')},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"Counter\tphone", std::nullopt},
        {"Counter\nphone", std::nullopt},
        {"Counter\x7fphone", std::nullopt},
        {std::string("Count\0er", 8), std::nullopt},
        {QString::fromUtf8("राम का फ़ोन").toStdString(), QString::fromUtf8("राम का फ़ोन")},
        {42, std::nullopt},
        {nullptr, std::nullopt},
        {json(R"(["a"])"), std::nullopt},
        // An opening U+FEFF is a character of the name: read twice, the name stays the same.
        {"\xEF\xBB\xBF" "Till", QString(QChar(0xFEFF)) + "Till"},
        {" \xEF\xBB\xBF  2", QString(QChar(0xFEFF)) + "  2"},
    };
    // The name with a NUL states its length, 5 + 1 + 2 = 8, or the literal would end at the NUL
    // and pass as "Count". In the last row the outer blank is trimmed, but trimming stops at
    // U+FEFF, so the two blanks behind it stay.
    for (const Case& c : cases) EXPECT_EQ(cleanPhoneName(c.value), c.name) << c.value.dump();
}

TEST(PhoneRequestRecords, ReadOnlyObjectsOfExactlyTheirMembers) {
    // Reading also cleans the name, so the blanks around "Till 1" do not reach the record.
    EXPECT_EQ(PhoneJoinRequest::fromJson(json(R"({"name":" Till 1 "})")), PhoneJoinRequest{"Till 1"});
    // The parentheses around the expected record are needed: the macro would take the comma
    // between its braces as the start of another argument.
    EXPECT_EQ(PhoneJoinCodeRequest::fromJson(json(R"({"name":"Till","code":"004200"})")),
              (PhoneJoinCodeRequest{"004200", "Till"}));
    EXPECT_EQ(PhoneJobRequest::fromJson(json(R"({"job":"display"})")), PhoneJobRequest{PhoneJob::display});
    EXPECT_EQ(PhoneJobRequest::fromJson(json(R"({"job":"scanner"})")), PhoneJobRequest{PhoneJob::scanner});
    EXPECT_EQ(PhoneScanRequest::fromJson(json(R"({"code":"8901234567890"})")), PhoneScanRequest{"8901234567890"});

    // A missing, extra or differently cased member refuses the whole object, and so does a value
    // that is not an object.
    const std::vector<const char*> noJoin{R"({"name":"Till","x":1})", R"({})", R"({"name":"   "})",
                                          R"({"name":7})", R"(["name"])", R"("Till")", R"({"Name":"Till"})"};
    for (const char* text : noJoin) EXPECT_EQ(PhoneJoinRequest::fromJson(json(text)), std::nullopt) << text;
    // The code has to be a JSON string, since a number cannot keep leading zeros: 004200 would
    // arrive as 4200.
    const std::vector<const char*> noCode{R"({"code":4200,"name":"Till"})", R"({"code":"4200","name":"Till"})",
                                          R"({"code":"004200"})", R"({"code":"004200","name":"Till","x":0})",
                                          R"({"code":"00420a","name":"Till"})", R"({"code":"004200","name":""})"};
    for (const char* text : noCode) EXPECT_EQ(PhoneJoinCodeRequest::fromJson(json(text)), std::nullopt) << text;
    const std::vector<const char*> noJob{R"({"job":"Scanner"})", R"({"job":"DISPLAY"})", R"({"job":1})",
                                         R"({"job":"display","x":1})", R"({"job":null})", R"({"job":"printer"})"};
    for (const char* text : noJob) EXPECT_EQ(PhoneJobRequest::fromJson(json(text)), std::nullopt) << text;
    // 64 characters is the longest scan code. The first refused entry below adds one more.
    const std::string long64(64, 'A');
    EXPECT_TRUE(PhoneScanRequest::fromJson(PhoneJson{{"code", long64}}));
    const std::vector<PhoneJson> noScan{PhoneJson{{"code", long64 + "A"}}, json(R"({"code":""})"),
                                        json(R"({"code":"89 01"})"), json(R"({"code":"89é"})"),
                                        json(R"({"code":8901})"), json(R"({"code":"89","x":1})")};
    for (const PhoneJson& value : noScan) EXPECT_EQ(PhoneScanRequest::fromJson(value), std::nullopt) << value.dump();
}

TEST(PhoneRecordsJson, WriteTheirMembersInWireOrder) {
    EXPECT_EQ(PhoneJoinRequest{"Till"}.toJson().dump(), R"({"name":"Till"})");
    EXPECT_EQ((PhoneJoinCodeRequest{"004200", "Till"}).toJson().dump(), R"({"code":"004200","name":"Till"})");
    EXPECT_EQ(PhoneJobRequest{PhoneJob::display}.toJson().dump(), R"({"job":"display"})");
    EXPECT_EQ(PhoneScanRequest{"89"}.toJson().dump(), R"({"code":"89"})");
    // The idle time is ten minutes in milliseconds. An absent session key is left out of the
    // object, while an absent counter or shop name is written as null, so a reader finds those two
    // keys either way.
    EXPECT_EQ((PhoneJoinAnswer{kSessionId, "C1", "Ravi Stores", kPhoneIdleMs, std::nullopt}).toJson().dump(),
              R"({"sessionId":")" + kSessionId.toStdString() +
                  R"(","counter":"C1","shopName":"Ravi Stores","idleMs":600000})");
    EXPECT_EQ((PhoneJoinAnswer{kSessionId, std::nullopt, std::nullopt, kPhoneIdleMs, "k"}).toJson().dump(),
              R"({"sessionId":")" + kSessionId.toStdString() +
                  R"(","counter":null,"shopName":null,"idleMs":600000,"sessionKey":"k"})");
    EXPECT_EQ((PhoneScanAnswer{true, "Sugar"}).toJson().dump(), R"({"result":"found","name":"Sugar"})");
    // An unknown scan carries no name member, not even a null one.
    EXPECT_EQ(kPhoneScanUnknown.toJson().dump(), R"({"result":"unknown"})");
}

TEST(PhoneDebugTexts, NameTheIdsButNeverTheSecretsOrCode) {
    const PhoneOffer offer{phoneOfferId(kSecret), kSecret, "004200", kTime, false, 0};
    // The whole text is compared, so adding the secret or the code to it later would fail here.
    EXPECT_EQ(offer.debugText(), "PhoneOffer(" + offer.id + ")");
    const PhoneSession session{kSessionId, QString("k").repeated(64), "Till", kTime, kTime, std::nullopt};
    EXPECT_EQ(session.debugText(), "PhoneSession(" + kSessionId + ", Till)");
}

TEST(PhoneConnectQrData, WritesTheJoinLinkAndRefusesCallerFaults) {
    // The hosts keep the order they were given in.
    EXPECT_EQ(phoneConnectQrData({"192.168.1.20", "10.0.0.5"}, 47832, kSecret),
              "tavelko://connect/1?h=192.168.1.20,10.0.0.5&p=47832&k=" + kSecret);
    struct Case {
        QStringList hosts;
        int port;
        QString secret;
        std::string message;
    };
    // One to three private hosts and a port from 1 to 65535 are accepted; the table takes the
    // values just outside those limits. In the last row all three arguments are wrong and the
    // hosts are reported, as they are checked first.
    const std::vector<Case> cases{
        {{}, 47832, kSecret, "hosts"},
        {{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}, 47832, kSecret, "hosts"},
        {{"8.8.8.8"}, 47832, kSecret, "hosts"},
        {{"10.0.0.1"}, 0, kSecret, "port"},
        {{"10.0.0.1"}, 65536, kSecret, "port"},
        {{"10.0.0.1"}, 47832, kSecret.toUpper(), "secret"},
        {{"8.8.8.8"}, 0, "x", "hosts"},  // checked in order
    };
    for (const Case& c : cases) {
        try {
            phoneConnectQrData(c.hosts, c.port, c.secret);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test too.
            ADD_FAILURE() << c.message << " was accepted";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            // rfind starting at 0 tests for a prefix, so the message has to open with the name of
            // the refused argument.
            EXPECT_EQ(what.rfind(c.message + ":", 0), 0u) << what;
            // In the last row the secret is the single letter x, so the message about hosts must
            // not contain that letter anywhere.
            EXPECT_EQ(what.find(c.secret.toStdString()), std::string::npos) << "the secret shows";
            EXPECT_EQ(what.find(c.secret.toLower().toStdString()), std::string::npos) << "the secret shows";
        }
    }
}

TEST(PhoneNonceMemory, RefusesARepeatWithinTheWindowPerPrincipal) {
    PhoneNonceMemory memory;
    EXPECT_TRUE(memory.remember("s.a", kNonce, kTime));
    // One millisecond short of 240 s the entry still holds. This refused repeat does not prolong
    // it, or the call at exactly 240 s would be refused as well.
    EXPECT_FALSE(memory.remember("s.a", kNonce, kTime + 239999));
    // The principal is part of the key, so the same nonce is new when it comes from another
    // session.
    EXPECT_TRUE(memory.remember("s.b", kNonce, kTime + 1));
    // Expiry at now + 240 s: at that instant the entry is gone.
    EXPECT_TRUE(memory.remember("s.a", kNonce, kTime + 240000));
    // Accepting the nonce again started a new window, which this repeat falls into.
    EXPECT_FALSE(memory.remember("s.a", kNonce, kTime + 240001));
    // A hostile time near the end of 64 bits neither wraps nor throws.
    EXPECT_TRUE(memory.remember("s.c", kNonce, std::numeric_limits<qint64>::max() - 1));
    // 240 s added to this time goes past 64 bits. A wrapped expiry would lie in the past and let
    // the repeat through.
    EXPECT_FALSE(memory.remember("s.c", kNonce, std::numeric_limits<qint64>::max() - 1));
}

TEST(PhoneNonceMemory, DropsTheOldestBeyondFiveThousandEntries) {
    PhoneNonceMemory memory;
    // Pads the number to the 32 characters of a nonce, so each number gives a text of its own.
    const auto nonce = [](int i) { return QString::number(i).rightJustified(32, '0'); };
    // The times span about five seconds, far less than the 240 s window, so entries leave through
    // the size limit and not by expiry.
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(memory.remember("s.a", nonce(i), kTime + i));
    EXPECT_EQ(memory.size(), 5000u);
    // The memory is full here, yet refusing a repeat drops nothing. It does not renew the entry
    // either: nonce 0 is still the oldest and goes when 5000 comes in.
    EXPECT_FALSE(memory.remember("s.a", nonce(0), kTime + 5000));
    EXPECT_TRUE(memory.remember("s.a", nonce(5000), kTime + 5000));
    EXPECT_EQ(memory.size(), 5000u);
    // The oldest went to make room and can be remembered again; the next oldest is still held.
    EXPECT_FALSE(memory.remember("s.a", nonce(1), kTime + 5001));
    // Putting 0 back pushes out 1, which is why 1 is checked before this call and 2 after it.
    EXPECT_TRUE(memory.remember("s.a", nonce(0), kTime + 5001));
    EXPECT_FALSE(memory.remember("s.a", nonce(2), kTime + 5002)) << "dropped more than the oldest";
}

TEST(DecodePhoneJson, RefusesMalformedUtf8AndJson) {
    EXPECT_EQ(decodePhoneJson(R"({"name":"Till"})"), json(R"({"name":"Till"})"));
    // 15 bytes of object, a NUL and 17 bytes of a second object make 33. The length is given
    // because the NUL would otherwise end the text. A decoder that stopped at the NUL would accept
    // the first object.
    const QByteArray cut("{\"name\":\"Till\"}\0{\"job\":\"scanner\"}", 33);
    // The malformed UTF-8 is a stray byte, an overlong form and an encoded surrogate. The rest are
    // a lone surrogate escape, cut and empty text, text after the object, NUL bytes and a leading
    // byte order mark.
    for (const QByteArray& bytes :
         std::vector<QByteArray>{"{\"name\":\"\xff\"}", "{\"name\":\"\xc0\xae\"}", "{\"name\":\"\xed\xa0\x80\"}",
                                 R"({"name":"\ud800"})", "{", "", "{\"a\":1} x", cut, cut.left(16),
                                 QByteArray("\0{\"name\":\"Till\"}", 16), "\xEF\xBB\xBF{\"name\":\"Till\"}"}) {
        // Printed as hex, since these bytes may not be valid text.
        EXPECT_EQ(decodePhoneJson(bytes), std::nullopt) << bytes.toHex().toStdString();
    }
}

TEST(PhoneDisplaySince, TakesExactlyOneSinceParameterOfAtLeastZero) {
    struct Case {
        std::optional<QByteArray> query;
        std::optional<qint64> since;
    };
    // The value is percent-decoded before it is read, so %33 counts as 3. A second since is
    // refused even with the same value, and so are a trailing &, a plus sign and a capital S. An
    // absent query and an empty one both give no revision.
    const Case cases[] = {
        {QByteArray("since=3"), 3},
        {QByteArray("since=0"), 0},
        {QByteArray("since=%33"), 3},
        {QByteArray("since=9223372036854775807"), std::numeric_limits<qint64>::max()},
        {std::nullopt, std::nullopt},
        {QByteArray(""), std::nullopt},
        {QByteArray("since="), std::nullopt},
        {QByteArray("since"), std::nullopt},
        {QByteArray("since=-1"), std::nullopt},
        {QByteArray("since=+1"), std::nullopt},
        {QByteArray("since=1.0"), std::nullopt},
        {QByteArray("since=9223372036854775808"), std::nullopt},
        {QByteArray("since=3&since=3"), std::nullopt},
        {QByteArray("since=3&"), std::nullopt},
        {QByteArray("Since=3"), std::nullopt},
        {QByteArray("rev=3"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phoneDisplaySince(c.query), c.since) << c.query.value_or("<none>").toStdString();
    }
}

}  // namespace
}  // namespace tavelko
