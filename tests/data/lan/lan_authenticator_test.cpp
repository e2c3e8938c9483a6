/*
 * Checks how the hub decides whether a signed request comes from a device of the shop. A request
 * is built and signed by signedGet, sometimes altered afterwards, and passed through verify to one
 * LanAuthenticator, which shares its key ring with the test so that keys can be replaced in
 * between. The authenticator carries state from one request to the next: nonces seen, the counter
 * code each device is tied to, and derived keys. Many tests therefore depend on the order of their
 * calls and on using a fresh nonce for each request.
 */
#include "data/lan/lan_authenticator.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace tavelko::test {
namespace {

// Long enough for the key ring, which wants at least 32 characters.
const QString kSecret = QStringLiteral("0123456789abcdef0123456789abcdef-shop");

// Signed headers of one GET, as a lookup.
struct SignedRequest {
    std::map<QByteArray, QString> headers;
    QString method = QStringLiteral("GET");
    QString target = QStringLiteral("/lan/v1/ping");
    QByteArray body;

    LanHeaderLookup lookup() const {
        // The lookup holds its own copy of the headers, so it stays valid after the request is
        // gone. Headers changed earlier are seen, because verify asks for a new lookup on each
        // call.
        return [h = headers](const QByteArray& name) -> std::optional<QString> {
            const auto it = h.find(name);
            if (it == h.end()) return std::nullopt;
            return it->second;
        };
    }
};

// Signs the way a device would: the key is derived from device id, key version, role and shop
// secret, and the signature covers the request together with the same identity values. The
// defaults match the fixture's key ring, so a test names only what it wants to differ. Changing a
// header afterwards leaves the old signature in place.
SignedRequest signedGet(qint64 timeMs, const QString& nonce, const QString& deviceId = QStringLiteral("counter-1"),
                        qint64 keyVersion = 2, const QString& counter = QStringLiteral("C1"),
                        const QString& secret = kSecret, const QString& role = QStringLiteral("CASHIER")) {
    const QString key = deriveLanDeviceKey(deviceId, keyVersion, role, secret);
    SignedRequest r;
    LanAuthHeaders auth{deviceId, role, counter, keyVersion, timeMs, nonce,
                        signLanRequest(r.body, counter, deviceId, key, keyVersion, r.method, nonce, role, r.target, timeMs)};
    for (const auto& [name, value] : auth.toMap()) r.headers[name] = QString::fromLatin1(value);
    return r;
}

// Writes n as 32 hexadecimal digits padded with zeros, so 1 ends in 01 and 20001 ends in 4e21.
// Different numbers give different nonces of equal length.
QString nonceOf(int n) { return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0')); }

LanAuthResult verify(LanAuthenticator& auth, const SignedRequest& r) {
    return auth.verify(r.body, r.lookup(), r.method, r.target);
}

// Reduces a result to one word, with "ok" for success, so that accepted and refused requests can
// be checked in the same way.
QString errorOf(const LanAuthResult& result) {
    if (const auto* failed = std::get_if<LanAuthFailed>(&result)) return failed->error;
    return QStringLiteral("ok");
}

// The limits are tested from both sides: 31 characters fail and 32 pass, version 0 fails and 1
// passes. When both values are wrong, the secret is reported first. The message hides the value
// because errors may end up in logs.
TEST(LanKeyringTest, RefusesAShortSecretOrAVersionBelowOneWithoutShowingTheSecretAndKeepsTheOldKey) {
    const struct {
        QString secret;
        qint64 version;
        const char* message;  // empty: accepted
    } cases[] = {
        {QString(31, QLatin1Char('s')), 1, "shopSecret: must be at least 32 characters (value <hidden>)"},
        {QString(), 5, "shopSecret: must be at least 32 characters (value <hidden>)"},
        {QString(32, QLatin1Char('s')), 0, "keyVersion: must be 1 or more"},
        {QString(32, QLatin1Char('s')), -4, "keyVersion: must be 1 or more"},
        {QString(31, QLatin1Char('s')), 0, "shopSecret: must be at least 32 characters (value <hidden>)"},
        {QString(32, QLatin1Char('s')), 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // A new ring for each case, starting at version 7, makes it visible whether a refused
        // replace changed anything.
        LanKeyring ring(7, kSecret);
        if (*c.message) {
            try {
                ring.replace(c.version, c.secret);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
            // A refused replace must leave both values as they were; a new version beside the old
            // secret would make every derived key wrong.
            EXPECT_EQ(ring.keyVersion(), 7);
            EXPECT_EQ(ring.shopSecret(), kSecret);
            // The constructor applies the same rules, so a ring cannot start out with values that
            // replace would refuse.
            EXPECT_THROW(LanKeyring(c.version, c.secret), std::invalid_argument);
        } else {
            ring.replace(c.version, c.secret);
            EXPECT_EQ(ring.keyVersion(), c.version);
            EXPECT_EQ(ring.shopSecret(), c.secret);
        }
    }
}

class LanAuthenticatorTest : public ::testing::Test {
protected:
    FakeClock clock;
    // Shared with the authenticator below, so a replace on this ring reaches it without building a
    // new one. It is declared first because members are built in order.
    std::shared_ptr<LanKeyring> ring = std::make_shared<LanKeyring>(2, kSecret);
    LanAuthenticator auth{ring, clock.function()};
};

TEST_F(LanAuthenticatorTest, AVerifiedCallerCarriesTheKeyDerivedFromTheShopSecret) {
    const auto result = verify(auth, signedGet(clock.now(), nonceOf(1)));
    ASSERT_TRUE(std::holds_alternative<LanAuthOk>(result));
    // The result also carries the device key, which is compared with one derived independently
    // from the same four inputs.
    EXPECT_EQ(std::get<LanAuthOk>(result).verified,
              (LanVerified{QStringLiteral("counter-1"), QStringLiteral("CASHIER"), QStringLiteral("C1"), nonceOf(1),
                           deriveLanDeviceKey(QStringLiteral("counter-1"), 2, QStringLiteral("CASHIER"), kSecret)}));
}

// Most requests here have two faults, and the error returned shows which check came first. A
// missing header is refused before the key version is looked at, the version before the time, and
// the time before the signature.
TEST_F(LanAuthenticatorTest, ChecksInOrderKeyVersionThenTimeThenSignature) {
    SignedRequest badSignature = signedGet(clock.now(), nonceOf(1));
    badSignature.headers["x-zv-signature"] = QString(64, QLatin1Char('0'));
    SignedRequest oldVersionBadSignature = signedGet(clock.now(), nonceOf(2), QStringLiteral("counter-1"), 1);
    oldVersionBadSignature.headers["x-zv-signature"] = QString(64, QLatin1Char('0'));
    // One millisecond beyond two minutes is already stale, although the signature is wrong too.
    SignedRequest staleBadSignature = signedGet(clock.now() - 120001, nonceOf(3));
    staleBadSignature.headers["x-zv-signature"] = QString(64, QLatin1Char('0'));
    SignedRequest missing = signedGet(clock.now(), nonceOf(4), QStringLiteral("counter-1"), 1);
    missing.headers.erase("x-zv-nonce");
    // Only the key_version refusal carries a number, the hub's current version 2, which tells the
    // device what to move to. The far future case uses the largest qint64, where adding a time
    // window would overflow.
    const struct {
        const char* name;
        SignedRequest request;
        LanAuthResult expected;
    } cases[] = {
        {"wrong signature", badSignature, LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt}},
        {"old version, wrong signature", oldVersionBadSignature, LanAuthFailed{QStringLiteral("key_version"), 2}},
        {"stale, wrong signature", staleBadSignature, LanAuthFailed{QStringLiteral("stale_time"), std::nullopt}},
        {"a header missing, old version", missing, LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt}},
        {"far future time", signedGet(std::numeric_limits<qint64>::max(), nonceOf(5)),
         LanAuthFailed{QStringLiteral("stale_time"), std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // If a request were accepted, std::get would throw and the test would fail rather than
        // pass quietly.
        EXPECT_EQ(std::get<LanAuthFailed>(verify(auth, c.request)), std::get<LanAuthFailed>(c.expected));
    }
    // None of them left a nonce behind.
    EXPECT_EQ(auth.rememberedNonces(), 0);
    // Nonce 1 was already used by the request with the wrong signature, yet it is accepted now.
    // Were refused nonces remembered, a bad request could use up one that a real device needs.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1)))), QStringLiteral("ok"));
}

TEST_F(LanAuthenticatorTest, NoncesAreKeptForFourMinutesAndAtMostTwentyThousand) {
    const qint64 start = clock.now();
    EXPECT_EQ(errorOf(verify(auth, signedGet(start, nonceOf(1)))), QStringLiteral("ok"));
    // The request is signed anew at the current time, so it is not stale; only the remembered
    // nonce can refuse it. At 239999 ms it is still known, at 240000 ms it is not.
    clock.set(start + 240000 - 1);
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1)))), QStringLiteral("replayed"));
    clock.set(start + 240000);  // its memory ends here
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1)))), QStringLiteral("ok"));

    // The oldest entries go once the memory is full.
    for (int n = 2; n <= 20001; ++n) ASSERT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(n)))), "ok") << n;
    // Nonce 1 was accepted again just before the loop, so 20001 nonces came in and the oldest,
    // nonce 1, had to go. The clock stands still meanwhile, so nothing drops out by age.
    EXPECT_EQ(auth.rememberedNonces(), 20000);
    // Nonce 2 is now the oldest one kept, which shows that exactly one entry was dropped.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(2)))), QStringLiteral("replayed"));
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1)))), QStringLiteral("ok"));  // forgotten
    EXPECT_EQ(auth.rememberedNonces(), 20000);
}

