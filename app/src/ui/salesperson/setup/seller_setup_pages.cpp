/*
 * Shows a setup page on the page stack, waits for it to close and reduces its result to a bool.
 */
#include "ui/salesperson/setup/seller_setup_pages.h"

#include "providers/page_stack.h"
#include "providers/page_view.h"

namespace tavelko {

QCoro::Task<bool> openSellerCoveragePage(std::shared_ptr<PageStack> pages) {
    if (!pages) co_return false;
    const QVariant result = co_await pages->show(views::sellerCoveragePage);
    // An invalid QVariant converts to false, so closing without a value counts as not saved.
    co_return result.toBool();
}

QCoro::Task<bool> openSellerProfilePage(std::shared_ptr<PageStack> pages) {
    if (!pages) co_return false;
    const QVariant result = co_await pages->show(views::sellerProfilePage);
    co_return result.toBool();
}

}  // namespace tavelko
