#pragma once

#include "providers/container.h"
#include "providers/page_view.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <coroutine>
#include <map>
#include <memory>
#include <vector>

namespace tavelko {

// Pages, dialogs and sheets that C++ flows open and await. A page host on screen (the QML
// PageHost) draws them; `show` answers the value the view closed with, or an invalid
// QVariant for Back, a tap outside a sheet, or when no host is there to show it. Views
// close themselves with `close(pageId, result)`; several may be open at once, the newest
// on top.
class PageStack : public QObject {
    Q_OBJECT
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)
public:
    explicit PageStack(QObject* parent = nullptr);

    // `view` is one of `views::…`; a view shown one at a time ends its open one first.
    QCoro::Task<QVariant> show(PageView view, QVariantMap properties = {});
    // Ends a shown view with `result`; nothing for a view that is not open.
    Q_INVOKABLE void close(int pageId, const QVariant& result = QVariant());

    int openCount() const { return static_cast<int>(open_.size()); }
    // Open views, oldest first.
    std::vector<int> openPages() const;
    // The newest open page of `view`, or 0 when none is open; and what it was shown with.
    int openPageOf(const PageView& view) const;
    QVariantMap propertiesOf(int pageId) const;

    // The host views. The last one leaving closes every open view without a result.
    void attachHost() { ++hosts_; }
    void detachHost();
    bool hasHost() const { return hosts_ > 0; }

Q_SIGNALS:
    // For the host: put the view up, or take it down.
    void showRequested(int pageId, const QString& qmlFile, const QVariantMap& properties, int kind);
    void closeRequested(int pageId);
    void openCountChanged();

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        QVariant* result;
    };
    // Outlives the stack, so a flow still waiting when it dies is resumed after it.
    struct Waiting {
        std::map<int, Waiter> open;
        std::vector<Waiter> done;
    };
    struct Wait;
    void resumeLater();

    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    struct Open {
        int id;
        QString file;
        QVariantMap properties;
    };
    std::vector<Open>::const_iterator find(int pageId) const;

    std::vector<Open> open_;
    int nextId_ = 1;
    int hosts_ = 0;
};

inline const Provider<PageStack> pageStackProvider{
    "pageStackProvider", [](Container&) { return std::make_shared<PageStack>(); }};

}  // namespace tavelko
