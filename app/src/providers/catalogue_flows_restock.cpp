#include "providers/catalogue_flows.h"

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::openRestockInbox() { return CatalogueFlows::openRestockInbox(); }
QCoro::Task<void> AppCatalogueFlows::openRestockOffer(QString quoteId) {
    return CatalogueFlows::openRestockOffer(std::move(quoteId));
}

}  // namespace tavelko
