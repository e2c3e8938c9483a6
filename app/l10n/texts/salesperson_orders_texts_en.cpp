// SalespersonOrdersTexts in English.
#include "l10n/texts/salesperson_orders_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for the list of sent quotes, a quote's page and the steps of
// withdrawing one. newSalespersonOrdersTextsEn creates the set and returns it as the abstract
// base, whose virtual methods lead here. The texts follow a withdrawal from the button through the
// question and the waiting state to a message for its outcome. Choosing the right message is up to
// the caller, as the class holds no state and knows nothing of the quote.
class SalespersonOrdersTextsEn final : public SalespersonOrdersTexts {
public:
    SalespersonOrdersTextsEn() : SalespersonOrdersTexts(AppLanguage::En) {}

    QString roRefresh() const override { return QStringLiteral("Refresh"); }
    // The hint names a screen and a button by their labels, so it has to follow when either is
    // renamed.
    QString roEmpty() const override {
        return QStringLiteral("No quotes yet. Open a shop on Live Low Stocks and tap \"Quote restock\" to send one.");
    }
    QString roLoadMore() const override { return QStringLiteral("Load more"); }
    // Only 1 takes the singular; 0 gives "0 items" and 3 gives "3 items".
    QString roItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 item") : QString::number(count) + QStringLiteral(" items");
    }
    QString roSent(const QString& age) const override { return QStringLiteral("Sent ") + age; }
    QString roStatusSent() const override { return QStringLiteral("Sent"); }
    QString roStatusAccepted() const override { return QStringLiteral("Accepted"); }
    QString roStatusDeclined() const override { return QStringLiteral("Declined"); }
    QString roStatusCancelled() const override { return QStringLiteral("Cancelled"); }
    QString roStatusExpired() const override { return QStringLiteral("Expired"); }
    QString roQuote() const override { return QStringLiteral("Quote"); }
    QString roMissing() const override { return QStringLiteral("This quote is not on the list any more."); }
    // The full stop is added here, so "12 Jan" gives "Open until 12 Jan." and the day should come
    // without one.
    QString roOpenUntil(const QString& day) const override { return QStringLiteral("Open until ") + day + u'.'; }
    QString roWithdraw() const override { return QStringLiteral("Withdraw quote"); }
    QString roWithdrawing() const override { return QStringLiteral("Withdrawing..."); }
    QString roWithdrawTitle() const override { return QStringLiteral("Withdraw this quote?"); }
    QString roWithdrawText(const QString& shopName) const override {
        return shopName + QStringLiteral(" will no longer be able to accept it.");
    }
    // The way out says what happens to the quote. A plain "Cancel" beside "Withdraw" could be read
    // as cancelling the quote, all the more as "Cancelled" is one of the statuses.
    QString roKeep() const override { return QStringLiteral("Keep it"); }
    QString roWithdrawConfirm() const override { return QStringLiteral("Withdraw"); }
    QString roDone() const override { return QStringLiteral("Quote withdrawn."); }
    // One message serves two cases, an answered quote and an expired one, so it names both and
    // offers no retry.
    QString roAlreadyDecided() const override {
        return QStringLiteral("This quote was already answered or has expired, so it cannot be withdrawn.");
    }
    QString roGone() const override { return QStringLiteral("This quote no longer exists."); }
    // This text, roRateLimited and roUnavailable invite another try because the cause may pass.
    // roNotSalesperson and roSessionEnded don't, since repeating the request would not restore
    // access or the session.
    QString roOffline() const override { return QStringLiteral("Can't reach the server. Try again."); }
    QString roRateLimited() const override { return QStringLiteral("Too many requests. Try again in a moment."); }
    QString roUnavailable() const override { return QStringLiteral("Something went wrong on our side. Try again."); }
    QString roNotSalesperson() const override { return QStringLiteral("Your salesperson access is not active."); }
    QString roSessionEnded() const override { return QStringLiteral("Please sign in again."); }
    QString roBusy() const override { return QStringLiteral("Withdrawing this quote..."); }
};

}  // namespace

SalespersonOrdersTexts* newSalespersonOrdersTextsEn() { return new SalespersonOrdersTextsEn(); }

}  // namespace tavelko
