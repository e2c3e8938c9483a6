/*
 * Fetches this device's key set, checks it, and keeps it both in memory for credentials() and in
 * the secure store for later runs. refresh() puts a new set in memory before storing it, load()
 * reads the stored one back, and clear() drops both. These three queue for turns, so one at a time
 * works on the store, and clear() raises a generation number so that slower work begun earlier
 * cannot bring dropped keys back. If a deletion fails, a mark in local meta keeps the debt, and
 * load() and refresh() try to settle it before they use the store.
 */
#include "data/lan/lan_key_service.h"

#include "core/overloaded.h"
#include "data/db/app_database.h"
#include "data/repositories/local_meta_store.h"
#include "domain/json_read.h"

#include <QRegularExpression>

#include <coroutine>
#include <deque>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// The pattern itself must be anchored, as match() searches anywhere in the text. The callers use
// \A and \z; unlike $, \z also refuses a trailing line break.
bool matchesWhole(const QString& text, const QRegularExpression& pattern) {
    return pattern.match(text).hasMatch();
}

bool isIdText(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9-]{1,64}\\z"));
    return matchesWhole(text, pattern);
}

// One to eight characters, starting with a capital: "C2" passes, "2C" and "c2" do not.
bool isCounterCode(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Z][A-Z0-9]{0,7}\\z"));
    return matchesWhole(text, pattern);
}

// Exactly 64 hex digits, which is 32 bytes. Capital digits are refused.
bool isDeviceKey(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return matchesWhole(text, pattern);
}

bool isRole(const QString& text) {
    return text == QLatin1String("OWNER") || text == QLatin1String("CASHIER") || text == QLatin1String("HELPER");
}

// Counts characters outside the basic plane once, where QString::size() would count their two
// UTF-16 units.
qsizetype codePoints(const QString& text) { return text.toUcs4().size(); }

// Absent and JSON null both count as "not there".
bool isAbsentOrNull(const Json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() || it->is_null();
}

Json textJson(const QString& text) { return text.toStdString(); }

}  // namespace

// All or nothing: a field that is missing, of the wrong type or out of range rejects the whole
// answer, so callers never hold a partly valid setup.
std::optional<LanSetup> parseLanSetup(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto deviceId = json_read::text(value, "deviceId");
    if (!deviceId || !isIdText(*deviceId)) return std::nullopt;
    const auto role = json_read::text(value, "role");
    if (!role || !isRole(*role)) return std::nullopt;
    const auto keyVersion = json_read::integer(value, "keyVersion");
    if (!keyVersion || *keyVersion < 1 || *keyVersion > 1000000) return std::nullopt;

    std::optional<QString> hubDeviceId;
    // A shop without a hub is valid. hubDeviceId then stays empty and the device is treated as an
    // ordinary one that must get a device key.
    if (!isAbsentOrNull(value, "hub")) {
        const Json& hub = value.at("hub");
        if (!hub.is_object()) return std::nullopt;
        const auto id = json_read::text(hub, "deviceId");
        const auto counter = json_read::text(hub, "counterCode");
        const auto name = json_read::text(hub, "deviceName");
        // Counter code and name are checked although only the id is used further down, so a
        // malformed hub entry still rejects the answer.
        if (!id || !isIdText(*id) || !counter || !isCounterCode(*counter) || !name || codePoints(*name) > 80)
            return std::nullopt;
        hubDeviceId = *id;
    }

    LanSetup setup{*deviceId, *role, *keyVersion, hubDeviceId, std::nullopt, std::nullopt};
    // Decides which of the two secrets must be present: with deviceId "d1", a hub "d1" requires
    // shopSecret, while a hub "d2" or none requires deviceKey.
    if (hubDeviceId && *hubDeviceId == *deviceId) {
        // This device is the hub: it holds the shop secret and never a device key.
        if (!isAbsentOrNull(value, "deviceKey")) return std::nullopt;
        const auto secret = json_read::text(value, "shopSecret");
        if (!secret) return std::nullopt;
        const auto length = codePoints(*secret);
        if (length < 32 || length > 256) return std::nullopt;
        setup.shopSecret = *secret;
    } else {
        // The shop secret belongs on the hub alone, so an answer that gives it to another device
        // is refused whole, not just stripped of it.
        if (!isAbsentOrNull(value, "shopSecret")) return std::nullopt;
        const auto key = json_read::text(value, "deviceKey");
        if (!key || !isDeviceKey(*key)) return std::nullopt;
        setup.deviceKey = *key;
    }
    return setup;
}

