#pragma once

#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/quote_records.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tavelko {

class PageStack;

// The compose page is shown with the shop's low stock it quotes for (views::quoteComposePage)
// and answers the quote the server took; its model reads the record back by its page id.
namespace quoteComposeKeys {
inline const QString lowStock = QStringLiteral("lowStock");
}  // namespace quoteComposeKeys

std::optional<ShopLowStock> lowStockOfComposePage(const QVariantMap& payload);

// Opens the compose page for one shop's low items; completes with the sent quote, or with
// nothing when the salesperson left without sending.
QCoro::Task<std::optional<SentQuote>> openQuoteComposePage(std::shared_ptr<PageStack> pages, ShopLowStock lowStock);

}  // namespace tavelko

Q_DECLARE_METATYPE(tavelko::ShopLowStock)
Q_DECLARE_METATYPE(tavelko::SentQuote)
