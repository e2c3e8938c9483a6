/*
 * Shows the low-stock sharing sheet through the page stack and waits for its end.
 */
#include "providers/catalogue_flows.h"

#include "providers/page_stack.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::showLowStockSharingSheet() {
    auto pages = pages_;
    co_await pages->show(views::lowStockSharingSheet);
}

}  // namespace tavelko
