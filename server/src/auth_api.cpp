// Sign-in by code and by an approved computer request, tokens, the caller's identity, role
// switches and the person's sessions.
#include "api.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/uuid7_generator.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace tavelko::server {

namespace {

// 30 * kDay is 2,592,000,000 ms, more than a 32-bit int holds, so the day has to stay a 64-bit
// value for the session lengths built from it.
constexpr qint64 kDay = 24LL * 3600 * 1000;
constexpr qint64 kCodeLifetimeMs = 5 * 60 * 1000;
// Measured from the last accepted request for the same phone number. A request refused for coming
// too soon does not move the start of the wait.
constexpr qint64 kCodeResendMs = 30 * 1000;
// Counts wrong tries against one stored code. Asking for a new code sets the count back to zero.
constexpr int kCodeTries = 5;
constexpr qint64 kPcRequestLifetimeMs = 5 * 60 * 1000;
// How long a replaced refresh token still refreshes, unless the token that replaced it, or
// the access token given with it, is used first: the answer that carried them may have
// been lost after the change was committed.
constexpr qint64 kRefreshGraceMs = 5 * 60 * 1000;

std::string utf8(const QString& s) { return s.toStdString(); }

// The phone number is part of the hashed text, so the same six digits give different hashes for
// different numbers. otpRequest and otpVerify must both build the hash here, or no code would ever
// match.
QString codeHash(const QString& phone, const QString& code) { return secretHash(phone + QLatin1Char(':') + code); }

// The pattern is anchored with \A and \z, so the whole text must be letters, digits and hyphens; a
// trailing line break, which $ would let through, is refused. The accepted id later ties a session
// to the same owner device at each sign-in.
QString installIdOf(const Fields& f) {
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9-]{1,64}\\z"));
    const QString id = f.text("installId", 64);
    if (!pattern.match(id).hasMatch()) refuse(400, "INVALID_REQUEST", QStringLiteral("installId: is not an id"));
    return id;
}

// An absent or null installId gives nothing, but one that is present and malformed still refuses
// the request instead of being ignored.
std::optional<QString> optInstallId(const Fields& f) {
    if (!f.has("installId")) return std::nullopt;
    return installIdOf(f);
}

// The length limit applies to the text as sent, before the spaces are tidied. "  Front   desk " is
// kept as "Front desk".
std::optional<QString> optLabel(const Fields& f) {
    auto label = f.optText("deviceLabel", 80);
    if (label) *label = label->simplified();
    return label;
}

}  // namespace

// --- sessions and tokens ---

QString Api::ensureUser(const QString& phone, bool* created) {
    if (const auto row = store_.one("SELECT id FROM users WHERE phone = ?1", {phone})) {
        if (created) *created = false;
        return row->text("id");
    }
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    store_.run("INSERT INTO users (id, phone, created_at_ms) VALUES (?1, ?2, ?3)", {id, phone, now()});
    if (created) *created = true;
    return id;
}

std::optional<QString> Api::shopOf(const QString& userId) {
    if (const auto row = store_.one("SELECT id FROM shops WHERE owner_user_id = ?1", {userId})) return row->text("id");
    return std::nullopt;
}

bool Api::hasSellerProfile(const QString& userId) {
    return store_.scalar("SELECT COUNT(*) FROM users WHERE id = ?1 AND seller_since_ms IS NOT NULL", {userId}) > 0;
}

// Gives the end of a new session. A missing `remember`, as in sign-in by code, compares unequal to
// SHARED and so gets 30 days; SHARED gets half a day, 12 hours. Nothing means the session has no
// end, and the queries on expires_at_ms treat a null as still valid.
std::optional<qint64> Api::sessionExpiry(const std::optional<QString>& remember, bool personSession) const {
    if (!personSession) return std::nullopt;  // a paired counter stays until the shop removes it
    if (remember == QLatin1String("SHARED")) return now() + kDay / 2;
    return now() + 30 * kDay;
}

