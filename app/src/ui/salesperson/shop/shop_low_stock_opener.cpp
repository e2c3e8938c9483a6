/*
 * Hands the shop's id and name to the page stack as page properties and awaits its show; without a
 * stack it ends at once.
 */
#include "ui/salesperson/shop/shop_low_stock_opener.h"

#include "providers/page_stack.h"
#include "providers/page_view.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> openShopLowStockPage(std::shared_ptr<PageStack> pages, QString shopId, QString shopName) {
    if (!pages) co_return;
    QVariantMap properties{{QStringLiteral("shopId"), shopId}, {QStringLiteral("shopName"), shopName}};
    co_await pages->show(views::shopLowStockPage, std::move(properties));
}

}  // namespace tavelko
