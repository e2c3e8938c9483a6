#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The stock alerts tab: what runs low or out (from this device's own stock, on every role)
// and, on the owner's device with the server's outlook, the money in stock that does not
// sell and the days left of each low item.
class StockAlertsTabModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool owner READ owner NOTIFY changed)
    Q_PROPERTY(QString lowValue READ lowValue NOTIFY changed)
    Q_PROPERTY(bool lowValueRed READ lowValueRed NOTIFY changed)
    Q_PROPERTY(QString lowNote READ lowNote NOTIFY changed)
    Q_PROPERTY(bool lowNoteRed READ lowNoteRed NOTIFY changed)
    Q_PROPERTY(bool slowShown READ slowShown NOTIFY changed)
    Q_PROPERTY(QString slowValue READ slowValue NOTIFY changed)
    Q_PROPERTY(QString slowNote READ slowNote NOTIFY changed)
    // Product id -> {stock, daysLeft} of the outlook's running-out items, empty when nothing
    // runs out; null without a readable outlook on the owner's device.
    Q_PROPERTY(QVariant runningOut READ runningOut NOTIFY changed)

public:
    explicit StockAlertsTabModel(QObject* parent = nullptr);
    StockAlertsTabModel(Container& container, QObject* parent = nullptr);
    ~StockAlertsTabModel() override;

    bool owner() const;
    qint64 lowCount() const;
    // Low items whose stock is under one milli-unit: zero or negative.
    qint64 outCount() const;
    QString lowValue() const;
    bool lowValueRed() const { return lowCount() > 0; }
    QString lowNote() const;
    bool lowNoteRed() const { return outCount() > 0; }
    bool slowShown() const;
    QString slowValue() const;
    QString slowNote() const;
    QVariant runningOut() const;

    // The slow tile's tap: the products tab.
    Q_INVOKABLE void openProducts();

private:
    void follow();
    const OutlookBoard* outlook() const;

    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::vector<db::ShopProductRow>>> lowStock_;
    std::shared_ptr<Live<std::optional<BoardSnapshot<OutlookBoard>>>> outlook_;
    Subscription identitySub_;
    Subscription lowSub_;
    Subscription outlookSub_;
};

}  // namespace tavelko