TEST_F(LanAuthenticatorTest, ADeviceIsPinnedToItsFirstCounterCodeOnlyOnceItVerified) {
    // A request that fails before the pin does not pin.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now() - 200000, nonceOf(1), QStringLiteral("d-1"), 2,
                                             QStringLiteral("C5")))),
              QStringLiteral("stale_time"));
    // The stale request named C5, but the device is tied to C1 by this first accepted one.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(2), QStringLiteral("d-1"), 2, QStringLiteral("C1")))),
              QStringLiteral("ok"));
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(3), QStringLiteral("d-1"), 2, QStringLiteral("C5")))),
              QStringLiteral("unauthorized"));
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(3), QStringLiteral("d-1"), 2, QStringLiteral("C1")))),
              QStringLiteral("ok"));  // the refused nonce was not remembered
    // The pin outlives a key change.
    ring->replace(3, kSecret);
    // Signed with version 3 to match the replaced ring, so the refusal comes from the pin and not
    // from the key version.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(4), QStringLiteral("d-1"), 3, QStringLiteral("C5")))),
              QStringLiteral("unauthorized"));
}

// The tie works both ways: a device keeps to one code, and a code belongs to one device. newPin
// tells the caller whether this request made the tie, which is when it would need storing.
TEST_F(LanAuthenticatorTest, ACounterCodeIsHeldByTheFirstDeviceThatSpokeForIt) {
    int nonce = 0;
    // Counts up the nonce on each call, so no refusal below can be a replay.
    const auto from = [&](const char* device, const char* counter) {
        return verify(auth, signedGet(clock.now(), nonceOf(++nonce), QString::fromLatin1(device), 2,
                                      QString::fromLatin1(counter)));
    };
    // Gives no value for a refused request, so comparing with true or false also checks that the
    // request was accepted.
    const auto newPin = [](const LanAuthResult& result) {
        const auto* ok = std::get_if<LanAuthOk>(&result);
        return ok ? std::optional<bool>(ok->newPin) : std::nullopt;
    };
    EXPECT_EQ(newPin(from("d-1", "C1")), true);
    EXPECT_EQ(errorOf(from("d-2", "C1")), "unauthorized");
    EXPECT_EQ(newPin(from("d-1", "C1")), false);

    // Pins kept from before take the place of those held.
    auth.setCounterPins({{QStringLiteral("d-2"), QStringLiteral("C1")}, {QStringLiteral("d-3"), QStringLiteral("C3")}});
    EXPECT_EQ(errorOf(from("d-1", "C1")), "unauthorized");
    EXPECT_EQ(errorOf(from("d-3", "C1")), "unauthorized");
    EXPECT_EQ(errorOf(from("d-2", "C2")), "unauthorized");
    EXPECT_EQ(newPin(from("d-2", "C1")), false);
    EXPECT_EQ(newPin(from("d-1", "C5")), true);

    // A pin that could not be kept is let go, and its code is free again.
    EXPECT_EQ(newPin(from("d-4", "C4")), true);
    auth.forgetPin({QStringLiteral("d-4"), QStringLiteral("C4")});
    EXPECT_EQ(newPin(from("d-6", "C4")), true);
    // d-4 has no pin any more, but d-6 took C4 in the meantime, so the code itself is what refuses
    // it.
    EXPECT_EQ(errorOf(from("d-4", "C4")), "unauthorized");
    // Forgetting a pin the device does not hold changes nothing.
    auth.forgetPin({QStringLiteral("d-6"), QStringLiteral("C9")});
    EXPECT_EQ(newPin(from("d-6", "C4")), false);
}

