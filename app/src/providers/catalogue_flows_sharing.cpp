#include "providers/catalogue_flows.h"

#include "providers/page_stack.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::showLowStockSharingSheet() {
    auto pages = pages_;
    auto shown = pages->show(views::lowStockSharingSheet);
    co_await std::move(shown);
}

}  // namespace tavelko