// Writes the session row only; no token opens it yet. Callers follow with grantTokens, which puts
// a usable refresh token in place. Whether `userId` is set also decides whether the session
// expires.
QString Api::createSession(const std::optional<QString>& userId, const std::optional<QString>& deviceId, const QString& role,
                           const std::optional<QString>& installId, const std::optional<QString>& label,
                           const std::optional<QString>& remember) {
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    const auto expires = sessionExpiry(remember, userId.has_value());
    const auto nullable = [](const std::optional<QString>& v) { return v ? SqlValue(*v) : SqlValue(nullptr); };
    // refresh_hash gets the hash of a random token that is thrown away, so the row holds a value
    // nobody can present until grantTokens replaces it. ?9 is bound once and fills both the
    // created and last-seen times, which therefore start equal.
    store_.run(
        "INSERT INTO sessions (id, user_id, device_id, active_role, install_id, device_label, remember, refresh_hash, "
        "created_at_ms, last_seen_at_ms, expires_at_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9, ?10)",
        {id, nullable(userId), nullable(deviceId), role, nullable(installId), nullable(label), nullable(remember),
         secretHash(randomToken()), now(), expires ? SqlValue(*expires) : SqlValue(nullptr)});
    return id;
}

// Only the hash is stored, so the returned text is the one chance to hand the token out. Just the
// session's expired tokens are cleared: an earlier one that is still valid keeps working to its
// own end, within 900 seconds of its issue.
QString Api::newAccessToken(const QString& sessionId) {
    const QString token = randomToken();
    store_.run("DELETE FROM access_tokens WHERE session_id = ?1 AND expires_at_ms <= ?2", {sessionId, now()});
    store_.run("INSERT INTO access_tokens (token_hash, session_id, expires_at_ms) VALUES (?1, ?2, ?3)",
               {secretHash(token), sessionId, now() + kAccessSeconds * 1000LL});
    return token;
}

// Issues an access token and, when `rotateRefresh` is set, a new refresh token that overwrites the
// old hash. The old refresh token then stops matching the session at once; refresh() records it in
// refresh_grace if it should still open the session for a while.
Json Api::grantTokens(const QString& sessionId, bool rotateRefresh) {
    Json out;
    out["accessToken"] = utf8(newAccessToken(sessionId));
    if (rotateRefresh) {
        const QString refresh = randomToken();
        store_.run("UPDATE sessions SET refresh_hash = ?1 WHERE id = ?2", {secretHash(refresh), sessionId});
        // A person's session lasts 30 days from its last use, a shared computer's 12 hours from sign-in.
        store_.run(
            "UPDATE sessions SET expires_at_ms = ?1 WHERE id = ?2 AND user_id IS NOT NULL "
            "AND (remember IS NULL OR remember <> 'SHARED')",
            {now() + 30 * kDay, sessionId});
        out["refreshToken"] = utf8(refresh);
    }
    out["expiresIn"] = kAccessSeconds;
    return out;
}

// Ends a session in all three places that could still open it: the row itself, its access tokens
// and its replaced refresh tokens. A session that was already revoked keeps its first revocation
// time, so calling this twice does no harm.
void Api::revokeSession(const QString& sessionId) {
    store_.run("UPDATE sessions SET revoked_at_ms = ?1 WHERE id = ?2 AND revoked_at_ms IS NULL", {now(), sessionId});
    store_.run("DELETE FROM access_tokens WHERE session_id = ?1", {sessionId});
    store_.run("DELETE FROM refresh_grace WHERE session_id = ?1", {sessionId});
}

// The join on successor_hash is what makes a grace row go stale by itself: once the session's
// refresh_hash moves on to a token the row does not name, the old token finds nothing here.
std::optional<QString> Api::graceSessionOf(const QString& refreshHash) {
    // Only while what replaced the token is still the session's newest and unused.
    const auto row = store_.one(
        "SELECT g.session_id FROM refresh_grace g JOIN sessions s ON s.id = g.session_id "
        "WHERE g.old_hash = ?1 AND g.until_ms > ?2 AND s.refresh_hash = g.successor_hash AND s.revoked_at_ms IS NULL "
        "AND (s.expires_at_ms IS NULL OR s.expires_at_ms > ?2)",
        {refreshHash, now()});
    if (!row) return std::nullopt;
    return row->text("session_id");
}

