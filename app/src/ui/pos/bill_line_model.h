#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
template <class T>
class Live;

// One line of the bill as its tile shows it, and the tile's actions. It follows the line's
// product in the local catalogue, which may be gone; the tile gives it the line's values.
class BillLineModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY changed)
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    Q_PROPERTY(qint64 qtyMilli READ qtyMilli WRITE setQtyMilli NOTIFY changed)
    Q_PROPERTY(qint64 unitPricePaise READ unitPricePaise WRITE setUnitPricePaise NOTIFY changed)
    // The catalogue has answered whether the product is there.
    Q_PROPERTY(bool productKnown READ productKnown NOTIFY changed)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString productName READ productName NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(QString qtyText READ qtyText NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString lineTotalText READ lineTotalText NOTIFY changed)
    Q_PROPERTY(bool minusEnabled READ minusEnabled NOTIFY changed)
    Q_PROPERTY(bool canTypeQuantity READ canTypeQuantity NOTIFY changed)

public:
    explicit BillLineModel(QObject* parent = nullptr);
    explicit BillLineModel(Container& container, QObject* parent = nullptr);
    ~BillLineModel() override;

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    QString productId() const { return productId_; }
    void setProductId(const QString& id);
    qint64 qtyMilli() const { return qtyMilli_; }
    void setQtyMilli(qint64 qty);
    qint64 unitPricePaise() const { return unitPricePaise_; }
    void setUnitPricePaise(qint64 paise);

    bool productKnown() const { return productKnown_; }
    bool hasProduct() const { return product_.has_value(); }
    QString title() const;
    QString productName() const { return product_ ? product_->productName : QString(); }
    QString imageUrl() const { return product_ && product_->imageUrl ? *product_->imageUrl : QString(); }
    QString qtyText() const;
    QString subtitle() const;
    QString lineTotalText() const;
    // Above one unit: one less never removes the line.
    bool minusEnabled() const { return qtyMilli_ > 1000; }
    bool canTypeQuantity() const { return hasProduct(); }

    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();
    // Opens the quantity pad; only with the product in the catalogue.
    Q_INVOKABLE void typeQuantity();
    Q_INVOKABLE void remove();

private:
    QCoro::Task<void> raiseTo(qint64 qtyMilli);
    QCoro::Task<void> typeQuantityAsync();

    QString draftId_;
    QString productId_;
    qint64 qtyMilli_ = 0;
    qint64 unitPricePaise_ = 0;
    bool productKnown_ = false;
    std::optional<db::ShopProductRow> product_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> productLive_;
    Subscription productWatch_;  // after the entry: ends before it
};

}  // namespace tavelko
