/*
 * Keeps a list of one shop's active products in step with the database. Setting the shop id ends
 * the former watch, empties the rows and starts a new watch, whose results replace the rows
 * through setRows; views then read single fields by role.
 */
#include "ui/products/product_list_model.h"

#include "providers/repository_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

ProductListModel::ProductListModel(QObject* parent) : ProductListModel(uiContainer(), parent) {}

ProductListModel::ProductListModel(Container& container, QObject* parent)
    : KeyedListModel(parent), container_(container) {}

ProductListModel::~ProductListModel() = default;

void ProductListModel::setShopId(const QString& shopId) {
    if (shopId == shopId_) return;
    shopId_ = shopId;
    // The old watch ends before the rows are cleared, so the former shop's results cannot refill
    // the list.
    watch_.reset();
    setRows({});
    if (!shopId_.isEmpty()) {
        // The database opens with the first list that needs it.
        if (!products_) products_ = container_.readShared(productRepositoryProvider);
        QPointer<ProductListModel> self(this);
        // A query that fails leaves the rows as they were; the next commit runs it again.
        watch_ = products_->watchActive(shopId_, [self](const std::vector<db::ShopProductRow>& rows) {
            if (self) self->setRows(rows);
        });
    }
    Q_EMIT shopIdChanged();
}

QHash<int, QByteArray> ProductListModel::roleNames() const {
    // Delegates bind to these names, so a renamed entry breaks them without a compile error.
    return {
        {ProductIdRole, "productId"},   {ItemCodeRole, "itemCode"},     {NameRole, "name"},
        {PricePaiseRole, "pricePaise"}, {StockMilliRole, "stockMilli"}, {UnitTypeRole, "unitType"},
        {LowStockRole, "lowStock"},
    };
}

QVariant ProductListModel::roleData(const db::ShopProductRow& row, int role) const {
    switch (role) {
        case ProductIdRole: return row.id;
        case ItemCodeRole: return row.shopItemCode;
        case Qt::DisplayRole:
        case NameRole: return row.productName;
        // Prices leave as whole paise and stock as whole milli-units; turning them into text is
        // left to the reader of the role.
        case PricePaiseRole: return row.currentSellingPricePaise;
        case StockMilliRole: return row.totalAvailableMilli;
        case UnitTypeRole: return row.unitType;
        case LowStockRole: return row.isLowStock;
        default: return {};
    }
}

}  // namespace tavelko
