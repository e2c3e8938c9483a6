#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class StockAdminService;

// Changes the buy price of one batch with stock left. The field starts with the batch's
// price; its error shows once Save was pressed and then follows the typing. The dialog
// closes with true after a change the server accepted, with false on Cancel or when the
// price is the same; a refusal stays inside with the typed price.
class BatchPriceDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    Q_PROPERTY(QString batchId READ batchId WRITE setBatchId NOTIFY changed)
    Q_PROPERTY(qint64 receivedAt READ receivedAt WRITE setReceivedAt NOTIFY changed)
    Q_PROPERTY(qint64 remainingMilli READ remainingMilli WRITE setRemainingMilli NOTIFY changed)
    Q_PROPERTY(qint64 purchasePricePaise READ purchasePricePaise WRITE setPurchasePricePaise NOTIFY changed)
    // The price the field starts with, two decimals; it changes only with the batch's price,
    // so typing never brings it back.
    Q_PROPERTY(QString initialPrice READ initialPrice NOTIFY initialPriceChanged)
    Q_PROPERTY(QString itemLine READ itemLine NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QString suffix READ suffix NOTIFY changed)
    Q_PROPERTY(QString priceError READ priceError NOTIFY changed)
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)

public:
    explicit BatchPriceDialogModel(QObject* parent = nullptr);
    BatchPriceDialogModel(Container& container, QObject* parent = nullptr);
    ~BatchPriceDialogModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString productId() const { return productId_; }
    void setProductId(const QString& id);
    QString batchId() const { return batchId_; }
    void setBatchId(const QString& id);
    qint64 receivedAt() const { return receivedAt_; }
    void setReceivedAt(qint64 ms);
    qint64 remainingMilli() const { return remainingMilli_; }
    void setRemainingMilli(qint64 milli);
    qint64 purchasePricePaise() const { return purchasePricePaise_; }
    void setPurchasePricePaise(qint64 paise);

    QString initialPrice() const;
    QString itemLine() const;
    QString explanation() const;
    QString suffix() const;
    QString priceError() const;
    QString saveError() const { return saveError_.value_or(QString()); }
    bool saving() const { return saving_; }
    QString saveLabel() const;

    Q_INVOKABLE void editPrice(const QString& text);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void initialPriceChanged();
    // The dialog's answer, also when it is not shown through the page stack.
    void finished(bool changedPrice);

private:
    std::optional<db::ShopProductRow> product() const;
    void finish(bool changedPrice);
    QCoro::Task<void> saveAsync(DeviceIdentity identity, qint64 paise);

    std::shared_ptr<StockAdminService> stock_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> product_;
    Subscription productSub_;

    int pageId_ = -1;
    QString productId_;
    QString batchId_;
    qint64 receivedAt_ = 0;
    qint64 remainingMilli_ = 0;
    qint64 purchasePricePaise_ = 0;
    std::optional<QString> priceText_;  // nothing until typed: the initial price stands
    bool triedToSave_ = false;
    bool saving_ = false;
    bool done_ = false;
    std::optional<QString> saveError_;
};

}  // namespace tavelko
