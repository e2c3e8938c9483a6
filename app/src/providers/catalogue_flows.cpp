/*
 * Builds the app's catalogue flows on first read, over the container's shared page stack.
 */
#include "providers/catalogue_flows.h"

namespace tavelko {

const Provider<CatalogueFlows> catalogueFlowsProvider{
    "catalogueFlowsProvider",
    [](Container& c) { return std::make_shared<AppCatalogueFlows>(c, c.readShared(pageStackProvider)); }};

}  // namespace tavelko
