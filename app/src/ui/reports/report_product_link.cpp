/*
 * Looks up the catalogue flows in the container and starts their product page coroutine without
 * awaiting it.
 */
#include "ui/reports/report_product_link.h"

#include "core/async.h"
#include "providers/feature_ports.h"

namespace tavelko {

void openReportProduct(Container& container, const QString& productId) {
    const std::shared_ptr<CatalogueFlows> flows = container.readShared(catalogueFlowsProvider);
    // Both arguments are taken by value, so the coroutine keeps the flows and the id after this
    // function returns.
    launchGuarded([](std::shared_ptr<CatalogueFlows> f,
                     QString id) -> QCoro::Task<void> { co_await f->openProductPage(std::move(id)); }(flows, productId),
                  [] {});
}

}  // namespace tavelko
