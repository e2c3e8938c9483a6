#include "providers/page_stack.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace tavelko {

struct PageStack::Wait {
    std::shared_ptr<Waiting> waiting;
    int id;
    QVariant* result;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiting->open[id] = Waiter{h, result}; }
    void await_resume() const noexcept {}
};

PageStack::PageStack(QObject* parent) : QObject(parent) {
    connect(this, &QObject::destroyed, [waiting = waiting_] {
        std::vector<Waiter> all = std::exchange(waiting->done, {});
        for (auto& [id, w] : std::exchange(waiting->open, {})) {
            *w.result = QVariant();
            all.push_back(w);
        }
        for (const Waiter& w : all) w.handle.resume();
    });
}

QCoro::Task<QVariant> PageStack::show(PageView view, QVariantMap properties) {
    if (!hasHost()) co_return QVariant();
    const QString file = view.path();
    if (view.oneAtATime) {
        for (int earlier = openPageOf(view); earlier != 0; earlier = openPageOf(view)) close(earlier);
    }
    const int id = nextId_++;
    open_.push_back(Open{id, file, properties});
    Q_EMIT openCountChanged();
    Q_EMIT showRequested(id, file, properties, static_cast<int>(view.kind));
    QVariant result;
    // A host that closed it at once (a view that failed to load) has already answered.
    if (find(id) == open_.end()) co_return result;
    Wait wait{waiting_, id, &result};
    co_await wait;
    co_return result;
}

void PageStack::close(int pageId, const QVariant& result) {
    auto it = find(pageId);
    if (it == open_.end()) return;
    open_.erase(it);
    auto w = waiting_->open.find(pageId);
    if (w != waiting_->open.end()) {
        *w->second.result = result;
        waiting_->done.push_back(w->second);
        waiting_->open.erase(w);
    }
    Q_EMIT closeRequested(pageId);
    Q_EMIT openCountChanged();
    resumeLater();
}

std::vector<int> PageStack::openPages() const {
    std::vector<int> ids;
    for (const Open& o : open_) ids.push_back(o.id);
    return ids;
}

std::vector<PageStack::Open>::const_iterator PageStack::find(int pageId) const {
    return std::find_if(open_.begin(), open_.end(), [pageId](const Open& o) { return o.id == pageId; });
}

int PageStack::openPageOf(const PageView& view) const {
    const QString file = view.path();
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (it->file == file) return it->id;
    }
    return 0;
}

QVariantMap PageStack::propertiesOf(int pageId) const {
    auto it = find(pageId);
    return it == open_.end() ? QVariantMap() : it->properties;
}

void PageStack::detachHost() {
    if (hosts_ > 0) --hosts_;
    if (hosts_ > 0) return;
    for (int id : openPages()) close(id);
}

void PageStack::resumeLater() {
    if (waiting_->done.empty()) return;
    // Never resume a flow inside the view's own signal handler.
    QTimer::singleShot(0, this, [waiting = waiting_] {
        for (const Waiter& w : std::exchange(waiting->done, {})) w.handle.resume();
    });
}

}  // namespace tavelko
