#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class ProductRepository;
class StockAdminService;
class SyncOutboxRepository;

// Sets an item's stock to what a count on the shelf found, online: the server checks the
// count against its books and either keeps them, books the difference off as a loss, or
// refuses a count above them. The device then takes the server's figure; it never writes
// the counted figure itself. Closes with the outcome (`message`, and `quantityToAddMilli`
// after a count above the books); a refusal or no internet keeps the sheet open with the
// typed count.
class CorrectStockSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    Q_PROPERTY(QString itemLine READ itemLine NOTIFY changed)
    Q_PROPERTY(QString stockLine READ stockLine NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QString countedError READ countedError NOTIFY changed)
    Q_PROPERTY(QString formError READ formError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)

public:
    explicit CorrectStockSheetModel(QObject* parent = nullptr);
    CorrectStockSheetModel(Container& container, QObject* parent = nullptr);
    ~CorrectStockSheetModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString productId() const { return productId_; }
    void setProductId(const QString& id);

    QString itemLine() const;
    QString stockLine() const;
    QString unit() const;
    // The count's rule, once the button was pressed; it follows the typing from then on.
    QString countedError() const;
    QString formError() const { return formError_.value_or(QString()); }
    bool busy() const { return busy_; }
    QString actionLabel() const;

    Q_INVOKABLE void editCounted(const QString& text);
    Q_INVOKABLE void save();

Q_SIGNALS:
    // The outcome map, also when the sheet is not shown through the page stack.
    void finished(const QVariantMap& outcome);

private:
    std::optional<db::ShopProductRow> product() const;
    QCoro::Task<void> saveAsync(DeviceIdentity identity, db::ShopProductRow product, qint64 countedMilli);
    void finish(const QString& message, std::optional<qint64> quantityToAddMilli);

    std::shared_ptr<StockAdminService> stock_;
    std::shared_ptr<SyncOutboxRepository> outbox_;
    std::shared_ptr<ProductRepository> products_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> product_;
    Subscription productSub_;

    int pageId_ = -1;
    QString productId_;
    QString counted_;
    bool showErrors_ = false;
    bool checking_ = false;  // the unsent-events check before the call
    bool busy_ = false;
    bool done_ = false;
    std::optional<QString> formError_;
};

}  // namespace tavelko
