#include "providers/shown_page.h"

#include "providers/page_stack.h"

namespace tavelko {

ShownPage::ShownPage(PageStack& stack, PageView view, QObject* parent)
    : QObject(parent), stack_(&stack), view_(view), pageId_(stack.openPageOf(view)) {
    connect(&stack, &PageStack::openCountChanged, this, &ShownPage::follow);
    connect(&stack, &QObject::destroyed, this, &ShownPage::follow);
}

QVariantMap ShownPage::payload() const { return stack_ && pageId_ ? stack_->propertiesOf(pageId_) : QVariantMap(); }

void ShownPage::answer(const QVariant& value) {
    if (stack_ && pageId_) stack_->close(pageId_, value);
}

void ShownPage::follow() {
    const int now = stack_ ? stack_->openPageOf(view_) : 0;
    if (now == pageId_) return;
    pageId_ = now;
    Q_EMIT openChanged();
}

}  // namespace tavelko
