#include "page_stack_model.h"

#include "providers/page_stack.h"
#include "providers/ui_container.h"

namespace tavelko {

PageStackModel::PageStackModel(QObject* parent) : PageStackModel(uiContainer(), parent) {}

PageStackModel::PageStackModel(Container& container, QObject* parent)
    : QObject(parent), stack_(&container.read(pageStackProvider)) {
    connect(stack_, &PageStack::openCountChanged, this, &PageStackModel::openCountChanged);
    connect(stack_, &PageStack::closeRequested, this, &PageStackModel::closeRequested);
    connect(stack_, &PageStack::showRequested, this,
            [this](int pageId, const QString& file, const QVariantMap& properties, int kind) {
                if (host_) Q_EMIT showRequested(pageId, moduleRoot() + file, properties, kind);
            });
}

PageStackModel::~PageStackModel() { setHost(false); }

void PageStackModel::setHost(bool host) {
    if (host == host_) return;
    host_ = host;
    if (stack_) {
        if (host) stack_->attachHost();
        else stack_->detachHost();
    }
    Q_EMIT hostChanged();
}

int PageStackModel::openCount() const { return stack_ ? stack_->openCount() : 0; }

QString PageStackModel::moduleRoot() const { return qmlModuleUrl(QString()); }

void PageStackModel::close(int pageId, const QVariant& result) {
    if (stack_) stack_->close(pageId, result);
}

}  // namespace tavelko
