/*
 * Looks up one quote by id in the watched list of sent quotes and derives its texts, line rows and
 * withdrawal from that copy. List changes, a new id and new texts all end in rebuild(), which
 * picks the quote, reads the clock and signals once. The withdrawal is a coroutine that works on
 * its own copies, so the page may close under it. A separate subscription follows the session and
 * clears the page stack when it stops being a salesperson's.
 */
#include "ui/salesperson/orders/quote_detail_page_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_orders_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/quote_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"

#include <QPointer>
#include <QVariantMap>

#include <vector>

namespace tavelko {

QuoteDetailPageModel::QuoteDetailPageModel(QObject* parent) : QuoteDetailPageModel(uiContainer(), parent) {}

QuoteDetailPageModel::QuoteDetailPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      pages_(container.readShared(pageStackProvider)),
      lines_(new QuoteLineListModel(this)) {
    // Only later changes matter here: the page id is still unset, so followSession() could do
    // nothing yet.
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr&) { followSession(); });
    watch();
}

// The callbacks capture `this`, so all three subscriptions end before any member goes.
QuoteDetailPageModel::~QuoteDetailPageModel() {
    changes_.reset();
    rebuilt_.reset();
    sessionSub_.reset();
}

void QuoteDetailPageModel::watch() {
    auto& entry = container().read(sentQuotesProvider);
    // Opened from the overview before the tab ever showed, watching makes the list and
    // starts its first load.
    controller_ = entry.shared();
    changes_ = controller_->subscribe([this](const SentQuotesState& s) { show(s); });
    // After this the page keeps showing the last state it copied, but cancel() does nothing, as
    // there is no controller to ask.
    rebuilt_ = entry.onRebuilt([this] {
        changes_.reset();
        controller_.reset();
    });
    show(controller_->state());
}

void QuoteDetailPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
    // The session may have changed before the id was known, when followSession() returned early;
    // this call catches up.
    followSession();
}

void QuoteDetailPageModel::setQuoteId(const QString& id) {
    if (id == quoteId_) return;
    quoteId_ = id;
    rebuild();
}

void QuoteDetailPageModel::show(const SentQuotesState& state) {
    // The copy lets a new id or new texts rebuild the page without the controller.
    state_ = state;
    rebuild();
}

void QuoteDetailPageModel::rebuild() {
    quote_.reset();
    // The last entry of the id, should the list hold it twice.
    for (const SentQuote& q : state_.quotes) {
        if (q.quoteId == quoteId_) quote_ = q;
    }
    // One reading serves the age, the status and the withdrawal check, so they agree with each
    // other. They do not move on with time until the next rebuild.
    now_ = QDateTime::fromMSecsSinceEpoch(container().read(nowMillisProvider)(), Qt::UTC);
    std::vector<QuoteLineRow> rows;
    if (quote_) {
        rows.reserve(quote_->lines.size());
        for (const SentQuoteLine& line : quote_->lines) rows.push_back(quoteLineRowOf(line, t()));
    }
    // Runs for a missing quote too, with no rows, so the lines of an earlier one do not linger.
    lines_->show(std::move(rows));
    Q_EMIT changed();
}

// The line rows hold finished strings, so a change of language has to make them again.
void QuoteDetailPageModel::textsSet() { rebuild(); }

QString QuoteDetailPageModel::title() const { return quote_ ? quote_->shopName : t().salespersonOrders().roQuote(); }

QString QuoteDetailPageModel::summaryText() const {
    if (!quote_) return {};
    return t().salespersonOrders().roItems(qint64(quote_->lines.size())) + QStringLiteral(" · ") +
           formatRupees(quote_->totalPaise);
}

QString QuoteDetailPageModel::sentText() const {
    return quote_ ? t().salespersonOrders().roSent(formatAge(now_, quote_->createdAt, t())) : QString();
}

QString QuoteDetailPageModel::statusText() const {
    return quote_ ? sentStatusLabel(quote_->statusAt(now_), t()) : QString();
}

QString QuoteDetailPageModel::openUntilText() const {
    // The status depends on the time: a quote that counts as expired at `now_` gives no text here.
    if (!quote_ || quote_->statusAt(now_) != SentQuoteStatus::sent) return {};
    // The day is the user's own: an expiry at 20:00 UTC falls on the next day at UTC+5:30, where
    // it is 01:30.
    return t().salespersonOrders().roOpenUntil(formatDayMonth(quote_->expiresAt.toLocalTime(), t()));
}

bool QuoteDetailPageModel::canCancel() const { return quote_ && quote_->canCancelAt(now_); }

bool QuoteDetailPageModel::cancelling() const { return state_.cancelling.count(quoteId_) > 0; }

void QuoteDetailPageModel::cancel() {
    if (asking_ || !canCancel() || cancelling() || !controller_) return;
    launchGuarded(cancelAsync(), [] {});
}

QCoro::Task<void> QuoteDetailPageModel::cancelAsync() {
    // Tested again because this can be called directly, without cancel(). Passing canCancel() also
    // means `quote_` is set, which the dialog's shop name below relies on.
    if (asking_ || !canCancel() || cancelling() || !controller_) co_return;
    asking_ = true;
    QPointer<QuoteDetailPageModel> self(this);
    // Clears the flag on every way out, a refusal or an exception included, provided the model
    // still exists. Until then it covers both the question and the wait for the server.
    const ClearOnExit clear(self, [](QuoteDetailPageModel& m) { m.asking_ = false; });
    // Everything is taken at the tap: the outcome is still said when the page has gone.
    const std::shared_ptr<PosMessages> messages = container().readShared(posMessagesProvider);
    const QPointer<const AppLocalizations> texts(this->texts());
    const std::shared_ptr<SentQuotesController> controller = controller_;
    const std::shared_ptr<PageStack> pages = pages_;
    const QString id = quoteId_;
    QVariantMap properties{{QStringLiteral("shopName"), quote_->shopName}};
    const QVariant answer = co_await pages->show(views::quoteWithdrawDialog, std::move(properties));
    // A dialog closed without an answer gives an empty QVariant, which reads as false: nothing is
    // withdrawn or said.
    if (!answer.toBool()) co_return;
    const CancelResult result = co_await controller->cancel(id);
    const AppLocalizations& words = texts ? *texts : lookupAppLocalizations(AppLanguage::En);
    messages->say(cancelMessage(result, words));
}

void QuoteDetailPageModel::followSession() {
    // `closing_` is not set back, so further session changes do not queue a second closing.
    if (closing_ || pageId_ < 0 || session_->state()->is<SessionSalesperson>()) return;
    closing_ = true;
    // Later: the page may be taken down from inside this call otherwise. The stack carries
    // the call, since the home that holds this page may take it down first.
    std::weak_ptr<PageStack> weakPages = pages_;
    // Qt drops a queued call whose receiver is destroyed, and the weak pointer keeps the waiting
    // call from holding the stack alive.
    QMetaObject::invokeMethod(
        pages_.get(),
        [weakPages] {
            const std::shared_ptr<PageStack> pages = weakPages.lock();
            if (!pages) return;
            // Every page over the salesperson's shell, newest first.
            const std::vector<int> open = pages->openPages();
            // Walks a copy of the ids, since closing pages changes the stack's own list.
            for (auto it = open.rbegin(); it != open.rend(); ++it) pages->close(*it);
        },
        Qt::QueuedConnection);
}

}  // namespace tavelko
