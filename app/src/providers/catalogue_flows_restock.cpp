#include "providers/catalogue_flows.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppCatalogueFlows::openRestockInbox() {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    co_await pages->show(QStringLiteral("src/ui/restock/RestockInboxPage.qml"), QVariantMap(), PageKind::page);
}

QCoro::Task<void> AppCatalogueFlows::openRestockOffer(QString quoteId) {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    QVariantMap properties{{QStringLiteral("quoteId"), quoteId}};
    co_await pages->show(QStringLiteral("src/ui/restock/RestockOfferPage.qml"), std::move(properties), PageKind::page);
}

}  // namespace tavelko
