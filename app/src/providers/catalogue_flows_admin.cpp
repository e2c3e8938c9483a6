#include "providers/catalogue_flows.h"

namespace tavelko {

QCoro::Task<std::optional<CorrectStockOutcome>> AppCatalogueFlows::showCorrectStockSheet(db::ShopProductRow product) {
    return CatalogueFlows::showCorrectStockSheet(std::move(product));
}

}  // namespace tavelko
