/*
 * Closes a page and the pages above it in a queued call, after the current handler has returned.
 * Nothing happens if the context, the stack or the page is gone by then.
 */
#include "ui/salesperson/notices/pages_closer.h"

#include "providers/page_stack.h"

#include <algorithm>
#include <vector>

namespace tavelko {

void closePageAndAboveLater(QObject* context, std::weak_ptr<PageStack> pages, int pageId) {
    QMetaObject::invokeMethod(
        context,
        [pages = std::move(pages), pageId] {
            const std::shared_ptr<PageStack> stack = pages.lock();
            if (!stack) return;
            std::vector<int> open = stack->openPages();
            const auto at = std::find(open.begin(), open.end(), pageId);
            if (at == open.end()) return;
            // Goes from the top down over a copy, as closing changes the stack: with 1, 4, 7, 9
            // open, page 4 closes 9, 7, then 4.
            for (auto it = open.end(); it != at;) stack->close(*--it);
        },
        Qt::QueuedConnection);
}

}  // namespace tavelko
