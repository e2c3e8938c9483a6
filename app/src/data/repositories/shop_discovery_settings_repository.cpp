#include "data/repositories/shop_discovery_settings_repository.h"

#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"

namespace tavelko {

namespace {
const QString kOne = QStringLiteral("1");

QString flagText(bool on) { return on ? kOne : QStringLiteral("0"); }

// Every mark deleted rather than written as "0".
void clearMarks(db::Db& d, std::initializer_list<const QString*> keys) {
    for (const QString* k : keys) deleteMeta(d, *k);
}
}  // namespace

ShopDiscoverySettings ShopDiscoverySettingsRepository::from(const std::vector<db::ResultRow>& rows) {
    ShopDiscoverySettings s;
    for (const auto& r : rows) {
        const QString key = r.text(QStringLiteral("key"));
        const QString value = r.text(QStringLiteral("value"));
        if (key == kShopDiscoverableKey) s.discoverable = value != QStringLiteral("0");
        else if (key == kShopLocationKey) s.location = shopLocationFromStored(value);
        else if (key == kShopDiscoveryPendingKey) s.pending = value == kOne;
        else if (key == kShopDiscoveryPushRefusedKey) s.pushRefused = value == kOne;
        else if (key == kShopDiscoveryNoticeSeenKey) s.noticeSeen = value == kOne;
        else if (key == kShopLocationUnknownKey) s.locationUnknown = value == kOne;
    }
    return s;
}

ShopDiscoverySettings ShopDiscoverySettingsRepository::read(db::Db& d) {
    return from(d.rawSelect(QStringLiteral("SELECT \"key\", value FROM local_meta WHERE \"key\" IN (?, ?, ?, ?, ?, ?)"),
                            {kShopDiscoverableKey, kShopLocationKey, kShopDiscoveryPendingKey,
                             kShopDiscoveryPushRefusedKey, kShopDiscoveryNoticeSeenKey, kShopLocationUnknownKey}));
}

void ShopDiscoverySettingsRepository::put(db::Db& d, const QString& key, const QString& value) {
    writeMeta(d, key, value);
}

void ShopDiscoverySettingsRepository::requireOwner(const DeviceIdentity& identity) {
    if (!identity.canManageDiscovery()) throw SettingsRefused(RefusalCode::ownerDiscovery);
}

QCoro::Task<ShopDiscoverySettings> ShopDiscoverySettingsRepository::read() {
    auto task = db_->read([](db::Db& d) { return read(d); });
    co_return co_await std::move(task);
}

Subscription ShopDiscoverySettingsRepository::watch(std::function<void(const ShopDiscoverySettings&)> onValue,
                                                    std::function<void(std::exception_ptr)> onError) {
    return db_->watch<ShopDiscoverySettings>({QStringLiteral("local_meta")}, [](db::Db& d) { return read(d); },
                                             std::move(onValue), std::move(onError));
}

QCoro::Task<void> ShopDiscoverySettingsRepository::save(DeviceIdentity identity, bool discoverable,
                                                        QString locationText, bool removeSavedLocation) {
    requireOwner(identity);
    std::optional<ShopLocation> location;
    if (!locationText.trimmed().isEmpty()) {
        const LocationParse parsed = parseShopLocation(locationText);
        if (!parsed.location()) throw SettingsRefused(*parsed.error());
        location = *parsed.location();
    }
    auto body = [discoverable, location, removeSavedLocation](db::Tx& tx) {
        const ShopDiscoverySettings s = read(tx);
        const bool keepServerLocation = s.locationUnknown && !location && !removeSavedLocation;
        bool locationChanged = false;
        if (!keepServerLocation) {
            // Removing a location this device never knew counts as a change.
            locationChanged = s.location != location || s.locationUnknown;
        }
        // Saving again after a refusal sends the same values once more.
        const bool markPending = s.discoverable != discoverable || locationChanged || s.pushRefused;
        if (!keepServerLocation) deleteMeta(tx, kShopLocationUnknownKey);
        put(tx, kShopDiscoverableKey, flagText(discoverable));
        if (location) {
            put(tx, kShopLocationKey, location->display());
        } else {
            deleteMeta(tx, kShopLocationKey);
        }
        if (markPending) {
            put(tx, kShopDiscoveryPendingKey, kOne);
            deleteMeta(tx, kShopDiscoveryPushRefusedKey);
        }
    };
    co_await db_->transaction(std::move(body));
}

QCoro::Task<void> ShopDiscoverySettingsRepository::acknowledgeNotice(DeviceIdentity identity) {
    requireOwner(identity);
    auto task = db_->read([](db::Db& d) { put(d, kShopDiscoveryNoticeSeenKey, kOne); });
    co_await std::move(task);
}

QCoro::Task<bool> ShopDiscoverySettingsRepository::adoptFromPull(DeviceIdentity identity, bool discoverable,
                                                                 bool hasLocation, std::optional<ShopLocation> location,
                                                                 bool locationSet) {
    requireOwner(identity);
    auto body = [discoverable, hasLocation, location, locationSet](db::Tx& tx) {
        const ShopDiscoverySettings s = read(tx);
        // The owner's own change waits, or was refused: it wins.
        if (s.pending || s.pushRefused) return false;
        bool changed = false;
        if (s.discoverable != discoverable) {
            put(tx, kShopDiscoverableKey, flagText(discoverable));
            changed = true;
        }
        if (locationSet && !s.location) {
            if (hasLocation && location) {
                put(tx, kShopLocationKey, location->display());
                deleteMeta(tx, kShopLocationUnknownKey);
                return true;
            }
            if (!s.locationUnknown) {
                put(tx, kShopLocationUnknownKey, kOne);
                return true;
            }
        }
        // A location that is already stored stays, whatever the server holds.
        if (!locationSet && (s.location || s.locationUnknown)) {
            clearMarks(tx, {&kShopLocationKey, &kShopLocationUnknownKey});
            return true;
        }
        return changed;
    };
    co_return co_await db_->transaction(std::move(body));
}

QCoro::Task<void> ShopDiscoverySettingsRepository::adoptServerValues(DeviceIdentity identity, bool discoverable,
                                                                     std::optional<ShopLocation> location) {
    requireOwner(identity);
    auto body = [discoverable, location](db::Tx& tx) {
        put(tx, kShopDiscoverableKey, flagText(discoverable));
        if (location) {
            put(tx, kShopLocationKey, location->display());
        } else {
            deleteMeta(tx, kShopLocationKey);
        }
        clearMarks(tx, {&kShopDiscoveryPendingKey, &kShopDiscoveryPushRefusedKey, &kShopLocationUnknownKey});
        // The owner chose these values on the create-shop form.
        put(tx, kShopDiscoveryNoticeSeenKey, kOne);
    };
    co_await db_->transaction(std::move(body));
}

QCoro::Task<bool> ShopDiscoverySettingsRepository::markPushed(bool discoverable, std::optional<ShopLocation> location) {
    auto body = [discoverable, location](db::Tx& tx) {
        const ShopDiscoverySettings s = read(tx);
        if (s.discoverable != discoverable || s.location != location) return false;
        clearMarks(tx, {&kShopDiscoveryPendingKey, &kShopDiscoveryPushRefusedKey});
        return true;
    };
    co_return co_await db_->transaction(std::move(body));
}

QCoro::Task<void> ShopDiscoverySettingsRepository::markRefused(bool discoverable, std::optional<ShopLocation> location) {
    auto body = [discoverable, location](db::Tx& tx) {
        const ShopDiscoverySettings s = read(tx);
        if (s.discoverable == discoverable && s.location == location) put(tx, kShopDiscoveryPushRefusedKey, kOne);
    };
    co_await db_->transaction(std::move(body));
}

}  // namespace tavelko
