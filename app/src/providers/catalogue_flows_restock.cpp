/*
 * Opens the restock inbox or one restock offer as a page and waits for it; without a page stack
 * both finish at once.
 */
#include "providers/catalogue_flows.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::openRestockInbox() {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    co_await pages->show(views::restockInboxPage);
}

QCoro::Task<void> AppCatalogueFlows::openRestockOffer(QString quoteId) {
    // The copy keeps the page stack alive while the page is open.
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    QVariantMap properties{{QStringLiteral("quoteId"), quoteId}};
    co_await pages->show(views::restockOfferPage, std::move(properties));
}

}  // namespace tavelko
