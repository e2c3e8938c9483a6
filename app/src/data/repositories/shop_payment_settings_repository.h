#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace tavelko {

// The shop's UPI ID and payee name with their send state, as local_meta holds them.
struct ShopPaymentSettings {
    std::optional<QString> upiVpa;
    QString payeeName;
    bool upiPending = false;
    bool upiPushRefused = false;
    bool namePending = false;
    bool namePushRefused = false;

    // A refused change does not count as unsent.
    bool isUnsent() const { return (upiPending && !upiPushRefused) || (namePending && !namePushRefused); }
    bool isReadyForUpi() const { return upiVpa.has_value() && !payeeName.trimmed().isEmpty(); }
    QString qrPayeeName() const;
    bool operator==(const ShopPaymentSettings&) const = default;
};

// The only writer of the six payment-setting keys. Raises SettingsRefused before any write.
class ShopPaymentSettingsRepository {
public:
    explicit ShopPaymentSettingsRepository(db::AppDatabase* database) : db_(database) {}

    QCoro::Task<ShopPaymentSettings> read();
    Subscription watch(std::function<void(const ShopPaymentSettings&)> onValue,
                       std::function<void(std::exception_ptr)> onError = {});
    QCoro::Task<void> save(DeviceIdentity identity, QString shopName, QString upiText, bool fromServer = false);
    QCoro::Task<bool> adoptFromServer(DeviceIdentity identity, QString serverName, std::optional<QString> serverUpi);
    // `sentUpi` is what the push sent: nothing when it cleared the shop's UPI ID.
    QCoro::Task<bool> markPushed(std::optional<QString> sentUpi);
    QCoro::Task<void> markRefused(std::optional<QString> sentUpi);
    QCoro::Task<bool> markNamePushed(QString sentName, std::optional<QString> serverName);
    QCoro::Task<void> markNameRefused(QString sentName);

    static ShopPaymentSettings read(db::Db& d);

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
