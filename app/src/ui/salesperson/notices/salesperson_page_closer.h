#pragma once

#include <QObject>

#include <memory>

namespace tavelko {

class PageStack;

// Closes the open page `pageId` and everything opened over it, newest first, from the
// event loop (`context`'s) rather than inside the call, which may come from the page
// itself. Pages inside the salesperson shell do it once the session is no longer the
// salesperson's; nothing happens when the page is no longer open by then.
void closeSalespersonPageLater(QObject* context, std::weak_ptr<PageStack> pages, int pageId);

}  // namespace tavelko
