#pragma once

#include <QObject>

#include <memory>

namespace tavelko {

class PageStack;

// Closes the page `pageId` and every page opened over it, newest first, once the current
// event is done: a page that follows the session may otherwise be taken down from inside
// the call that changed it. Nothing when that page is no longer open by then.
void closePageAndAboveLater(QObject* context, std::weak_ptr<PageStack> pages, int pageId);

}  // namespace tavelko
