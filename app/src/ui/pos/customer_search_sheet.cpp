#include "ui/pos/customer_search_sheet.h"

#include "providers/page_stack.h"

#include <QPointer>
#include <QVariant>

namespace tavelko {

QCoro::Task<bool> showCustomerSearchSheet(Container& container) {
    QPointer<PageStack> stack = &container.read(pageStackProvider);
    auto shown = stack->show(QStringLiteral("src/ui/pos/CustomerSearchSheet.qml"), {}, PageKind::sheet);
    const QVariant result = co_await std::move(shown);
    co_return result.isValid() && result.toBool();
}

}  // namespace tavelko
