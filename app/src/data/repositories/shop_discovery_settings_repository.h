#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/db/result_row.h"
#include "domain/device_identity.h"
#include "domain/shop_location.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// Whether customers can find the shop in customer search, where the shop is, and the marks
// of their synchronisation, as local_meta holds them. Each read makes a new one.
struct ShopDiscoverySettings {
    bool discoverable = true;
    std::optional<ShopLocation> location;
    // A local change waits to be pushed.
    bool pending = false;
    // The server refused the last push; only ever set beside `pending`.
    bool pushRefused = false;
    bool noticeSeen = false;
    // The server holds a location for the shop that this device does not; set only while
    // no location is stored.
    bool locationUnknown = false;

    // A refused change does not count as unsent.
    bool isUnsent() const { return pending && !pushRefused; }
    bool operator==(const ShopDiscoverySettings&) const = default;
};

// The only writer of the six discovery-setting rows. Owner-only operations raise
// SettingsRefused before anything is read or written; every read-modify-write is one
// transaction, so a push result compares against what is stored at that moment.
class ShopDiscoverySettingsRepository {
public:
    explicit ShopDiscoverySettingsRepository(db::AppDatabase* database) : db_(database) {}

    QCoro::Task<ShopDiscoverySettings> read();
    // The current settings when subscribed, then again after every write to local_meta.
    Subscription watch(std::function<void(const ShopDiscoverySettings&)> onValue,
                       std::function<void(std::exception_ptr)> onError = {});

    // The owner's choice on the customer-search sheet. `locationText` is what was typed
    // (blank: no location); `removeSavedLocation` drops a location the server holds that
    // this device cannot show. A text that does not parse is refused with the parser's code.
    QCoro::Task<void> save(DeviceIdentity identity, bool discoverable, QString locationText, bool removeSavedLocation);
    QCoro::Task<void> acknowledgeNotice(DeviceIdentity identity);
    // Values of a product pull. Never overwrites a pending or refused local change, and a
    // stored location stays whatever the server holds. True when a row changed.
    QCoro::Task<bool> adoptFromPull(DeviceIdentity identity, bool discoverable, bool hasLocation,
                                    std::optional<ShopLocation> location, bool locationSet);
    // The values the server answered when the shop was created: nothing waits, the notice
    // counts as seen.
    QCoro::Task<void> adoptServerValues(DeviceIdentity identity, bool discoverable, std::optional<ShopLocation> location);
    // Push results, given exactly the values that were pushed; they change nothing when the
    // stored values differ by now, so a newer change stays unsent.
    QCoro::Task<bool> markPushed(bool discoverable, std::optional<ShopLocation> location);
    QCoro::Task<void> markRefused(bool discoverable, std::optional<ShopLocation> location);

    // The same inside a caller's statement body (on the worker).
    static ShopDiscoverySettings read(db::Db& d);
    // The record of the selected rows (at most one per key).
    static ShopDiscoverySettings from(const std::vector<db::ResultRow>& rows);
    // Inserts the row, or replaces the value of an existing key.
    static void put(db::Db& d, const QString& key, const QString& value);
    static void requireOwner(const DeviceIdentity& identity);

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