// Picks the shop's owner device for one installation, in order: the device already bound to this
// installId, then an unclaimed owner device, then a new one. Gives nothing when the person owns no
// shop. Every path that returns a device leaves it bound to `installId`, so the next call finds it
// in the first step.
std::optional<QString> Api::ownerDeviceFor(const QString& userId, const QString& installId, const std::optional<QString>& label) {
    const auto shop = shopOf(userId);
    if (!shop) return std::nullopt;
    if (const auto row = store_.one(
            "SELECT id FROM devices WHERE shop_id = ?1 AND role = 'OWNER' AND active = 1 AND install_id = ?2", {*shop, installId}))
        return row->text("id");
    // An owner counter that no computer has taken yet (a seeded shop) goes to the first one.
    if (const auto row = store_.one(
            "SELECT id FROM devices WHERE shop_id = ?1 AND role = 'OWNER' AND active = 1 AND install_id IS NULL "
            "ORDER BY paired_at_ms LIMIT 1",
            {*shop})) {
        store_.run("UPDATE devices SET install_id = ?1 WHERE id = ?2", {installId, row->text("id")});
        return row->text("id");
    }
    // The limit counts active devices of every role, and is checked only when a device must be
    // added: a known computer still signs in to a shop with 10. The refusal comes before this
    // method has written anything, which meOf relies on when it catches it.
    if (store_.scalar("SELECT COUNT(*) FROM devices WHERE shop_id = ?1 AND active = 1", {*shop}) >= kMaxShopDevices)
        refuse(409, "DEVICE_LIMIT");
    return createDevice(*shop, QStringLiteral("OWNER"), label.value_or(QStringLiteral("Owner PC")), userId, installId);
}

QString Api::createDevice(const QString& shopId, const QString& role, const QString& name, const std::optional<QString>& userId,
                          const std::optional<QString>& installId) {
    // The value read before the increase becomes the counter code: with next_counter at 3 the
    // device is C3 and the shop is left at 4. The number only goes up here, so a later device does
    // not get the code of an earlier one.
    const qint64 n = store_.scalar("SELECT next_counter FROM shops WHERE id = ?1", {shopId});
    store_.run("UPDATE shops SET next_counter = next_counter + 1 WHERE id = ?1", {shopId});
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    store_.run(
        "INSERT INTO devices (id, shop_id, counter_code, role, name, user_id, install_id, paired_at_ms) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        {id, shopId, QStringLiteral("C") + QString::number(n), role, name, userId ? SqlValue(*userId) : SqlValue(nullptr),
         installId ? SqlValue(*installId) : SqlValue(nullptr), now()});
    return id;
}

// --- sign-in by code ---

Reply Api::otpRequest(Call& c) {
    // Accepts +91 and ten digits, the first of them 6 to 9, with no spaces or other separators.
    static const QRegularExpression indian(QStringLiteral("\\A\\+91[6-9][0-9]{9}\\z"));
    const QString phone = Fields(c.body).text("phone", 16);
    if (!indian.match(phone).hasMatch()) refuse(422, "INVALID_PHONE");
    const qint64 t = now();
    if (const auto row = store_.one("SELECT requested_at_ms FROM otp_codes WHERE phone = ?1", {phone})) {
        // A negative difference means the clock was set back since the last request. It counts as
        // no wait at all, so the phone number is not locked out until the clock catches up.
        const qint64 since = t - row->integer("requested_at_ms");
        if (since >= 0 && since < kCodeResendMs) {
            throw ApiError{429, QStringLiteral("TOO_MANY_REQUESTS"), {}, nullptr,
                           static_cast<int>((kCodeResendMs - since + 999) / 1000)};
        }
    }
    const QString code = randomDigits(6);
    // There is one row per phone number, so a new request replaces the earlier code, which stops
    // working at once, and restarts both its lifetime and its count of wrong tries.
    store_.run(
        "INSERT INTO otp_codes (phone, code_hash, requested_at_ms, expires_at_ms, wrong_tries) VALUES (?1, ?2, ?3, ?4, 0) "
        "ON CONFLICT (phone) DO UPDATE SET code_hash = excluded.code_hash, requested_at_ms = excluded.requested_at_ms, "
        "expires_at_ms = excluded.expires_at_ms, wrong_tries = 0",
        {phone, codeHash(phone, code), t, t + kCodeLifetimeMs});
    if (codes_) codes_(phone, code);
    return {200, Json{{"expiresInSeconds", kCodeLifetimeMs / 1000}}};
}

