#include "ui/salesperson/digests/digest_inbox_screen_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/ui_container.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/shop/shop_low_stock_opener.h"

#include <QDateTime>
#include <QPointer>

namespace tavelko {

DigestInboxScreenModel::DigestInboxScreenModel(QObject* parent) : DigestInboxScreenModel(uiContainer(), parent) {}

DigestInboxScreenModel::DigestInboxScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent), notes_(new DigestNoteListModel(this)) {
    auto& inbox = container.read(digestInboxProvider);
    // Watching makes the controller, which loads its first page as it is made.
    controller_ = inbox.shared();
    changes_ = controller_->subscribe([this](const DigestInboxState& s) { show(s); });
    // The session left or entered the salesperson state: the shell holding this tab goes
    // too, so the screen lets the old controller go and makes no new one.
    rebuilt_ = inbox.onRebuilt([this] {
        changes_.reset();
        controller_.reset();
    });
    show(controller_->state());
    // Right after the work that made the screen, when it still stands.
    QMetaObject::invokeMethod(
        this, [this] { run([](DigestInboxController& c) { return c.refreshIfStale(); }); }, Qt::QueuedConnection);
}

DigestInboxScreenModel::~DigestInboxScreenModel() = default;

void DigestInboxScreenModel::show(const DigestInboxState& state) {
    state_ = state;
    rebuild();
}

void DigestInboxScreenModel::rebuild() {
    // The ages are counted from the clock as it reads now.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(container().read(nowMillisProvider)(), Qt::UTC);
    notes_->show(digestNoteRows(state_.notes, now, t()));
    Q_EMIT changed();
}

void DigestInboxScreenModel::textsSet() { rebuild(); }

void DigestInboxScreenModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT changed();
}

void DigestInboxScreenModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT changed();
}

bool DigestInboxScreenModel::wide() const { return useSideRail(width_, height_); }

DigestInboxScreenModel::Body DigestInboxScreenModel::body() const {
    static_assert(Inactive == int(FeedBody::inactive) && Loading == int(FeedBody::loading) &&
                  Problem == int(FeedBody::problem) && Loaded == int(FeedBody::loaded));
    return static_cast<Body>(feedBodyOf(state_));
}

QString DigestInboxScreenModel::problemText() const { return tavelko::problemText(t(), state_.problem); }

bool DigestInboxScreenModel::problemOffline() const { return isOfflineProblem(state_.problem); }

QVariant DigestInboxScreenModel::loadedAtMs() const { return loadedAtVariant(state_.loadedAtMs); }

template <class Fn>
void DigestInboxScreenModel::run(Fn call) {
    if (!controller_) return;
    // The controller stays alive for the call even when the screen goes meanwhile.
    launchDetachedFn([c = controller_, call] { return call(*c); });
}

void DigestInboxScreenModel::refresh() {
    run([](DigestInboxController& c) { return c.refresh(); });
}

void DigestInboxScreenModel::loadMore() {
    run([](DigestInboxController& c) { return c.loadMore(); });
}

void DigestInboxScreenModel::openShop(const QString& shopId, const QString& shopName) {
    // One page per tap burst: a second tap while it opens does nothing.
    if (openingShop_ || shopId.isEmpty()) return;
    openingShop_ = true;
    QPointer<DigestInboxScreenModel> self(this);
    launchDetachedFn(
        [self, pages = container().readShared(pageStackProvider), shopId, shopName]() -> QCoro::Task<void> {
            const ClearOnExit clear(self, [](DigestInboxScreenModel& m) { m.openingShop_ = false; });
            co_await openShopLowStockPage(pages, shopId, shopName);
        });
}

}  // namespace tavelko
