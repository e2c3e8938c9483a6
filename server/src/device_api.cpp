// The shop's devices: listing and removing them, pairing offers and pairing, the shop hub
// and the LAN key set.
#include "api.h"

#include "data/lan/lan_wire.h"
#include "domain/iso_instant.h"
#include "domain/json_read.h"

namespace tavelko::server {

namespace {

// Kept in seconds because the reply gives it so; the stored expiry multiplies it to milliseconds.
constexpr qint64 kPairingLifetimeSeconds = 600;
constexpr qint64 kMaxLanKeyVersion = 1000000;  // the largest the devices read

std::string utf8(const QString& s) { return s.toStdString(); }

// At most `n` characters, never half of one: a name cut inside a pair of UTF-16 units would
// reach the devices with a broken last character.
QString firstCharacters(const QString& s, int n) {
    // Counts code points, where QString counts UTF-16 units. A name of 79 letters and two emoji
    // outside the basic plane has 83 units but 81 characters, and a cut at 80 keeps the letters
    // and one whole emoji.
    const QList<uint> units = s.toUcs4();
    if (units.size() <= n) return s;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(units.constData()), n);
}

}  // namespace

// Removed devices are listed too, told apart by "active" and "removedAt". The rowid settles the
// order of devices paired in the same millisecond, so the list does not shuffle between calls.
Reply Api::listDevices(Call& c) {
    Json list = Json::array();
    for (const Row& d : store_.all(
             "SELECT id, counter_code, role, name, active, last_seen_at_ms, paired_at_ms, removed_at_ms FROM devices "
             "WHERE shop_id = ?1 ORDER BY paired_at_ms, rowid",
             {c.who().shopId})) {
        Json item{{"id", utf8(d.text("id"))},
                  {"counterCode", utf8(d.text("counter_code"))},
                  {"role", utf8(d.text("role"))},
                  {"name", utf8(d.text("name"))},
                  {"active", d.integer("active") == 1}};
        // A null means the device has not been seen yet, which must stay distinct from a time of
        // zero.
        item["lastSeenAt"] = d.isNull("last_seen_at_ms") ? Json(nullptr) : Json(utf8(isoUtcMillis(d.integer("last_seen_at_ms"))));
        item["pairedAt"] = utf8(isoUtcMillis(d.integer("paired_at_ms")));
        item["removedAt"] = d.isNull("removed_at_ms") ? Json(nullptr) : Json(utf8(isoUtcMillis(d.integer("removed_at_ms"))));
        list.push_back(std::move(item));
    }
    return {200, Json{{"devices", list}}};
}

