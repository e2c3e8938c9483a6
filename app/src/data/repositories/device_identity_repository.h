#pragma once

#include "data/db/app_database.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace tavelko {

// The device identity and the person's role flags, kept in local_meta.
class DeviceIdentityRepository {
public:
    explicit DeviceIdentityRepository(db::AppDatabase& db) : db_(db) {}

    QCoro::Task<std::optional<DeviceIdentity>> read();
    QCoro::Task<void> save(DeviceIdentity identity);

    QCoro::Task<bool> hasShopProfile();
    // Whether a shop-profile answer was ever stored, whatever it was.
    QCoro::Task<bool> shopProfileKnown();
    QCoro::Task<void> setHasShopProfile(bool flag);

    QCoro::Task<bool> hasSellerProfile();
    QCoro::Task<void> setHasSellerProfile(bool flag);
    QCoro::Task<bool> salespersonMode();
    QCoro::Task<void> setSalespersonMode(bool flag);
    QCoro::Task<bool> seedPending();
    QCoro::Task<void> setSeedPending(bool flag);

private:
    QCoro::Task<std::optional<QString>> value(QString key);
    QCoro::Task<bool> isOne(QString key);
    QCoro::Task<void> setFlag(QString key, bool flag);

    db::AppDatabase& db_;
};

// Small helpers over local_meta that every settings repository shares.
namespace meta {
std::optional<QString> get(db::Db& d, const QString& key);
void put(db::Db& d, const QString& key, const QString& value);
void remove(db::Db& d, const QString& key);
}  // namespace meta

}  // namespace tavelko