// Writes the form that fromJsonText reads. A secret that is not set is left out, and the reader
// insists on exactly one of the two.
QString LanStoredKeys::toJsonText() const {
    Json out = Json::object();
    out["v"] = 1;
    out["shopId"] = textJson(shopId);
    out["deviceId"] = textJson(deviceId);
    out["role"] = textJson(role);
    out["counterCode"] = textJson(counterCode);
    out["keyVersion"] = keyVersion;
    if (deviceKey) out["deviceKey"] = textJson(*deviceKey);
    if (shopSecret) out["shopSecret"] = textJson(*shopSecret);
    return QString::fromStdString(out.dump());
}

std::optional<LanStoredKeys> LanStoredKeys::fromJsonText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // With exceptions switched off, broken text gives a discarded value, which the next line turns
    // into "no keys".
    const Json value = Json::parse(text->toStdString(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    const auto version = json_read::integer(value, "v");
    // Any other format number reads as no stored keys, so raising it in toJsonText alone would
    // make every saved set unreadable.
    if (!version || *version != 1) return std::nullopt;
    const auto shopId = json_read::text(value, "shopId");
    const auto deviceId = json_read::text(value, "deviceId");
    const auto role = json_read::text(value, "role");
    const auto counterCode = json_read::text(value, "counterCode");
    const auto keyVersion = json_read::integer(value, "keyVersion");
    if (!shopId || !deviceId || !role || !counterCode || !keyVersion || *keyVersion < 1) return std::nullopt;

    const bool hasKey = !isAbsentOrNull(value, "deviceKey");
    const bool hasSecret = !isAbsentOrNull(value, "shopSecret");
    // Equal flags mean both secrets or neither, and a valid set has exactly one: the hub its shop
    // secret, other devices their device key.
    if (hasKey == hasSecret) return std::nullopt;
    LanStoredKeys keys{*shopId, *deviceId, *role, *counterCode, *keyVersion, std::nullopt, std::nullopt};
    if (hasKey) {
        keys.deviceKey = json_read::text(value, "deviceKey");
        if (!keys.deviceKey) return std::nullopt;
    } else {
        keys.shopSecret = json_read::text(value, "shopSecret");
        if (!keys.shopSecret) return std::nullopt;
    }
    return keys;
}

// --- secure store -------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> SecureLanSecretStore::read() {
    // Whatever the store throws leaves as LanSecretStoreFailure, the only type LanKeyService
    // catches around its store calls. The same holds for write() and clear() below.
    std::optional<QString> text;
    try {
        text = co_await store_->read(QString::fromLatin1(kLanKeysEntry));
    } catch (...) {
        throw LanSecretStoreFailure();
    }
    co_return text;
}

QCoro::Task<void> SecureLanSecretStore::write(QString text) {
    try {
        co_await store_->write(QString::fromLatin1(kLanKeysEntry), std::move(text));
    } catch (...) {
        throw LanSecretStoreFailure();
    }
}

QCoro::Task<void> SecureLanSecretStore::clear() {
    try {
        co_await store_->remove(QString::fromLatin1(kLanKeysEntry));
    } catch (...) {
        throw LanSecretStoreFailure();
    }
}

// --- clear mark ---------------------------------------------------------------------------

QCoro::Task<bool> LocalMetaLanClearMark::pending() {
    auto task = db_->read([](db::Db& d) { return readMeta(d, kLanKeysClearPendingKey); });
    const auto value = co_await std::move(task);
    // A missing entry is an empty optional and compares unequal to "1", so it means that nothing
    // is owed.
    co_return value == QStringLiteral("1");
}

QCoro::Task<void> LocalMetaLanClearMark::setPending(bool pending) {
    auto task = db_->transaction([pending](db::Tx& tx) {
        if (pending) writeMeta(tx, kLanKeysClearPendingKey, QStringLiteral("1"));
        else deleteMeta(tx, kLanKeysClearPendingKey);
    });
    co_await std::move(task);
}

// --- key service --------------------------------------------------------------------------

// A queue of turns at the secure store: a waiter is resumed when the turn before it ends.
struct LanKeyService::Turns {
    // Set from the first taker until a turn ends with nobody waiting. No lock guards these fields,
    // so all turns must be taken and ended on one thread.
    bool busy = false;
    std::deque<std::coroutine_handle<>> waiting;
};

