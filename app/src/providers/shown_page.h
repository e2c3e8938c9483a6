#pragma once

#include "providers/page_view.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>

namespace tavelko {

class PageStack;

// The open page of one view on the page stack, as that view's model follows it: whether it
// is up, what it was shown with, and closing it with an answer. A view shown one at a time
// has at most one open page; for another view this follows the newest.
class ShownPage : public QObject {
    Q_OBJECT
public:
    ShownPage(PageStack& stack, PageView view, QObject* parent = nullptr);

    bool isOpen() const { return pageId_ != 0; }
    int pageId() const { return pageId_; }
    // The properties the page was shown with; empty when none is open.
    QVariantMap payload() const;
    // Closes the open page with `value` for the flow awaiting it; nothing when none is open.
    void answer(const QVariant& value);
    // Closes it without an answer.
    void dismiss() { answer(QVariant()); }

Q_SIGNALS:
    // Another page (or none) is now the open one.
    void openChanged();

private:
    void follow();

    QPointer<PageStack> stack_;
    PageView view_;
    int pageId_ = 0;
};

}  // namespace tavelko
