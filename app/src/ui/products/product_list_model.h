#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "ui/common/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <memory>

namespace tavelko {

class Container;
class ProductRepository;

// The active products of a shop by item number, as the database holds them: every commit
// that touches the products updates the rows in place.
class ProductListModel : public KeyedListModel<db::ShopProductRow> {
    Q_OBJECT
    QML_ELEMENT
    // Empty lists nothing; another shop starts from an empty list.
    Q_PROPERTY(QString shopId READ shopId WRITE setShopId NOTIFY shopIdChanged)

public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        ItemCodeRole,
        NameRole,
        PricePaiseRole,
        StockMilliRole,
        UnitTypeRole,
        LowStockRole,
    };
    Q_ENUM(Role)

    explicit ProductListModel(QObject* parent = nullptr);
    ProductListModel(Container& container, QObject* parent = nullptr);
    ~ProductListModel() override;

    QString shopId() const { return shopId_; }
    void setShopId(const QString& shopId);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void shopIdChanged();

protected:
    QString keyOf(const db::ShopProductRow& row) const override { return row.id; }
    QVariant roleData(const db::ShopProductRow& row, int role) const override;

private:
    Container& container_;
    std::shared_ptr<ProductRepository> products_;
    Subscription watch_;
    QString shopId_;
};

}  // namespace tavelko