// Checks the code, then finds or adds the person, picks a device, opens the session and grants
// tokens, all as one request. The body is read in full first, so a malformed field refuses the
// call without using up a try.
Reply Api::otpVerify(Call& c) {
    const Fields f(c.body);
    const QString phone = f.text("phone", 16);
    const QString code = f.text("code", 12);
    const auto installId = optInstallId(f);
    const auto label = optLabel(f);
    const QString role = f.has("requested_role") ? f.oneOf("requested_role", {"SHOPKEEPER", "SELLER"}) : QStringLiteral("SHOPKEEPER");

    const auto row = store_.one("SELECT code_hash, expires_at_ms, wrong_tries FROM otp_codes WHERE phone = ?1", {phone});
    // A number that never asked for a code, one whose code was used and one whose code was burnt
    // all get the same answer as an expired code.
    if (!row) refuse(400, "CODE_EXPIRED");
    // The delete goes into afterRollback because throwing undoes whatever the request itself
    // wrote.
    if (row->integer("expires_at_ms") <= now()) {
        throw ApiError{400, QStringLiteral("CODE_EXPIRED"), {},
                       [phone](Store& s) { s.run("DELETE FROM otp_codes WHERE phone = ?1", {phone}); }};
    }
    if (!sameBytes(codeHash(phone, code).toLatin1(), row->text("code_hash").toLatin1())) {
        // The wrong try is counted even though the answer rolls the request back; the last
        // allowed try burns the code.
        const bool last = row->integer("wrong_tries") + 1 >= kCodeTries;
        throw ApiError{400, QStringLiteral("WRONG_CODE"), {}, [phone, last](Store& s) {
                           if (last) s.run("DELETE FROM otp_codes WHERE phone = ?1", {phone});
                           else s.run("UPDATE otp_codes SET wrong_tries = wrong_tries + 1 WHERE phone = ?1", {phone});
                       }};
    }
    // A code opens one session. If a later step refuses, such as the session limit, this delete is
    // rolled back too and the same code can be tried again until it expires.
    store_.run("DELETE FROM otp_codes WHERE phone = ?1", {phone});
    bool created = false;
    const QString userId = ensureUser(phone, &created);
    // Revoked and expired sessions do not count. The check comes before the new session is added,
    // so a person with 19 live sessions gets a twentieth and the next sign-in is refused.
    if (store_.scalar("SELECT COUNT(*) FROM sessions WHERE user_id = ?1 AND revoked_at_ms IS NULL AND "
                      "(expires_at_ms IS NULL OR expires_at_ms > ?2)",
                      {userId, now()}) >= kMaxPersonSessions)
        refuse(409, "DEVICE_LIMIT");
    std::optional<QString> device;
    // Without an installId there is nothing to bind a device to, and a seller's session has no
    // shop device. The session then starts with none; meOf or switchRole can attach one later.
    if (role == QLatin1String("SHOPKEEPER") && installId) device = ownerDeviceFor(userId, *installId, label);
    const QString session = createSession(userId, device, role, installId, label, std::nullopt);
    Json out = grantTokens(session);
    out["isNewUser"] = created;
    return {200, out};
}