// The version stays 2 throughout, so a key remembered only by device and version would go on being
// accepted after the secret changed.
TEST_F(LanAuthenticatorTest, AReplacedKeySetCountsFromTheNextRequestAlsoAtTheSameVersion) {
    const QString other = QStringLiteral("fedcba9876543210fedcba9876543210-shop");
    const QString device = QStringLiteral("counter-1");
    // Two requests before the change, so that the device's key has been derived and used when the
    // ring is replaced.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1)))), QStringLiteral("ok"));
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(2)))), QStringLiteral("ok"));

    ring->replace(2, other);
    // Refused as unauthorized and not as key_version, since the version still matches and only the
    // signature can show the difference.
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(3)))), QStringLiteral("unauthorized"));
    const auto result = verify(auth, signedGet(clock.now(), nonceOf(4), device, 2, QStringLiteral("C1"), other));
    ASSERT_TRUE(std::holds_alternative<LanAuthOk>(result));
    EXPECT_EQ(std::get<LanAuthOk>(result).verified.deviceKey,
              deriveLanDeviceKey(device, 2, QStringLiteral("CASHIER"), other));

    // Back to the first set: keys of the second one are no longer taken.
    ring->replace(2, kSecret);
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(5), device, 2, QStringLiteral("C1"), other))),
              QStringLiteral("unauthorized"));
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(6)))), QStringLiteral("ok"));
}

