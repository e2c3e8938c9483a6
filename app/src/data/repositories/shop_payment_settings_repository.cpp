#include "data/repositories/shop_payment_settings_repository.h"

#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"
#include "domain/upi_intent.h"

#include <QRegularExpression>

namespace tavelko {

namespace {
const QString kVpa = QStringLiteral("shop_upi_vpa");
const QString kName = QStringLiteral("shop_payee_name");
const QString kUpiPending = QStringLiteral("shop_upi_pending");
const QString kUpiRefused = QStringLiteral("shop_upi_push_refused");
const QString kNamePending = QStringLiteral("shop_name_pending");
const QString kNameRefused = QStringLiteral("shop_name_push_refused");
const QString kOne = QStringLiteral("1");

QString collapse(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return text.trimmed().replace(spaces, QStringLiteral(" "));
}
}  // namespace

QString ShopPaymentSettings::qrPayeeName() const { return shopNameForQr(payeeName); }

ShopPaymentSettings ShopPaymentSettingsRepository::read(db::Db& d) {
    const auto rows = d.rawSelect(QStringLiteral("SELECT \"key\", value FROM local_meta WHERE \"key\" IN (?, ?, ?, ?, ?, ?)"),
                                  {kVpa, kName, kUpiPending, kUpiRefused, kNamePending, kNameRefused});
    ShopPaymentSettings s;
    bool seen[6] = {};
    for (const auto& r : rows) {
        const QString key = r.text(QStringLiteral("key"));
        const QString value = r.text(QStringLiteral("value"));
        auto first = [&](int i) { return !std::exchange(seen[i], true); };
        if (key == kVpa && first(0)) s.upiVpa = value;
        if (key == kName && first(1)) s.payeeName = value;
        if (key == kUpiPending && first(2)) s.upiPending = value == kOne;
        if (key == kUpiRefused && first(3)) s.upiPushRefused = value == kOne;
        if (key == kNamePending && first(4)) s.namePending = value == kOne;
        if (key == kNameRefused && first(5)) s.namePushRefused = value == kOne;
    }
    return s;
}

QCoro::Task<ShopPaymentSettings> ShopPaymentSettingsRepository::read() {
    auto task = db_->read([](db::Db& d) { return read(d); });
    co_return co_await std::move(task);
}

Subscription ShopPaymentSettingsRepository::watch(std::function<void(const ShopPaymentSettings&)> onValue,
                                                  std::function<void(std::exception_ptr)> onError) {
    return db_->watch<ShopPaymentSettings>({QStringLiteral("local_meta")}, [](db::Db& d) { return read(d); },
                                           std::move(onValue), std::move(onError));
}

QCoro::Task<void> ShopPaymentSettingsRepository::save(DeviceIdentity identity, QString shopName, QString upiText,
                                                      bool fromServer) {
    if (!identity.canManagePaymentSettings()) throw SettingsRefused(RefusalCode::ownerUpiSettings);
    QString name;
    const auto parsed = parseShopName(shopName);
    if (parsed.name) {
        name = *parsed.name;
    } else if (!fromServer) {
        throw SettingsRefused(*parsed.problem);
    } else {
        name = collapse(shopName);
    }
    std::optional<QString> upi;
    if (!upiText.trimmed().isEmpty()) {
        upi = normalizeVpa(upiText);
        if (!upi) throw SettingsRefused(RefusalCode::enterUpiId);
    }
    if (upi && name.isEmpty()) throw SettingsRefused(RefusalCode::enterShopName);
    auto task = db_->transaction([name, upi, fromServer](db::Tx& tx) {
        const auto current = read(tx);
        if (upi) {
            writeMeta(tx, kVpa, *upi);
        } else {
            deleteMeta(tx, kVpa);
        }
        if (!name.isEmpty()) writeMeta(tx, kName, name);
        if (fromServer) {
            for (const auto& k : {kUpiPending, kUpiRefused, kNamePending, kNameRefused}) deleteMeta(tx, k);
            return;
        }
        if (upi != current.upiVpa || current.upiPushRefused) {
            writeMeta(tx, kUpiPending, kOne);
            deleteMeta(tx, kUpiRefused);
        }
        if (!name.isEmpty() && (name != current.payeeName || current.namePushRefused)) {
            writeMeta(tx, kNamePending, kOne);
            deleteMeta(tx, kNameRefused);
        }
    });
    co_await std::move(task);
}

QCoro::Task<bool> ShopPaymentSettingsRepository::adoptFromServer(DeviceIdentity identity, QString serverName,
                                                                 std::optional<QString> serverUpi) {
    const bool owner = identity.role == QLatin1String("OWNER");
    if (!owner && identity.role != QLatin1String("CASHIER")) co_return false;
    const QString name = collapse(serverName);
    auto task = db_->transaction([owner, name, serverUpi](db::Tx& tx) {
        const auto current = read(tx);
        bool changed = false;
        const bool keepUpi = (owner && (current.upiPending || current.upiPushRefused)) || current.upiVpa == serverUpi;
        if (!keepUpi) {
            if (serverUpi) {
                writeMeta(tx, kVpa, *serverUpi);
            } else {
                deleteMeta(tx, kVpa);
            }
            changed = true;
        }
        const bool keepName = owner && (current.namePending || current.namePushRefused);
        if (!keepName && !name.isEmpty() && name != current.payeeName) {
            writeMeta(tx, kName, name);
            changed = true;
        }
        return changed;
    });
    co_return co_await std::move(task);
}

QCoro::Task<bool> ShopPaymentSettingsRepository::markPushed(std::optional<QString> sentUpi) {
    auto task = db_->transaction([sentUpi](db::Tx& tx) {
        if (read(tx).upiVpa != sentUpi) return false;
        deleteMeta(tx, kUpiPending);
        deleteMeta(tx, kUpiRefused);
        return true;
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> ShopPaymentSettingsRepository::markRefused(std::optional<QString> sentUpi) {
    auto task = db_->transaction([sentUpi](db::Tx& tx) {
        if (read(tx).upiVpa == sentUpi) writeMeta(tx, kUpiRefused, kOne);
    });
    co_await std::move(task);
}

QCoro::Task<bool> ShopPaymentSettingsRepository::markNamePushed(QString sentName, std::optional<QString> serverName) {
    auto task = db_->transaction([sentName, serverName](db::Tx& tx) {
        if (read(tx).payeeName != sentName) return false;
        if (serverName) {
            const auto parsed = parseShopName(*serverName);
            if (parsed.name && !parsed.name->isEmpty() && *parsed.name != sentName) writeMeta(tx, kName, *parsed.name);
        }
        deleteMeta(tx, kNamePending);
        deleteMeta(tx, kNameRefused);
        return true;
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> ShopPaymentSettingsRepository::markNameRefused(QString sentName) {
    auto task = db_->transaction([sentName](db::Tx& tx) {
        if (read(tx).payeeName == sentName) writeMeta(tx, kNameRefused, kOne);
    });
    co_await std::move(task);
}

}  // namespace tavelko
