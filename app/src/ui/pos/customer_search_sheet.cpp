#include "ui/pos/customer_search_sheet.h"

#include "providers/page_stack.h"

#include <QPointer>
#include <QVariant>

namespace tavelko {

QCoro::Task<bool> showCustomerSearchSheet(Container& container) {
    QPointer<PageStack> stack = &container.read(pageStackProvider);
    const QVariant result = co_await stack->show(views::customerSearchSheet);
    co_return result.isValid() && result.toBool();
}

}  // namespace tavelko