namespace {

// Ends the turn in its destructor, so every way out of the coroutine, early return or exception,
// lets the next waiter in. It shares ownership of the queue, which therefore outlives the service
// if need be.
template <class TurnsT>
class Turn {
public:
    explicit Turn(std::shared_ptr<TurnsT> turns) : turns_(std::move(turns)) {}
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        if (turns_->waiting.empty()) {
            turns_->busy = false;
            return;
        }
        const auto next = turns_->waiting.front();
        // Removed before resuming, because the next coroutine runs inside this call and may end
        // its own turn here, which would otherwise find its own handle at the front. With A
        // running and B and C waiting, A's end resumes B, B's end resumes C, and C's end clears
        // busy.
        turns_->waiting.pop_front();
        next.resume();  // the turn passes on; busy stays set
    }

private:
    std::shared_ptr<TurnsT> turns_;
};

// Awaiting this takes a free turn without suspending, or queues until the turn is passed on.
// Create a Turn right after it, as nothing else gives the turn back.
template <class TurnsT>
struct TakeTurn {
    std::shared_ptr<TurnsT> turns;
    bool await_ready() {
        if (turns->busy) return false;
        turns->busy = true;
        return true;
    }
    void await_suspend(std::coroutine_handle<> h) { turns->waiting.push_back(h); }
    void await_resume() const noexcept {}
};

}  // namespace

LanKeyService::LanKeyService(Fetch fetch, std::shared_ptr<LanSecretStore> store, IdentityReader identity,
                             std::shared_ptr<LanClearMark> clearMark, std::function<bool()> alive)
    : fetch_(std::move(fetch)),
      store_(std::move(store)),
      identity_(std::move(identity)),
      clearMark_(std::move(clearMark)),
      alive_(std::move(alive)),
      turns_(std::make_shared<Turns>()) {}

LanKeyService::~LanKeyService() = default;

// Nothing on the hub itself, whose set holds the shop secret and no device key.
std::optional<LanCredentials> LanKeyService::credentials() const {
    if (!keys_ || !keys_->deviceKey) return std::nullopt;
    return LanCredentials{keys_->deviceId, keys_->role, keys_->counterCode, keys_->keyVersion, *keys_->deviceKey};
}

// True when no deletion is owed or the owed one has now been done; false when it still is, or when
// gone() turned true on the way. Call it only while holding a turn, since it changes the store.
QCoro::Task<bool> LanKeyService::settleOwedClear() {
    if (!clearMark_ || !co_await clearMark_->pending()) co_return true;
    if (gone()) co_return false;
    try {
        co_await store_->clear();
    } catch (const LanSecretStoreFailure&) {
        co_return false;
    }
    if (gone()) co_return false;
    // The mark goes only after the deletion succeeded. If the app stops between the two, the next
    // run merely deletes again.
    co_await clearMark_->setPending(false);
    co_return true;
}

QCoro::Task<void> LanKeyService::load() {
    // A local copy, so the queue stays reachable even if the service is destroyed while this
    // coroutine is suspended.
    const auto turns = turns_;
    co_await TakeTurn<Turns>{turns};
    Turn<Turns> turn(turns);
    if (gone()) co_return;
    // Read after the wait for the turn, so a clear() that came before is accepted and only one
    // arriving during the store access makes the result stale.
    const quint64 generation = generation_;
    // A set that a refresh of this run could not store is newer than anything stored.
    if (unsaved_ && keys_) co_return;

    // A stale set whose deletion is owed is never read back.
    const bool settled = co_await settleOwedClear();
    if (gone()) co_return;
    if (!settled) {
        if (generation == generation_) keys_.reset();
        co_return;
    }
    std::optional<QString> text;
    try {
        text = co_await store_->read();
    } catch (const LanSecretStoreFailure&) {
        if (gone()) co_return;
        if (generation == generation_ && !unsaved_) keys_.reset();
        co_return;
    }
    if (gone()) co_return;
    auto keys = LanStoredKeys::fromJsonText(text);
    // A refresh fills keys_ before it waits for its turn, so a newer set may have appeared during
    // the read; unsaved_ protects it. Text that does not parse leaves the service without keys.
    if (generation == generation_ && !unsaved_) keys_ = std::move(keys);
}