// Trades a refresh token for a new pair. Suppose A was replaced by B. If B arrives, it matches the
// session, A's grace row goes and B gets one of its own. If A arrives again within five minutes
// and B was never used, the grace row leads to the session and a pair with C takes B's place. Any
// other token gets 401.
Reply Api::refresh(Call& c) {
    const QString hash = secretHash(Fields(c.body).text("refreshToken", 256));
    const qint64 t = now();
    store_.run("DELETE FROM refresh_grace WHERE until_ms <= ?1", {t});
    // Hashes a token out of the granted JSON in the same way it was stored, so that the grace row
    // can be compared with sessions.refresh_hash and access_tokens.token_hash.
    const auto hashOf = [](const Json& granted, const char* key) {
        return secretHash(json_read::exactText(granted[key].get<std::string>()));
    };
    if (const auto row = store_.one(
            "SELECT id FROM sessions WHERE refresh_hash = ?1 AND revoked_at_ms IS NULL AND (expires_at_ms IS NULL OR expires_at_ms > ?2)",
            {hash, t})) {
        const QString session = row->text("id");
        // The newest token is in use, so its own answer arrived: what it replaced ends now.
        store_.run("DELETE FROM refresh_grace WHERE session_id = ?1", {session});
        Json out = grantTokens(session);
        // `hash` is the token just presented and the successor hashes are those of the pair in
        // this answer. The row has to be written after grantTokens, since those hashes do not
        // exist before it.
        store_.run(
            "INSERT INTO refresh_grace (old_hash, session_id, successor_hash, successor_access_hash, until_ms) "
            "VALUES (?1, ?2, ?3, ?4, ?5)",
            {hash, session, hashOf(out, "refreshToken"), hashOf(out, "accessToken"), t + kRefreshGraceMs});
        return {200, out};
    }
    // A token replaced moments ago whose successor was never used: the answer that carried
    // the successor was lost. A new pair replaces the successor, which ends unused.
    const auto session = graceSessionOf(hash);
    if (!session) refuse(401, "UNAUTHORIZED");
    // The access token from the lost answer is removed before a new one is granted. This must run
    // before the update below, which overwrites the successor_access_hash that the subquery reads.
    store_.run("DELETE FROM access_tokens WHERE token_hash = (SELECT successor_access_hash FROM refresh_grace WHERE old_hash = ?1)",
               {hash});
    Json out = grantTokens(*session);
    // This answer can be lost as well: the grace goes on for the new pair, to its old end.
    store_.run("UPDATE refresh_grace SET successor_hash = ?1, successor_access_hash = ?2 WHERE old_hash = ?3",
               {hashOf(out, "refreshToken"), hashOf(out, "accessToken"), hash});
    return {200, out};
}

// The refresh token in the body names the session to end. The first lookup does not ask about
// expiry, so a session past its end can still be signed out with its current token.
Reply Api::logout(Call& c) {
    const QString hash = secretHash(Fields(c.body).text("refreshToken", 256));
    std::optional<QString> session;
    if (const auto row = store_.one("SELECT id FROM sessions WHERE refresh_hash = ?1 AND revoked_at_ms IS NULL", {hash}))
        session = row->text("id");
    // A device whose refresh answer was lost signs out with the token it still holds.
    else session = graceSessionOf(hash);
    if (!session) refuse(401, "UNAUTHORIZED");
    revokeSession(*session);
    return {};
}

// --- who is signed in ---

Json Api::meOf(const Caller& c) {
    Json out = Json::object();
    if (!c.userId) {
        out["shop_id"] = utf8(c.shopId);
        out["role"] = utf8(c.deviceRole);
        // A caller without a user must have a device; the optional is read here without a check.
        out["device_id"] = utf8(*c.deviceId);
        out["counter_code"] = utf8(c.counterCode);
        return out;
    }
    const auto shop = shopOf(*c.userId);
    const bool seller = hasSellerProfile(*c.userId);
    std::optional<QString> device = c.deviceRole == QLatin1String("OWNER") ? c.deviceId : std::nullopt;
    // Covers a session that began without a device, for instance because the shop was created
    // after sign-in. The device is found from the install id kept on the session and saved there,
    // so later requests have it from the start.
    if (!device && shop && c.activeRole == QLatin1String("SHOPKEEPER")) {
        const auto session = store_.one("SELECT install_id, device_label FROM sessions WHERE id = ?1", {c.sessionId});
        if (session && session->optText("install_id")) {
            try {
                // `shop` is known to exist here, so ownerDeviceFor either gives a device or
                // throws; that is why the result can be read straight away in the update below.
                device = ownerDeviceFor(*c.userId, session->text("install_id"), session->optText("device_label"));
                store_.run("UPDATE sessions SET device_id = ?1 WHERE id = ?2", {*device, c.sessionId});
            } catch (const ApiError&) {
                device.reset();  // the shop is full: the answer names no device
            }
        }
    }
    if (shop && device && c.activeRole == QLatin1String("SHOPKEEPER")) {
        const auto d = store_.one("SELECT counter_code FROM devices WHERE id = ?1", {*device});
        out["shop_id"] = utf8(*shop);
        out["role"] = "OWNER";
        out["device_id"] = utf8(*device);
        out["counter_code"] = utf8(d->text("counter_code"));
    }
    out["active_role"] = utf8(c.activeRole);
    Json shopkeeper{{"exists", shop.has_value()}};
    if (shop) {
        shopkeeper["status"] = "ACTIVE";
        shopkeeper["shop_id"] = utf8(*shop);
    }
    // Both profiles are reported whatever the active role, so the answer shows which role the
    // person could switch to. status and shop_id appear only when the profile exists.
    Json sellerProfile{{"exists", seller}};
    if (seller) sellerProfile["status"] = "ACTIVE";
    out["profiles"] = Json{{"shopkeeper", shopkeeper}, {"seller", sellerProfile}};
    return out;
}

