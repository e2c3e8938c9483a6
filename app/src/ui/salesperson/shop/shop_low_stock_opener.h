#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace tavelko {

class PageStack;

// Opens a shop's low-stock page, from a shop card, a map pin's card or a digest note;
// completes when the page closes.
QCoro::Task<void> openShopLowStockPage(std::shared_ptr<PageStack> pages, QString shopId, QString shopName);

}  // namespace tavelko
