#include "ui/salesperson/orders/quote_detail_opener.h"

#include "providers/page_stack.h"
#include "providers/page_view.h"

#include <QVariantMap>

#include <memory>

namespace tavelko {

QCoro::Task<void> openQuoteDetailPage(Container& c, QString quoteId) {
    // Taken before the wait: the container may be gone when the page closes.
    const std::shared_ptr<PageStack> pages = c.readShared(pageStackProvider);
    QVariantMap properties{{QStringLiteral("quoteId"), quoteId}};
    co_await pages->show(views::quoteDetailPage, std::move(properties));
}

}  // namespace tavelko