Reply Api::me(Call& c) { return {200, meOf(c.who())}; }

// Changes the role on the session itself, so it holds for that session alone and not for the
// person's others. The seller profile is checked before anything is written.
Reply Api::switchRole(Call& c) {
    const Fields f(c.body);
    const QString role = f.oneOf("role", {"SHOPKEEPER", "SELLER"});
    const auto installId = optInstallId(f);
    const Caller& who = c.who();
    if (role == QLatin1String("SELLER") && !hasSellerProfile(*who.userId)) refuse(403, "NO_SELLER_PROFILE");
    // Only fills an empty install id: a session already tied to an installation cannot be moved to
    // another one.
    if (installId)
        store_.run("UPDATE sessions SET install_id = ?1 WHERE id = ?2 AND install_id IS NULL", {*installId, who.sessionId});
    store_.run("UPDATE sessions SET active_role = ?1 WHERE id = ?2", {role, who.sessionId});
    if (role == QLatin1String("SHOPKEEPER") && !who.deviceId) {
        // The session is read again because the install id may have been written just above.
        // Unlike in meOf, a full shop is not caught here: the 409 rolls back the role switch as
        // well.
        const auto session = store_.one("SELECT install_id, device_label FROM sessions WHERE id = ?1", {who.sessionId});
        if (session->optText("install_id")) {
            if (const auto device = ownerDeviceFor(*who.userId, session->text("install_id"), session->optText("device_label")))
                store_.run("UPDATE sessions SET device_id = ?1 WHERE id = ?2", {*device, who.sessionId});
        }
    }
    // The answer carries a new access token only. The refresh token is not rotated, so the one the
    // client holds stays valid.
    return {200, Json{{"active_role", utf8(role)}, {"accessToken", utf8(newAccessToken(who.sessionId))}, {"expiresIn", kAccessSeconds}}};
}

// --- the person's sessions ---

Reply Api::listSessions(Call& c) {
    const Caller& who = c.who();
    Json list = Json::array();
    // The device's active flag is tested in the join, not in WHERE, so a session whose device was
    // removed is still listed, just without a counter code. The id settles the order between
    // sessions last seen at the same moment.
    for (const Row& s : store_.all(
             "SELECT s.id, s.device_label, s.active_role, s.remember, s.created_at_ms, s.last_seen_at_ms, d.counter_code "
             "FROM sessions s LEFT JOIN devices d ON d.id = s.device_id AND d.active = 1 "
             "WHERE s.user_id = ?1 AND s.revoked_at_ms IS NULL AND (s.expires_at_ms IS NULL OR s.expires_at_ms > ?2) "
             "ORDER BY s.last_seen_at_ms DESC, s.id",
             {*who.userId, now()})) {
        Json item{{"id", utf8(s.text("id"))}, {"isThisDevice", s.text("id") == who.sessionId}};
        if (const auto label = s.optText("device_label")) item["deviceLabel"] = utf8(*label);
        if (const auto counter = s.optText("counter_code")) item["counterCode"] = utf8(*counter);
        item["role"] = utf8(s.text("active_role"));
        // remember is always in the item, as null for a session opened by code, while deviceLabel
        // and counterCode are left out when they have no value.
        item["remember"] = s.optText("remember") ? Json(utf8(s.text("remember"))) : Json(nullptr);
        item["createdAt"] = utf8(isoUtcMillis(s.integer("created_at_ms")));
        item["lastSeenAt"] = utf8(isoUtcMillis(s.integer("last_seen_at_ms")));
        list.push_back(std::move(item));
    }
    return {200, Json{{"sessions", list}}};
}

