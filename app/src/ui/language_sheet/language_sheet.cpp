#include "ui/language_sheet/language_sheet.h"

#include "providers/page_stack.h"

#include <memory>

namespace tavelko {

QCoro::Task<void> showLanguageSheet(Container& c) {
    std::shared_ptr<PageStack> pages = c.readShared(pageStackProvider);
    co_await pages->show(views::languageSheet);
}

}  // namespace tavelko
