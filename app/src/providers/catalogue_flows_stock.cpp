#include "providers/catalogue_flows.h"

namespace tavelko {

QCoro::Task<std::optional<db::ShopProductRow>> AppCatalogueFlows::showStockInSheet(db::ShopProductRow product,
                                                                                   StockInPrefill prefill) {
    return CatalogueFlows::showStockInSheet(std::move(product), std::move(prefill));
}
QCoro::Task<std::optional<db::ShopProductRow>> AppCatalogueFlows::showReduceStockSheet(db::ShopProductRow product) {
    return CatalogueFlows::showReduceStockSheet(std::move(product));
}
QCoro::Task<void> AppCatalogueFlows::openLowStockList() { return CatalogueFlows::openLowStockList(); }

}  // namespace tavelko