// Identity, fetch and checks run without a turn, so a slow network does not hold up load() or
// clear(). The generation is taken at the very start, so a clear() at any later point voids the
// result.
QCoro::Task<LanKeysResult> LanKeyService::refresh() {
    const quint64 generation = generation_;
    const auto identity = co_await identity_();
    if (gone()) co_return LanKeysFailed{LanKeyProblem::unavailable};
    if (!identity) co_return LanKeysFailed{LanKeyProblem::notAllowed};

    const ApiResult answer = co_await fetch_();
    if (gone()) co_return LanKeysFailed{LanKeyProblem::unavailable};
    const auto failure = std::visit(
        overloaded{
            [](const ApiOk&) -> std::optional<LanKeyProblem> { return std::nullopt; },
            [](const ApiOffline&) -> std::optional<LanKeyProblem> { return LanKeyProblem::offline; },
            [](const ApiUnauthorized&) -> std::optional<LanKeyProblem> { return LanKeyProblem::sessionEnded; },
            [](const ApiRejected& r) -> std::optional<LanKeyProblem> {
                // The status decides: 403 and 404 mean this device may not have keys, while a 500,
                // for example, counts as a passing problem.
                return r.status == 403 || r.status == 404 ? LanKeyProblem::notAllowed : LanKeyProblem::unavailable;
            },
            [](const ApiFailed&) -> std::optional<LanKeyProblem> { return LanKeyProblem::unavailable; },
            [](const ApiRateLimited&) -> std::optional<LanKeyProblem> { return LanKeyProblem::unavailable; },
        },
        answer);
    if (failure) co_return LanKeysFailed{*failure};

    const auto& body = std::get<ApiOk>(answer).value;
    const auto setup = body ? parseLanSetup(*body) : std::nullopt;
    if (!setup) co_return LanKeysFailed{LanKeyProblem::unavailable};
    // Compared with the identity read before the fetch, so keys meant for another device or role
    // are never taken over.
    if (setup->deviceId != identity->deviceId || setup->role != identity->role)
        co_return LanKeysFailed{LanKeyProblem::wrongDevice};
    // Cleared while the answer was on its way (sign-out, re-pairing): nothing comes back.
    if (generation != generation_) co_return LanKeysFailed{LanKeyProblem::unavailable};

    // Shop id and counter code come from the local identity, as the setup answer does not carry
    // them for this device.
    LanStoredKeys keys{identity->shopId, setup->deviceId,   setup->role,     identity->counterCode,
                       setup->keyVersion, setup->deviceKey, setup->shopSecret};
    // In memory first, so credentials() has the new keys even if storing them fails. Until they
    // are stored, unsaved_ keeps load() from replacing them with an older set.
    keys_ = keys;
    unsaved_ = true;

    const auto turns = turns_;
    co_await TakeTurn<Turns>{turns};
    Turn<Turns> turn(turns);
    // The wait may have been long; a clear() in the meantime must not be followed by a write of
    // the keys it dropped.
    if (generation != generation_ || gone()) co_return LanKeysFailed{LanKeyProblem::unavailable};
    // A failure here does not stop the refresh, because the write below replaces the stale entry
    // anyway.
    const bool owedSettled = co_await settleOwedClear();
    if (generation != generation_ || gone()) co_return LanKeysFailed{LanKeyProblem::unavailable};
    try {
        co_await store_->write(keys.toJsonText());
    } catch (const LanSecretStoreFailure&) {
        co_return LanKeysFailed{LanKeyProblem::storeFailed};
    }
    // Another refresh may have put a newer set in memory during the write. That one is still
    // unsaved, so the flag is cleared only for the set just written.
    if (generation == generation_ && keys_ == keys) unsaved_ = false;
    // The new set replaced the stale one whole, so no deletion is owed any more.
    if (!owedSettled && !gone()) co_await clearMark_->setPending(false);
    co_return LanKeysOk{*setup};
}

// Memory is emptied before the first co_await, so credentials() returns nothing at once, even
// while another turn is still busy with the store.
QCoro::Task<void> LanKeyService::clear() {
    ++generation_;
    keys_.reset();
    unsaved_ = false;
    const auto turns = turns_;
    co_await TakeTurn<Turns>{turns};
    Turn<Turns> turn(turns);
    if (gone()) co_return;
    // Carries the outcome out of the handler, since C++ does not allow co_await inside a catch
    // block.
    bool deleted = true;
    try {
        co_await store_->clear();
    } catch (const LanSecretStoreFailure&) {
        deleted = false;
    }
    // A failed deletion leaves the mark for the next load() or refresh() to settle; a successful
    // one also removes a mark left from earlier.
    if (clearMark_ && !gone()) co_await clearMark_->setPending(!deleted);
}

}  // namespace tavelko
