#include "ui/salesperson/orders/restock_orders_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "providers/core_providers.h"
#include "providers/quote_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/orders/quote_detail_opener.h"

#include <QDateTime>
#include <QPointer>

namespace tavelko {
namespace {

// Keeps the model's opening flag set while the page stays open, however it ends.
QCoro::Task<void> whileOpen(QPointer<RestockOrdersModel> self, bool* flag, QCoro::Task<void> open) {
    const ClearOnExit clear(self, [flag](RestockOrdersModel&) { *flag = false; });
    co_await std::move(open);
}

}  // namespace

RestockOrdersModel::RestockOrdersModel(QObject* parent) : RestockOrdersModel(uiContainer(), parent) {}

RestockOrdersModel::RestockOrdersModel(Container& container, QObject* parent)
    : ViewModel(container, parent), quotes_(new SentQuoteListModel(this)) {
    watch();
    // Once, right after the work that made the tab: a queued call dies with the model.
    QMetaObject::invokeMethod(
        this, [this] { refreshIfStale(); }, Qt::QueuedConnection);
}

RestockOrdersModel::~RestockOrdersModel() = default;

void RestockOrdersModel::watch() {
    auto& entry = container().read(sentQuotesProvider);
    // Watching makes the controller, which loads its first page as it is made.
    controller_ = entry.shared();
    changes_ = controller_->subscribe([this](const SentQuotesState& s) { show(s); });
    // The session left or entered the salesperson state: the shell that holds this screen
    // goes too, so the screen lets its controller go and makes no new one.
    rebuilt_ = entry.onRebuilt([this] { letGo(); });
    show(controller_->state());
}

void RestockOrdersModel::letGo() {
    changes_.reset();
    controller_.reset();
}

void RestockOrdersModel::show(const SentQuotesState& state) {
    state_ = state;
    rebuild();
}

void RestockOrdersModel::rebuild() {
    const AppLocalizations& texts = t();
    // Ages and expiries are read against the clock as it reads now.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(container().read(nowMillisProvider)(), Qt::UTC);
    std::vector<SentQuoteRow> rows;
    rows.reserve(state_.quotes.size());
    for (const SentQuote& quote : state_.quotes) rows.push_back(sentQuoteRowOf(quote, now, texts));
    quotes_->show(std::move(rows));
    Q_EMIT changed();
}

void RestockOrdersModel::textsSet() { rebuild(); }

void RestockOrdersModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT changed();
}

void RestockOrdersModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT changed();
}

bool RestockOrdersModel::wide() const { return useSideRail(width_, height_); }

RestockOrdersModel::Body RestockOrdersModel::body() const {
    static_assert(Inactive == int(FeedBody::inactive) && Loading == int(FeedBody::loading) &&
                  Problem == int(FeedBody::problem) && Loaded == int(FeedBody::loaded));
    return static_cast<Body>(feedBodyOf(state_));
}

QString RestockOrdersModel::title() const { return t().shell().spTabRestock(); }

QString RestockOrdersModel::problemText() const { return tavelko::problemText(t(), state_.problem); }

bool RestockOrdersModel::problemOffline() const { return isOfflineProblem(state_.problem); }

QVariant RestockOrdersModel::loadedAtMs() const { return loadedAtVariant(state_.loadedAtMs); }

template <class Fn>
void RestockOrdersModel::run(Fn call) {
    if (!controller_) return;
    // The controller stays alive for the call even when the session ends meanwhile.
    launchDetachedFn([c = controller_, call] { return call(*c); });
}

void RestockOrdersModel::refresh() {
    run([](SentQuotesController& c) { return c.refresh(); });
}

void RestockOrdersModel::loadMore() {
    run([](SentQuotesController& c) { return c.loadMore(); });
}

void RestockOrdersModel::refreshIfStale() {
    run([](SentQuotesController& c) { return c.refreshIfStale(); });
}

void RestockOrdersModel::open(const QString& quoteId) {
    // One page per tap burst: a second tap while it opens does nothing.
    if (opening_ || quoteId.isEmpty()) return;
    opening_ = true;
    launchDetached(whileOpen(this, &opening_, openQuoteDetailPage(container(), quoteId)));
}

}  // namespace tavelko
