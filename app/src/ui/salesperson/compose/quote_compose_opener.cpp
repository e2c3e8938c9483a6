#include "ui/salesperson/compose/quote_compose_opener.h"

#include "providers/page_stack.h"
#include "providers/page_view.h"

#include <QVariant>

namespace tavelko {

std::optional<ShopLowStock> lowStockOfComposePage(const QVariantMap& payload) {
    const QVariant value = payload.value(quoteComposeKeys::lowStock);
    if (!value.canConvert<ShopLowStock>()) return std::nullopt;
    return value.value<ShopLowStock>();
}

QCoro::Task<std::optional<SentQuote>> openQuoteComposePage(std::shared_ptr<PageStack> pages, ShopLowStock lowStock) {
    if (!pages) co_return std::nullopt;
    QVariantMap properties{{quoteComposeKeys::lowStock, QVariant::fromValue(std::move(lowStock))}};
    const QVariant answer = co_await pages->show(views::quoteComposePage, std::move(properties));
    if (!answer.canConvert<SentQuote>()) co_return std::nullopt;
    co_return answer.value<SentQuote>();
}

}  // namespace tavelko
