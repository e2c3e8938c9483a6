/*
 * Shows one stored offer, chosen by its quote id, and carries the owner's answer to the
 * repository. setQuoteId() leads to follow(), which watches the offer's row and lines, and each
 * update runs refresh(), which takes the row_ and now_ that the getters work from. An answer goes
 * from answer() to answerAsync(): a dialog first, then decide(), then a notice. The page does not
 * alter row_ itself after an answer; the new state comes back through the live row.
 */
#include "ui/restock/restock_offer_page_model.h"

#include "core/async.h"
#include "data/restock/restock_quote_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/restock_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/restock_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/restock_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QVariantMap>

namespace tavelko {

RestockOfferPageModel::RestockOfferPageModel(QObject* parent) : RestockOfferPageModel(uiContainer(), parent) {}

RestockOfferPageModel::RestockOfferPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      clock_(container.read(nowMillisProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      lines_(new RestockOfferLineListModel(this)),
      seller_(new OfferSellerCardModel(container, this)) {
    now_ = clock_();
    // ownerDevice() reads the identity directly, so a change needs only the signal, not a refresh.
    identitySub_ = identity_->subscribe([this](const auto&) { Q_EMIT changed(); });
}

RestockOfferPageModel::~RestockOfferPageModel() {
    // The per-quote entries go with the page.
    subs_.clear();
    rowLive_.reset();
    linesLive_.reset();
}

void RestockOfferPageModel::textsSet() {
    // The seller card is not a ViewModel and gets its texts from here.
    seller_->setTexts(texts());
    refresh();
}

void RestockOfferPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void RestockOfferPageModel::setQuoteId(const QString& quoteId) {
    if (quoteId == quoteId_) return;
    quoteId_ = quoteId;
    follow();
}

void RestockOfferPageModel::follow() {
    // The former offer is let go completely before the new one is watched, so its row cannot show
    // under the new id. An empty id watches nothing, and the refresh below blanks the page.
    subs_.clear();
    rowLive_.reset();
    linesLive_.reset();
    row_.reset();
    if (!quoteId_.isEmpty()) {
        rowLive_ = watchLive(container(), restockOfferProvider, quoteId_);
        linesLive_ = watchLive(container(), restockOfferLinesProvider, quoteId_);
        // The row and the lines can arrive in either order; refresh() copes with one of them still
        // missing.
        subs_.push_back(rowLive_->subscribe([this](const auto&) { refresh(); }));
        subs_.push_back(linesLive_->subscribe([this](const auto&) { refresh(); }));
    }
    refresh();
}

void RestockOfferPageModel::refresh() {
    // One clock reading serves the status, age and chip, so they agree with each other. It stays
    // fixed until the next refresh.
    now_ = clock_();
    // A row not loaded yet and an offer that does not exist both end up as an empty row_.
    row_ = rowLive_ && rowLive_->value() ? *rowLive_->value() : std::nullopt;
    seller_->setRow(row_);
    lines_->show(linesLive_ ? linesLive_->valueOr({}) : std::vector<db::RestockQuoteLineRow>{}, texts());
    Q_EMIT changed();
}

OfferStatus RestockOfferPageModel::effectiveStatus() const {
    // No row, like an unknown status code below, counts as expired, so such an offer is never
    // taken as open.
    if (!row_) return OfferStatus::expired;
    return offerStatusAt(offerStatusFromCode(row_->status).value_or(OfferStatus::expired), row_->expiresAtMs, now_);
}

bool RestockOfferPageModel::ownerDevice() const {
    const auto& id = identity_->get();
    return id && id->role == QLatin1String("OWNER");
}

QString RestockOfferPageModel::title() const {
    return row_ ? offerFrom(row_->salespersonName, t()) : t().restock().rsOfferTitle();
}

QString RestockOfferPageModel::summary() const {
    if (!row_) return {};
    return offerItemsText(row_->itemCount, t()) + QStringLiteral(" · ") + formatRupees(row_->totalPaise);
}

QString RestockOfferPageModel::timeLine() const {
    if (!row_) return {};
    // An offer that is still open shows its last day; any other shows how long ago it was made.
    if (effectiveStatus() == OfferStatus::sent)
        return t().restock().rsOpenUntil(formatShortDay(row_->expiresAtMs, t()));
    return t().restock().rsOfferedAgo(formatAge(now_, row_->createdAtMs, t()));
}

QString RestockOfferPageModel::chip() const {
    return row_ ? offerChipText(row_->status, row_->expiresAtMs, row_->decisionState, now_, t()) : QString();
}

QString RestockOfferPageModel::chipTone() const { return row_ ? offerChipTone(*row_, now_) : QString(); }

bool RestockOfferPageModel::expiredShown() const {
    // Once a decision is recorded, decisionText() speaks for the offer and the expiry is not
    // shown.
    return row_ && !row_->decisionState && effectiveStatus() == OfferStatus::expired;
}

QString RestockOfferPageModel::decisionText() const {
    if (!row_) return {};
    // A missing or unknown state gives no text. Any action other than ACCEPT is worded as a
    // decline.
    const auto state = decisionStateFromCode(row_->decisionState);
    if (!state) return {};
    return decisionMessage(row_->decisionAction == QStringLiteral("ACCEPT"), t(), row_->decisionOutcome,
                           row_->decisionReason, *state);
}

OfferActions RestockOfferPageModel::actions() const {
    if (!row_) return {};
    return offerActionsFor(row_->decisionOutcome, row_->decisionReason, decisionStateFromCode(row_->decisionState),
                           effectiveStatus());
}

void RestockOfferPageModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void RestockOfferPageModel::setNotice(const QString& text) {
    if (text == notice_) return;
    notice_ = text;
    Q_EMIT noticeChanged();
}

void RestockOfferPageModel::answer(bool accept) {
    // Blocks a second answer while a dialog is open or a decision is being stored.
    if (busy_ || !row_) return;
    QPointer<RestockOfferPageModel> self(this);
    // The handler holds a QPointer because the page may be closed before the task ends.
    launchGuarded(answerAsync(accept), [self] {
        if (self) self->setBusy(false);
    });
}

QCoro::Task<void> RestockOfferPageModel::answerAsync(bool accept) {
    QPointer<RestockOfferPageModel> self(this);
    if (busy_ || !row_) co_return;
    // A copy, because refresh() can replace row_ while a dialog is open; the answer then still
    // goes to the offer whose amount the dialog showed.
    const db::RestockQuoteRow row = *row_;
    // Set before the first co_await, so that a second tap during the dialog finds the page busy.
    setBusy(true);
    // Whatever way this ends, the page takes answers again (when it is still there).
    const ClearOnExit clearBusy(self, [](RestockOfferPageModel& page) { page.setBusy(false); });

    // Both services are fetched before the first co_await and held in the coroutine, so they stay
    // alive if the page goes while it waits.
    std::shared_ptr<PageStack> pages = container().readShared(pageStackProvider);
    std::shared_ptr<RestockQuoteRepository> quotes = container().readShared(restockQuoteRepositoryProvider);
    const QString amount = formatRupees(row.totalPaise);
    std::optional<DeclineReason> reason;
    if (accept) {
        QVariantMap properties{{QStringLiteral("itemCount"), row.itemCount}, {QStringLiteral("amount"), amount}};
        const QVariant answer = co_await pages->show(views::restockAcceptDialog, std::move(properties));
        // Only a real bool true accepts. The type is checked because toBool() would also turn a
        // string such as "yes" into true; closing the dialog without an answer ends here with
        // nothing sent.
        if (!self || !(answer.typeId() == QMetaType::Bool && answer.toBool())) co_return;
    } else {
        QVariantMap properties{{QStringLiteral("amount"), amount},
                               {QStringLiteral("salespersonName"), row.salespersonName.value_or(QString())}};
        const QVariant answer = co_await pages->show(views::declineReasonDialog, std::move(properties));
        // Confirming returns the reason's code as a string. Any other type means the dialog was
        // dismissed, and an unknown code stops below, so a decline never goes out without a
        // reason.
        if (!self || answer.typeId() != QMetaType::QString) co_return;
        reason = declineReasonFromCode(answer.toString());
        if (!reason) co_return;
    }
    // When accepting, reason is still empty at this point.
    std::optional<DecideResult> result;
    bool notOwner = false;
    try {
        result = co_await quotes->decide(row.quoteId, accept, reason);
    } catch (const QuoteAnswerNotAllowed&) {
        // Only recorded here; the notice waits until self has been checked, since the page may
        // have closed while decide() ran.
        notOwner = true;
    }
    if (!self) co_return;
    if (notOwner) {
        self->setNotice(self->t().restock().rsOnlyOwner());
        co_return;
    }
    // result is set here: decide() either returned a value or threw, and exceptions other than the
    // one caught above leave the coroutine earlier. clearBusy resets the busy flag after the
    // notice is set.
    switch (*result) {
        case DecideResult::queued: self->setNotice(self->t().restock().rsQueued()); break;
        case DecideResult::alreadyPending: self->setNotice(self->t().restock().rsAlreadyPending()); break;
        case DecideResult::notAllowed: self->setNotice(self->t().restock().rsNotAllowed()); break;
        case DecideResult::notFound: self->setNotice(self->t().restock().rsOfferMissing()); break;
    }
}

}  // namespace tavelko
