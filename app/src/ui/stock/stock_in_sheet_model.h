#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/refusal_code.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// The stock-in sheet of one item: the quantity that came in, its buy price and the selling
// price from now on. Field errors show from the first press of Save and follow the typing;
// a changed selling price with stock on hand first asks when it applies. Saves offline
// through the inventory and closes with the row read back.
class StockInSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The page stack's id of the shown sheet; -1 when it is not shown through it.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    // The item as the opener holds it (productRowToVariant).
    Q_PROPERTY(QVariantMap product READ product WRITE setProduct NOTIFY changed)
    // Milli-units to start the quantity with; ignored below 1.
    Q_PROPERTY(QVariant initialQuantityMilli READ initialQuantityMilli WRITE setInitialQuantityMilli NOTIFY changed)
    Q_PROPERTY(QString notice READ notice WRITE setNotice NOTIFY changed)

    Q_PROPERTY(QString itemLine READ itemLine NOTIFY changed)
    Q_PROPERTY(QString stockLine READ stockLine NOTIFY changed)
    Q_PROPERTY(QString unitSuffix READ unitSuffix NOTIFY changed)
    Q_PROPERTY(QString priceSuffix READ priceSuffix NOTIFY changed)
    Q_PROPERTY(QString qty READ qty NOTIFY changed)
    Q_PROPERTY(QString purchase READ purchase NOTIFY changed)
    Q_PROPERTY(QString selling READ selling NOTIFY changed)
    Q_PROPERTY(QString qtyError READ qtyError NOTIFY changed)
    Q_PROPERTY(QString purchaseError READ purchaseError NOTIFY changed)
    Q_PROPERTY(QString sellingError READ sellingError NOTIFY changed)
    Q_PROPERTY(bool belowCost READ belowCost NOTIFY changed)
    Q_PROPERTY(QString formError READ formError NOTIFY changed)
    Q_PROPERTY(bool showErrors READ showErrors NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY changed)

public:
    explicit StockInSheetModel(QObject* parent = nullptr);
    StockInSheetModel(Container& container, QObject* parent = nullptr);
    ~StockInSheetModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QVariantMap product() const { return productMap_; }
    void setProduct(const QVariantMap& product);
    QVariant initialQuantityMilli() const { return initialQty_; }
    void setInitialQuantityMilli(const QVariant& milli);
    QString notice() const { return notice_; }
    void setNotice(const QString& notice);

    // "#" item number, a space and the name.
    QString itemLine() const;
    QString stockLine() const;
    QString unitSuffix() const;
    // "₹ / " and the unit.
    QString priceSuffix() const;
    QString qty() const { return qty_; }
    QString purchase() const { return purchase_; }
    QString selling() const { return selling_; }
    QString qtyError() const;
    QString purchaseError() const;
    QString sellingError() const;
    // Both prices read and the selling one is under the buy price: a warning only.
    bool belowCost() const;
    QString formError() const;
    bool showErrors() const { return showErrors_; }
    bool busy() const { return busy_; }
    // The price question is up.
    bool asking() const { return asking_; }

    Q_INVOKABLE void editQty(const QString& text);
    Q_INVOKABLE void editPurchase(const QString& text);
    Q_INVOKABLE void editSelling(const QString& text);
    Q_INVOKABLE void save();

private:
    QString fieldError(std::optional<RefusalCode> code) const;
    bool sheetOpen() const;
    QCoro::Task<void> saveAsync();
    void saveFailed();

    int pageId_ = -1;
    QVariantMap productMap_;
    db::ShopProductRow product_;
    QVariant initialQty_;
    QString notice_;
    QString qty_;
    QString purchase_;
    QString selling_;
    bool qtyTouched_ = false;
    bool sellingTouched_ = false;
    bool showErrors_ = false;
    bool busy_ = false;
    bool asking_ = false;
    bool failed_ = false;
    std::optional<RefusalInfo> refusal_;
};

}  // namespace tavelko
