#include "providers/catalogue_flows.h"

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::showLowStockSharingSheet() { return CatalogueFlows::showLowStockSharingSheet(); }

}  // namespace tavelko
