#include "ui/language_sheet/language_sheet.h"

#include "providers/page_stack.h"

#include <memory>

namespace tavelko {

QCoro::Task<void> showLanguageSheet(Container& c) {
    std::shared_ptr<PageStack> pages = c.readShared(pageStackProvider);
    auto shown = pages->show(QStringLiteral("src/ui/language_sheet/LanguageSheetView.qml"), {}, PageKind::sheet);
    co_await std::move(shown);
}

}  // namespace tavelko