// The role goes into the key, so one device id has a separate key for each role.
TEST_F(LanAuthenticatorTest, EachRoleOfADeviceIdIsCheckedWithItsOwnKey) {
    const QString device = QStringLiteral("d-9");
    const QString cashier = QStringLiteral("CASHIER");
    const QString helper = QStringLiteral("HELPER");
    EXPECT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(1), device, 2, QStringLiteral("C1"), kSecret, cashier))),
              QStringLiteral("ok"));
    // The cashier's key does not sign for the helper role of the same device id.
    SignedRequest forged = signedGet(clock.now(), nonceOf(2), device, 2, QStringLiteral("C1"), kSecret, cashier);
    // Only the header changes; the signature is still the one made with the cashier's key.
    forged.headers["x-zv-role"] = helper;
    EXPECT_EQ(errorOf(verify(auth, forged)), QStringLiteral("unauthorized"));
    // Device d-9 is already tied to C1 as a cashier and is accepted as a helper with the same
    // code, so the pin does not depend on the role.
    const auto result = verify(auth, signedGet(clock.now(), nonceOf(3), device, 2, QStringLiteral("C1"), kSecret, helper));
    ASSERT_TRUE(std::holds_alternative<LanAuthOk>(result));
    EXPECT_EQ(std::get<LanAuthOk>(result).verified.deviceKey, deriveLanDeviceKey(device, 2, helper, kSecret));
}

TEST_F(LanAuthenticatorTest, RemembersABoundedNumberOfKeysAndOnlyThoseThatSignedAValidRequest) {
    SignedRequest forged = signedGet(clock.now(), nonceOf(1), QStringLiteral("intruder"));
    forged.headers["x-zv-signature"] = QString(64, QLatin1Char('0'));
    EXPECT_EQ(errorOf(verify(auth, forged)), QStringLiteral("unauthorized"));
    // A key is kept only after its signature matched. Otherwise requests with made-up device ids
    // could push out the keys of real ones.
    EXPECT_EQ(auth.cachedKeys(), 0);

    // Each device with a counter code of its own: two devices never speak for one code.
    const int devices = LanAuthenticator::kMaxCachedKeys + 10;
    for (int n = 0; n < devices; ++n) {
        const QString device = QStringLiteral("dev-%1").arg(n);
        const QString counter = QStringLiteral("C%1").arg(n);
        // Nonce 1 appears again for dev-1 and is accepted, as the refused request above did not
        // use it up.
        ASSERT_EQ(errorOf(verify(auth, signedGet(clock.now(), nonceOf(n), device, 2, counter))), "ok") << n;
        ASSERT_LE(auth.cachedKeys(), LanAuthenticator::kMaxCachedKeys);
    }
    // A device whose key was let go is still checked right.
    EXPECT_EQ(errorOf(verify(
                  auth, signedGet(clock.now(), nonceOf(devices), QStringLiteral("dev-0"), 2, QStringLiteral("C0")))),
              QStringLiteral("ok"));
}

}  // namespace
}  // namespace tavelko::test
