/*
 * Stores the device identity and several yes/no flags as text rows of one key-value table. The
 * identity is four rows, written in one transaction and read back only as a complete set. The
 * flags share a small get, put and remove layer and come in two forms: the shop-profile flag
 * stores an explicit 1 or 0, while the others exist as a row only when they are on.
 */
#include "data/repositories/device_identity_repository.h"

#include <map>

namespace tavelko {

namespace meta {

std::optional<QString> get(db::Db& d, const QString& key) {
    const auto row = d.selectOne(db::LocalMetaTable(), QStringLiteral("WHERE key = ?"), {key});
    if (!row) return std::nullopt;
    return row->value;
}

void put(db::Db& d, const QString& key, const QString& value) {
    d.insertOrUpdate(db::LocalMetaTable(), db::LocalMetaCompanion::insert(key, value));
}

void remove(db::Db& d, const QString& key) {
    d.deleteWhere(db::LocalMetaTable(), QStringLiteral("key = ?"), {key});
}

}  // namespace meta

namespace {
const QString kShopId = QStringLiteral("identity_shop_id");
const QString kDeviceId = QStringLiteral("identity_device_id");
const QString kCounterCode = QStringLiteral("identity_counter_code");
const QString kRole = QStringLiteral("identity_role");
}  // namespace

QCoro::Task<std::optional<DeviceIdentity>> DeviceIdentityRepository::read() {
    auto task = db_.read([](db::Db& d) -> std::optional<DeviceIdentity> {
        std::map<QString, QString> found;
        for (const auto& row : d.select(db::LocalMetaTable(), QStringLiteral("WHERE key IN (?, ?, ?, ?)"),
                                        {kShopId, kDeviceId, kCounterCode, kRole})) {
            found[row.key] = row.value;
        }
        // The map has one entry per distinct key, so a smaller size means that a row is missing. A
        // partly stored identity is then reported as none at all.
        if (found.size() != 4) return std::nullopt;
        return DeviceIdentity{found[kShopId], found[kDeviceId], found[kCounterCode], found[kRole]};
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> DeviceIdentityRepository::save(DeviceIdentity identity) {
    auto body = [identity](db::Tx& tx) {
        meta::put(tx, kShopId, identity.shopId);
        meta::put(tx, kDeviceId, identity.deviceId);
        meta::put(tx, kCounterCode, identity.counterCode);
        meta::put(tx, kRole, identity.role);
    };
    // One transaction covers the four rows, so a failure part way cannot leave a new shop id
    // beside an old role.
    co_await db_.transaction(std::move(body));
}

QCoro::Task<std::optional<QString>> DeviceIdentityRepository::value(QString key) {
    auto task = db_.read([key](db::Db& d) { return meta::get(d, key); });
    co_return co_await std::move(task);
}

QCoro::Task<bool> DeviceIdentityRepository::isOne(QString key) {
    const auto v = co_await value(std::move(key));
    // An empty optional never equals a text, so a missing row reads as false, and so does a stored
    // 0.
    co_return v == QStringLiteral("1");
}

QCoro::Task<void> DeviceIdentityRepository::setFlag(QString key, bool flag) {
    auto task = db_.read([key, flag](db::Db& d) {
        // Off is kept as the absence of the row, so a flag never set and one switched off look the
        // same afterwards.
        if (flag) {
            meta::put(d, key, QStringLiteral("1"));
        } else {
            meta::remove(d, key);
        }
    });
    co_await std::move(task);
}

QCoro::Task<bool> DeviceIdentityRepository::hasShopProfile() { co_return co_await isOne(QStringLiteral("has_shop_profile")); }

QCoro::Task<bool> DeviceIdentityRepository::shopProfileKnown() {
    // Tests presence only: a stored 0 counts as known here although hasShopProfile gives false for
    // it.
    co_return (co_await value(QStringLiteral("has_shop_profile"))).has_value();
}

QCoro::Task<void> DeviceIdentityRepository::setHasShopProfile(bool flag) {
    auto task = db_.read([flag](db::Db& d) {
        // Writes 0 instead of going through setFlag, which would delete the row and make
        // shopProfileKnown forget that an answer was given.
        meta::put(d, QStringLiteral("has_shop_profile"), flag ? QStringLiteral("1") : QStringLiteral("0"));
    });
    co_await std::move(task);
}

QCoro::Task<bool> DeviceIdentityRepository::hasSellerProfile() {
    co_return co_await isOne(QStringLiteral("has_seller_profile"));
}
QCoro::Task<void> DeviceIdentityRepository::setHasSellerProfile(bool flag) {
    co_await setFlag(QStringLiteral("has_seller_profile"), flag);
}
QCoro::Task<bool> DeviceIdentityRepository::salespersonMode() { co_return co_await isOne(QStringLiteral("salesperson_mode")); }
QCoro::Task<void> DeviceIdentityRepository::setSalespersonMode(bool flag) {
    co_await setFlag(QStringLiteral("salesperson_mode"), flag);
}
QCoro::Task<bool> DeviceIdentityRepository::seedPending() {
    co_return co_await isOne(QStringLiteral("bill_number_seed_pending"));
}
QCoro::Task<void> DeviceIdentityRepository::setSeedPending(bool flag) {
    co_await setFlag(QStringLiteral("bill_number_seed_pending"), flag);
}

}  // namespace tavelko
