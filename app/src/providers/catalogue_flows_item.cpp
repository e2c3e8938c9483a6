#include "providers/catalogue_flows.h"

namespace tavelko {

QCoro::Task<std::optional<AddItemOutcome>> AppCatalogueFlows::showAddItemSheet(std::optional<QString> barcode) {
    return CatalogueFlows::showAddItemSheet(std::move(barcode));
}
QCoro::Task<void> AppCatalogueFlows::openProductPage(QString productId) {
    return CatalogueFlows::openProductPage(std::move(productId));
}

}  // namespace tavelko
