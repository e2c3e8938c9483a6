/*
 * Turns a shop's low-stock record into rows of finished, localized text and serves them to QML by
 * role. Formatting happens once, when the rows are built, so a new language or a later time shows
 * only after they are built again.
 */
#include "ui/salesperson/shop/shop_low_stock_list_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_pages_texts.h"

namespace tavelko {

// Every row's age is measured from the same now, passed in by the caller.
std::vector<ShopLowStockRow> shopLowStockRows(const ShopLowStock& record, const QDateTime& now,
                                              const AppLocalizations& texts) {
    const SalespersonPagesTexts& t = texts.salespersonPages();
    std::vector<ShopLowStockRow> rows;
    rows.reserve(record.items.size());
    for (const LowStockItem& item : record.items) {
        // The fourth value marks the item out of stock: 0 and -500 both count, 1 does not.
        rows.push_back(ShopLowStockRow{
            item.shopProductId,
            item.productName,
            t.spgInStock(formatQuantityIn(item.availableMilli, item.unitType)),
            item.availableMilli <= 0,
            t.spgAlertAt(formatQuantityIn(item.thresholdMilli, item.unitType)),
            t.spgLowSince(categoryNameOf(item.categoryCode, texts), formatAge(now, item.lowStockSince, texts)),
        });
    }
    return rows;
}

// QML delegates bind to these names, so renaming one here means renaming it there too.
QHash<int, QByteArray> ShopLowStockListModel::roleNames() const {
    return {{KeyRole, "key"},
            {ProductNameRole, "productName"},
            {StockPartRole, "stockPart"},
            {OutOfStockRole, "outOfStock"},
            {AlertPartRole, "alertPart"},
            {LowLineRole, "lowLine"}};
}

QVariant ShopLowStockListModel::roleData(const ShopLowStockRow& row, int role) const {
    switch (role) {
        // Built from the product id rather than the row's position, so it stays with the product
        // when the order changes.
        case KeyRole: return QStringLiteral("item-") + row.shopProductId;
        case ProductNameRole: return row.productName;
        case StockPartRole: return row.stockPart;
        case OutOfStockRole: return row.outOfStock;
        case AlertPartRole: return row.alertPart;
        case LowLineRole: return row.lowLine;
        // A role outside the list gives an invalid QVariant, which QML sees as undefined.
        default: return {};
    }
}

}  // namespace tavelko
