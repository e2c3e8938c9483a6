/*
 * Turns the watched feed answer for one shop into a phase, rows and a problem sentence. Setting
 * the shop id clears the old state and starts a watch, and apply() then reads each answer into
 * answer_, shown_ and phase_ before showRows() refills the list. A second subscription follows the
 * session and closes the page once the session is no longer a salesperson's, which needs the page
 * id to be set first. Quoting works from shown_, so it is possible only while a record with items
 * is on show.
 */
#include "ui/salesperson/shop/shop_low_stock_page_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/session/session_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_pages_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/salesperson_home_controller.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/compose/quote_compose_opener.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/notices/pages_closer.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <variant>

namespace tavelko {

ShopLowStockPageModel::ShopLowStockPageModel(QObject* parent) : ShopLowStockPageModel(uiContainer(), parent) {}

ShopLowStockPageModel::ShopLowStockPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      pages_(container.readShared(pageStackProvider)),
      items_(new ShopLowStockListModel(this)) {
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr&) { followSession(); });
}

ShopLowStockPageModel::~ShopLowStockPageModel() {
    // Both callbacks capture a raw this, so they are dropped while the members they use still
    // exist.
    liveSub_.reset();
    sessionSub_.reset();
}

void ShopLowStockPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
    // The session may have changed while the id was still -1, when followSession() does nothing,
    // so it is checked again here.
    followSession();
}

void ShopLowStockPageModel::setShopId(const QString& id) {
    if (id == shopId_) return;
    shopId_ = id;
    // All that belonged to the former shop goes before the new watch, so its rows cannot stay
    // under the new id while the fetch runs.
    phase_ = Phase::Loading;
    answer_.reset();
    failed_ = false;
    shown_.reset();
    showRows();
    watch();
    Q_EMIT changed();
}

void ShopLowStockPageModel::watch() {
    liveSub_.reset();
    // Let go first: when nobody else watches this shop, the next watch fetches anew.
    live_.reset();
    // Without a shop id nothing is watched and the phase stays Loading.
    if (shopId_.isEmpty()) return;
    live_ = watchLive(container(), shopLowStockProvider, shopId_);
    liveSub_ = live_->subscribe([this](const std::optional<ShopLowStockAnswer>&) { apply(); });
    // Takes up a value or failure the entry already holds; during a fetch this call changes
    // nothing.
    apply();
}

void ShopLowStockPageModel::retry() {
    // The phase stays Problem until the new answer arrives, so the page does not fall back to
    // Loading.
    if (phase_ != Phase::Problem) return;
    watch();
}

void ShopLowStockPageModel::apply() {
    if (!live_) return;
    if (live_->failed()) {
        failed_ = true;
        answer_.reset();
    } else if (const auto& value = live_->value()) {
        failed_ = false;
        answer_ = value->result;
    } else {
        // A fetch is running: what was shown stays until its answer.
        return;
    }
    // Only the data case below fills this again, so any other answer empties the list and turns
    // canQuote() off.
    shown_.reset();
    if (failed_) {
        phase_ = Phase::Problem;
    } else {
        phase_ = std::visit(overloaded{
                                [&](const FeedData<ShopLowStock>& data) {
                                    shown_ = data.value;
                                    return Phase::List;
                                },
                                [](const FeedNotFound&) { return Phase::Gone; },
                                [](const FeedNotSalesperson&) { return Phase::Inactive; },
                                [](const FeedSessionEnded&) { return Phase::Ending; },
                                [](const FeedOffline&) { return Phase::Problem; },
                                [](const FeedRateLimited&) { return Phase::Problem; },
                                [](const FeedUnavailable&) { return Phase::Problem; },
                            },
                            *answer_);
    }
    showRows();
    Q_EMIT changed();
}

void ShopLowStockPageModel::showRows() {
    if (!shown_) {
        items_->show({});
        return;
    }
    // Read once per showing; the ages do not tick.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(container().read(nowMillisProvider)(), Qt::UTC);
    items_->show(shopLowStockRows(*shown_, now, t()));
}

void ShopLowStockPageModel::textsSet() {
    // Rows hold finished sentences, so a new language means writing them again, with ages counted
    // from the present moment.
    showRows();
    ViewModel::textsSet();
}

QString ShopLowStockPageModel::problemText() const {
    if (phase_ != Phase::Problem) return {};
    // A failed load leaves no answer to take a problem from, so it falls back to the unavailable
    // sentence.
    const std::optional<FeedProblem> problem = answer_ && !failed_ ? problemOf(*answer_) : std::optional<FeedProblem>{};
    return tavelko::problemText(t(), problem.value_or(FeedProblem{FeedProblemKind::unavailable, std::nullopt}));
}

bool ShopLowStockPageModel::problemOffline() const {
    return phase_ == Phase::Problem && !failed_ && answer_ && std::holds_alternative<FeedOffline>(*answer_);
}

QString ShopLowStockPageModel::truncatedNote() const {
    if (!shown_ || !shown_->truncated) return {};
    return t().salespersonPages().spgShownFirst(static_cast<qint64>(shown_->items.size()));
}

bool ShopLowStockPageModel::canQuote() const { return shown_ && !shown_->items.empty(); }

void ShopLowStockPageModel::followSession() {
    // closing_ is not cleared again, so later session changes cannot ask for a second close.
    if (closing_ || pageId_ < 0 || session_->state()->is<SessionSalesperson>()) return;
    closing_ = true;
    // This page and everything opened over it.
    closePageAndAboveLater(this, pages_, pageId_);
}

void ShopLowStockPageModel::quoteRestock() {
    if (!canQuote() || quoting_) return;
    QPointer<ShopLowStockPageModel> self(this);
    launchGuarded(quoteRestockAsync(), [self] {
        if (self) self->quoting_ = false;
    });
}

QCoro::Task<void> ShopLowStockPageModel::quoteRestockAsync() {
    // Checked here too, because this method is public and can be called without quoteRestock().
    if (quoting_ || !canQuote()) co_return;
    quoting_ = true;
    QPointer<ShopLowStockPageModel> self(this);
    // Holds the flag until the compose page's task ends, and goes through the QPointer because
    // this model may be gone by then.
    const ClearOnExit clearQuoting(self, [](ShopLowStockPageModel& m) { m.quoting_ = false; });
    // The record shown when the button was pressed; the page's answer is not needed here.
    co_await openQuoteComposePage(pages_, *shown_);
}

}  // namespace tavelko
