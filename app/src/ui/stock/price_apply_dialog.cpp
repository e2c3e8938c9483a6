/*
 * Shows the price-apply dialog on the page stack and narrows its untyped answer to one of two
 * known modes.
 */
#include "ui/stock/price_apply_dialog.h"

#include "providers/page_stack.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<std::optional<QString>> askPriceApplyMode(Container& container) {
    const std::shared_ptr<PageStack> pages = container.readShared(pageStackProvider);
    const QVariant answer = co_await pages->show(views::priceApplyDialog);
    const QString mode = answer.toString();
    // Any other answer, including one that is not text, counts as nothing chosen.
    if (mode == QLatin1String("IMMEDIATE") || mode == QLatin1String("AFTER_EXISTING_BATCH")) co_return mode;
    co_return std::nullopt;
}

}  // namespace tavelko