Reply Api::revokeOneSession(Call& c) {
    const Caller& who = c.who();
    // Matching on the user as well makes another person's session look the same as one that does
    // not exist. The caller's own session may be named too, and then its tokens stop working.
    const auto row = store_.one("SELECT id FROM sessions WHERE id = ?1 AND user_id = ?2 AND revoked_at_ms IS NULL",
                                {c.params.at(0), *who.userId});
    if (!row) refuse(404, "NOT_FOUND");
    revokeSession(row->text("id"));
    return {200, Json{{"revoked", true}}};
}

Reply Api::revokeAllSessions(Call& c) {
    if (!c.body.empty()) refuse(400, "INVALID_REQUEST", QStringLiteral("this call takes no body"));
    // Takes in the caller's own session, and also expired ones that were never revoked, so the
    // number in the answer can be higher than the length of the list from listSessions.
    const auto rows = store_.all("SELECT id FROM sessions WHERE user_id = ?1 AND revoked_at_ms IS NULL", {*c.who().userId});
    for (const Row& r : rows) revokeSession(r.text("id"));
    // A device signed out everywhere may be lost: its key to the shop's network goes too.
    for (const Row& s : store_.all("SELECT id FROM shops WHERE owner_user_id = ?1", {*c.who().userId}))
        moveLanKeyOn(s.text("id"));
    return {200, Json{{"revoked", static_cast<qint64>(rows.size())}}};
}

// --- a computer's sign-in approved on a signed-in phone ---

Reply Api::pcStart(Call& c) {
    if (!pcSignIn_) refuse(503, "PC_SIGN_IN_UNAVAILABLE");
    const Fields f(c.body);
    const QString installId = installIdOf(f);
    const QString remember = f.oneOf("remember", {"DEVICE", "SHARED"});
    const QString role = f.has("role") ? f.oneOf("role", {"SHOPKEEPER", "SELLER"}) : QStringLiteral("SHOPKEEPER");
    const auto label = optLabel(f);
    // One open request per computer: a new code ends the one before.
    store_.run("UPDATE pc_requests SET status = 'EXPIRED' WHERE install_id = ?1 AND status = 'PENDING'", {installId});
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    const QString secret = randomToken();
    store_.run(
        "INSERT INTO pc_requests (id, poll_secret_hash, install_id, remember, role, device_label, created_at_ms, expires_at_ms) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        {id, secretHash(secret), installId, remember, role, label ? SqlValue(*label) : SqlValue(nullptr), now(),
         now() + kPcRequestLifetimeMs});
    return {200, Json{{"requestId", utf8(id)},
                      {"pollSecret", utf8(secret)},
                      {"expiresInSeconds", kPcRequestLifetimeMs / 1000},
                      {"role", utf8(role)}}};
}

