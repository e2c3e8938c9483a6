#include "ui/pos/customer_search_sheet.h"

#include "providers/page_stack.h"

#include <QPointer>
#include <QVariant>

namespace tavelko {

QCoro::Task<bool> showCustomerSearchSheet(Container& container) {
    QPointer<PageStack> stack = &container.read(pageStackProvider);
    auto shown = stack->show(views::customerSearchSheet);
    const QVariant result = co_await std::move(shown);
    co_return result.isValid() && result.toBool();
}

}  // namespace tavelko
