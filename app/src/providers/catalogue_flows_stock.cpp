/*
 * Shows the stock-in and reduce-stock sheets and the low stock page. Both sheets receive the
 * product row as a variant and their result goes back through the matching conversion, so callers
 * get a row or nothing; the low stock page answers nothing.
 */
#include "providers/catalogue_flows.h"

#include "providers/product_row_variant.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<std::optional<db::ShopProductRow>> AppCatalogueFlows::showStockInSheet(db::ShopProductRow product,
                                                                                   StockInPrefill prefill) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("product"), productRowToVariant(product)}};
    // Only a prefill value that is set becomes a property. A plain stock-in passes neither, while
    // the stock correction flow passes both the quantity to add and its message.
    if (prefill.quantityMilli) properties[QStringLiteral("initialQuantityMilli")] = *prefill.quantityMilli;
    if (prefill.notice) properties[QStringLiteral("notice")] = *prefill.notice;
    const QVariant result = co_await pages->show(views::stockInSheet, std::move(properties));
    // The sheet closes with the row read back after the save; a dismissal gives nothing.
    co_return productRowFromVariant(result);
}

QCoro::Task<std::optional<db::ShopProductRow>> AppCatalogueFlows::showReduceStockSheet(db::ShopProductRow product) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("product"), productRowToVariant(product)}};
    const QVariant result = co_await pages->show(views::reduceStockSheet, std::move(properties));
    co_return productRowFromVariant(result);
}

QCoro::Task<void> AppCatalogueFlows::openLowStockList() {
    const std::shared_ptr<PageStack> pages = pages_;
    co_await pages->show(views::lowStockPage);
}

}  // namespace tavelko