// Makes a one-time offer that pair() later turns into a device. Only a cashier or a helper can be
// offered, so an owner's device does not come about this way.
Reply Api::createPairingToken(Call& c) {
    const Fields f(c.body);
    const QString role = f.oneOf("role", {"CASHIER", "HELPER"});
    QString name;
    if (f.has("deviceName")) {
        if (!c.body["deviceName"].is_string()) refuse(400, "INVALID_REQUEST", QStringLiteral("deviceName: must be a text"));
        // Runs of white space, tabs and line breaks included, become single spaces before the
        // checks, so they are not refused as control characters. A name of blanks alone ends up
        // empty, and pair() then makes one up.
        name = json_read::exactText(c.body["deviceName"].get<std::string>()).simplified();
        if (name.toUcs4().size() > 80) refuse(422, "INVALID_TEXT", QStringLiteral("deviceName"));
        // Refuses the control characters below 32 and from 127 to 159, and both angle brackets.
        for (const char32_t ch : name.toUcs4())
            if (ch < 32 || (ch >= 127 && ch <= 159) || ch == U'<' || ch == U'>') refuse(422, "INVALID_TEXT", QStringLiteral("deviceName"));
    }
    const QString shopId = c.who().shopId;
    // An offer does not reserve a place. Several can be open at once, so pair() counts the devices
    // again.
    if (store_.scalar("SELECT COUNT(*) FROM devices WHERE shop_id = ?1 AND active = 1", {shopId}) >= kMaxShopDevices)
        refuse(409, "DEVICE_LIMIT");
    const QString token = randomToken(32);
    // Only the hash is stored. The token itself exists in the reply alone and cannot be read back
    // later, so a lost code means a new offer.
    store_.run(
        "INSERT INTO pairing_tokens (token_hash, shop_id, role, device_name, created_at_ms, expires_at_ms) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {secretHash(token), shopId, role, name, now(), now() + kPairingLifetimeSeconds * 1000});
    // The lifetime is given as a duration, so the device that shows the code can count down
    // without its clock agreeing with the server's.
    return {200, Json{{"qrPayload", "zelvora-pair:1:" + utf8(token)},
                      {"role", utf8(role)},
                      {"deviceName", utf8(name)},
                      {"expiresInSeconds", kPairingLifetimeSeconds}}};
}

// The caller has no session yet: the token is the proof, and the shop, role and name all come from
// the offer rather than from the request.
Reply Api::pair(Call& c) {
    const QString token = Fields(c.body).text("token", 256);
    // An unknown, a used and an expired token all find no row and get the same answer, so the
    // client cannot tell which it was.
    const auto offer = store_.one(
        "SELECT token_hash, shop_id, role, device_name FROM pairing_tokens "
        "WHERE token_hash = ?1 AND used_at_ms IS NULL AND expires_at_ms > ?2",
        {secretHash(token), now()});
    if (!offer) refuse(401, "PAIRING_CODE_INVALID");
    const QString shopId = offer->text("shop_id");
    if (store_.scalar("SELECT COUNT(*) FROM devices WHERE shop_id = ?1 AND active = 1", {shopId}) >= kMaxShopDevices)
        refuse(409, "DEVICE_LIMIT");
    // Spends the offer so that the same code cannot pair a second device. This comes after the
    // limit check, so a refusal for too many devices leaves the offer open until it expires.
    store_.run("UPDATE pairing_tokens SET used_at_ms = ?1 WHERE token_hash = ?2", {now(), offer->text("token_hash")});
    const QString role = offer->text("role");
    QString name = offer->text("device_name");
    if (name.isEmpty()) {
        // The counter is read before createDevice runs. At 4, a cashier's device is named "Cashier
        // C4" and a helper's "Helper C4".
        const qint64 n = store_.scalar("SELECT next_counter FROM shops WHERE id = ?1", {shopId});
        name = (role == QLatin1String("CASHIER") ? QStringLiteral("Cashier C") : QStringLiteral("Helper C")) + QString::number(n);
    }
    const QString deviceId = createDevice(shopId, role, name, std::nullopt, std::nullopt);
    const QString session = createSession(std::nullopt, deviceId, QString(), std::nullopt, std::nullopt, std::nullopt);
    // createDevice returns only the id, so the counter code is read back from the new row.
    const auto d = store_.one("SELECT counter_code FROM devices WHERE id = ?1", {deviceId});
    Json out = grantTokens(session);
    out["device"] = Json{{"id", utf8(deviceId)},
                         {"shopId", utf8(shopId)},
                         {"counterCode", utf8(d->text("counter_code"))},
                         {"role", utf8(role)},
                         {"name", utf8(name)}};
    return {200, out};
}

Reply Api::removeDevice(Call& c) {
    const QString shopId = c.who().shopId;
    // Asking with the shop id makes a device of another shop look just like one that does not
    // exist; one already removed gets the same 404.
    const auto d = store_.one("SELECT id, role, active FROM devices WHERE id = ?1 AND shop_id = ?2", {c.params.at(0), shopId});
    if (!d || d->integer("active") != 1) refuse(404, "NOT_FOUND");
    if (d->text("role") == QLatin1String("OWNER")) refuse(409, "OWNER_DEVICE");
    const QString id = d->text("id");
    // The row stays, marked inactive, so that listDevices can still show it with its removal time.
    store_.run("UPDATE devices SET active = 0, removed_at_ms = ?1 WHERE id = ?2", {now(), id});
    // Turning the device off does not touch its sessions, so the ones still open are revoked one
    // by one.
    for (const Row& s : store_.all("SELECT id FROM sessions WHERE device_id = ?1 AND revoked_at_ms IS NULL", {id}))
        revokeSession(s.text("id"));
    // Clears the hub only when it was this device; another device's claim stays.
    store_.run("UPDATE shops SET hub_device_id = NULL WHERE id = ?1 AND hub_device_id = ?2", {shopId, id});
    // The removed device still holds a key to the shop's network.
    moveLanKeyOn(shopId);
    return {};
}

// Replaces the shop's secret with a new random one, stored sealed, and raises the version. Device
// keys are derived from both, so the remaining devices need a fresh answer from lanKeys
// afterwards. At version 1000000 the number stays put.
void Api::moveLanKeyOn(const QString& shopId) {
    // At the largest version the secret alone changes, which still ends every key before it.
    store_.run("UPDATE shops SET lan_key_version = MIN(lan_key_version + 1, ?1), lan_secret = ?2 WHERE id = ?3",
               {kMaxLanKeyVersion, box_.seal(randomToken(32).toLatin1()), shopId});
}

// Null both when no hub is set and when the one set is no longer active, because the join asks for
// an active device.
Json Api::hubOf(const QString& shopId) {
    const auto hub = store_.one(
        "SELECT d.id, d.counter_code, d.name FROM shops s JOIN devices d ON d.id = s.hub_device_id AND d.active = 1 WHERE s.id = ?1",
        {shopId});
    if (!hub) return nullptr;
    return Json{{"deviceId", utf8(hub->text("id"))},
                {"counterCode", utf8(hub->text("counter_code"))},
                {"deviceName", utf8(firstCharacters(hub->text("name"), 80))}};
}

Reply Api::lanKeys(Call& c) {
    const Caller& who = c.who();
    const auto shop = store_.one("SELECT lan_key_version, lan_secret FROM shops WHERE id = ?1", {who.shopId});
    // The stored secret is sealed. Failing to open it is the server's trouble and not the
    // caller's, so this throws instead of refusing with a client error.
    const auto secret = box_.open(shop->blob("lan_secret"));
    if (!secret) throw std::runtime_error("the shop's LAN secret cannot be opened");
    const qint64 version = shop->integer("lan_key_version");
    // Decides which key the caller gets: only the current hub receives the shop's secret, from
    // which it can derive the others' keys. Any other device gets a key bound to its own id, its
    // role and the version. With no hub set, every caller is in that second group.
    const Json hub = hubOf(who.shopId);
    Json out{{"deviceId", utf8(*who.deviceId)}, {"role", utf8(who.deviceRole)}, {"keyVersion", version}, {"hub", hub}};
    // Every other device gets the key the hub derives from the secret: the app's rule and label.
    if (!hub.is_null() && hub["deviceId"] == utf8(*who.deviceId)) out["shopSecret"] = secret->toStdString();
    else out["deviceKey"] = utf8(deriveLanDeviceKey(*who.deviceId, version, who.deviceRole, QString::fromLatin1(*secret)));
    return {200, out};
}

// The latest claim wins: a hub already set is replaced without being asked. The key version and
// the secret stay as they are, and the new hub gets the secret on its next call to lanKeys.
Reply Api::claimHub(Call& c) {
    const Caller& who = c.who();
    store_.run("UPDATE shops SET hub_device_id = ?1 WHERE id = ?2", {*who.deviceId, who.shopId});
    return {200, Json{{"hub", hubOf(who.shopId)}}};
}

// Only the current hub can step down. From any other device the update matches no row, and the
// reply simply names the hub that is still set.
Reply Api::clearHub(Call& c) {
    const Caller& who = c.who();
    store_.run("UPDATE shops SET hub_device_id = NULL WHERE id = ?1 AND hub_device_id = ?2", {who.shopId, *who.deviceId});
    return {200, Json{{"hub", hubOf(who.shopId)}}};
}

}  // namespace tavelko::server