// Reports the request's state and, once it is approved, turns it into a session exactly once. The
// session belongs to the approver, with the role, label, install id and remember choice that the
// computer sent to pcStart.
Reply Api::pcPoll(Call& c) {
    const QString secret = Fields(c.body).text("pollSecret", 256);
    const auto row = store_.one("SELECT * FROM pc_requests WHERE id = ?1", {c.params.at(0).toLower()});
    // An unknown id and a wrong secret get the same 404, so the answer does not tell whether the
    // request exists.
    if (!row || !sameBytes(secretHash(secret).toLatin1(), row->text("poll_secret_hash").toLatin1())) refuse(404, "NOT_FOUND");
    const QString status = row->text("status");
    const QString id = row->text("id");
    if (status == QLatin1String("CONSUMED")) refuse(404, "NOT_FOUND");
    // A pending request past its time is reported as EXPIRED without changing the row;
    // pcRequestForApprover makes the same comparison, so both sides see it end together.
    if (status == QLatin1String("EXPIRED") || (status == QLatin1String("PENDING") && row->integer("expires_at_ms") <= now()))
        return {200, Json{{"status", "EXPIRED"}}};
    if (status != QLatin1String("APPROVED")) return {200, Json{{"status", utf8(status)}}};

    const QString userId = row->text("approver_user_id");
    const QString role = row->text("role");
    // The seller profile was checked when the phone approved, but it may have gone before the
    // computer asked again.
    if (role == QLatin1String("SELLER") && !hasSellerProfile(userId)) refuse(403, "PC_SIGN_IN_APPROVER_GONE");
    if (store_.scalar("SELECT COUNT(*) FROM sessions WHERE user_id = ?1 AND revoked_at_ms IS NULL AND "
                      "(expires_at_ms IS NULL OR expires_at_ms > ?2)",
                      {userId, now()}) >= kMaxPersonSessions)
        refuse(409, "DEVICE_LIMIT");
    const QString installId = row->text("install_id");
    const auto label = row->optText("device_label");
    std::optional<QString> device;
    if (role == QLatin1String("SHOPKEEPER")) device = ownerDeviceFor(userId, installId, label);
    const QString session = createSession(userId, device, role, installId, label, row->text("remember"));
    // Commits together with the new session. A later poll finds CONSUMED and gets 404, so one
    // approval cannot yield a second pair of tokens.
    store_.run("UPDATE pc_requests SET status = 'CONSUMED' WHERE id = ?1", {id});
    Json out{{"status", "APPROVED"}};
    out.update(grantTokens(session));
    return {200, out};
}

// The checks shared by pcLook and pcDecide. Their order decides the answer: a request that ran out
// gives 410, one already approved, denied or consumed gives 409, and only a pending one is
// compared with the caller's role.
Row Api::pcRequestForApprover(Call& c) {
    static const QRegularExpression uuid(QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z"));
    const QString id = c.params.at(0).toLower();
    if (!uuid.match(id).hasMatch()) refuse(404, "NOT_FOUND");
    auto row = store_.one("SELECT * FROM pc_requests WHERE id = ?1", {id});
    if (!row) refuse(404, "NOT_FOUND");
    const Caller& who = c.who();
    if (!who.userId) refuse(403, "NOT_OWNER");
    const QString status = row->text("status");
    if (status == QLatin1String("EXPIRED") || (status == QLatin1String("PENDING") && row->integer("expires_at_ms") <= now()))
        refuse(410, "EXPIRED");
    if (status != QLatin1String("PENDING")) refuse(409, "DECIDED");
    // The phone must be acting in the very role the computer asked for. A person with both
    // profiles has to switch roles before approving.
    if (row->text("role") != who.activeRole) refuse(403, "PC_SIGN_IN_WRONG_ROLE");
    // A salesperson whose seller side is gone can no longer speak for it.
    if (who.activeRole == QLatin1String("SELLER") && !hasSellerProfile(*who.userId))
        refuse(403, "PC_SIGN_IN_APPROVER_GONE");
    // `row` is not const so that its contents can be moved out of the optional; it must not be
    // read after this.
    return std::move(*row);
}

Reply Api::pcLook(Call& c) {
    const Row row = pcRequestForApprover(c);
    Json out{{"id", utf8(row.text("id"))},
             {"remember", utf8(row.text("remember"))},
             {"createdAt", utf8(isoUtcMillis(row.integer("created_at_ms")))}};
    if (const auto label = row.optText("device_label")) out["deviceLabel"] = utf8(*label);
    out["role"] = utf8(row.text("role"));
    return {200, out};
}

// Runs all the checks again instead of relying on an earlier pcLook, so a second decision gets 409
// and one made too late gets 410. Approval creates no session by itself: the row waits for pcPoll,
// which reads approver_user_id from it.
Reply Api::pcDecide(Call& c) {
    const bool approve = Fields(c.body).boolean("approve");
    const Row row = pcRequestForApprover(c);
    store_.run("UPDATE pc_requests SET status = ?1, approver_user_id = ?2, decided_at_ms = ?3 WHERE id = ?4",
               {approve ? QStringLiteral("APPROVED") : QStringLiteral("DENIED"), *c.who().userId, now(), row.text("id")});
    return {};
}

}  // namespace tavelko::server
