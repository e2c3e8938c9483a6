// RestockTexts in English.
#include "l10n/texts/restock_texts.h"

namespace tavelko {
namespace {

// Short form for putting a number into a sentence, with plain digits and no thousands separators:
// 1200 becomes "1200". A parameter called n would hide this function inside a method, which is why
// the methods below name theirs count or v although the base class uses n.
QString n(qint64 v) { return QString::number(v); }

// The English set. It keeps nothing of its own beyond the language given to the base class, so the
// choice of which sentence fits an offer is made entirely by the caller. Sentences about an accept
// say what happened to the stock, because that is what the owner needs to know; those about a
// decline leave stock out.
class RestockTextsEn final : public RestockTexts {
public:
    RestockTextsEn() : RestockTexts(AppLanguage::En) {}

    QString rsRefusedAccept() const override {
        return QStringLiteral("The server did not take your answer, so no stock was added. You can try again.");
    }
    QString rsRefusedDecline() const override {
        return QStringLiteral("The server did not take your answer. You can try again.");
    }
    // Differs from rsPendingDecline only in the last sentence, which tells the owner that stock
    // does not change until the server has the answer. The two literals are joined at compile
    // time, so the space after "the" at the end of the first one is needed.
    QString rsPendingAccept() const override {
        return QStringLiteral(
            "Waiting to sync. Your answer is saved and goes out when this phone is online. Stock changes after the "
            "server has it.");
    }
    QString rsPendingDecline() const override {
        return QStringLiteral("Waiting to sync. Your answer is saved and goes out when this phone is online.");
    }
    QString rsSettledAccepted() const override { return QStringLiteral("Accepted. The stock is added."); }
    QString rsSettledDeclined() const override { return QStringLiteral("Declined."); }
    QString rsNotAcceptedExpired() const override {
        return QStringLiteral("This offer expired before your answer reached the server. Nothing was added.");
    }
    // The method name says cancelled, but the shop owner reads that the salesperson withdrew the
    // offer. rsNotDeclinedCancelled and rsChipWithdrawn use the same word, so keep the three
    // alike.
    QString rsNotAcceptedCancelled() const override {
        return QStringLiteral("The salesperson withdrew this offer. Nothing was added.");
    }
    QString rsNotAcceptedDeclined() const override {
        return QStringLiteral("This offer had already been declined. Nothing was added.");
    }
    QString rsNotAcceptedUnavailable() const override {
        return QStringLiteral("This salesperson is no longer available. Nothing was added.");
    }
    QString rsNotAcceptedNothingToAdd() const override {
        return QStringLiteral("None of these items can be added now. Nothing was added.");
    }
    // The opposite case of rsNotAcceptedDeclined: the offer was already accepted when the decline
    // came in, so the accept stands.
    QString rsNotDeclinedAccepted() const override {
        return QStringLiteral("This offer had already been accepted, so it was not declined.");
    }
    QString rsNotDeclinedCancelled() const override {
        return QStringLiteral("The salesperson had withdrawn this offer.");
    }
    QString rsNotDeclinedExpired() const override { return QStringLiteral("This offer had already expired."); }
    QString rsServerHasAnswer() const override { return QStringLiteral("The server has your answer."); }
    QString rsChipPending() const override { return QStringLiteral("Waiting to sync"); }
    QString rsChipRefused() const override { return QStringLiteral("Not sent"); }
    QString rsChipNew() const override { return QStringLiteral("New"); }
    QString rsChipAccepted() const override { return QStringLiteral("Accepted"); }
    QString rsChipDeclined() const override { return QStringLiteral("Declined"); }
    QString rsChipWithdrawn() const override { return QStringLiteral("Withdrawn"); }
    QString rsChipExpired() const override { return QStringLiteral("Expired"); }
    QString rsInboxTitle() const override { return QStringLiteral("Restock offers"); }
    QString rsEmpty() const override { return QStringLiteral("No restock offers"); }
    QString rsASalesperson() const override { return QStringLiteral("A salesperson"); }
    // Only exactly 1 gets the singular sentence. A count of 0 would read "0 restock offers
    // waiting", so the caller should use this text only when something is waiting.
    QString rsBannerWaiting(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 restock offer waiting")
                          : n(count) + QStringLiteral(" restock offers waiting");
    }
    QString rsBannerWaitingSubtitle() const override {
        return QStringLiteral("Salespersons offered to restock your low items");
    }
    QString rsBannerPastSubtitle() const override { return QStringLiteral("See past offers"); }
    QString rsBannerOpen() const override { return QStringLiteral("Open Restock quotes"); }
    QString rsOfferedBy() const override { return QStringLiteral("Offered by"); }
    QString rsPhone() const override { return QStringLiteral("Phone"); }
    QString rsPhotoLabel() const override { return QStringLiteral("Photo of the salesperson"); }
    QString rsPhotoUnavailable() const override { return QStringLiteral("The photo is not available right now."); }
    // This is a promise to the user. Code that loads or shows the photo must not write it to
    // storage, or the sentence becomes untrue.
    QString rsPhotoNote() const override {
        return QStringLiteral("The photo is shown only while you look at it. It is not saved on this phone.");
    }
    QString rsHidePhoto() const override { return QStringLiteral("Hide photo"); }
    QString rsLoadingPhoto() const override { return QStringLiteral("Loading photo…"); }
    QString rsPhotoOffline() const override {
        return QStringLiteral("No internet. Try again when this phone is online.");
    }
    QString rsShowPhoto() const override { return QStringLiteral("Show photo"); }
    QString rsOfferTitle() const override { return QStringLiteral("Restock offer"); }
    QString rsOfferMissing() const override { return QStringLiteral("This offer is no longer on this phone."); }
    QString rsOpenUntil(const QString& day) const override { return QStringLiteral("Open until ") + day; }
    // The age follows in mid-sentence, so the age texts below start with a small letter or a
    // digit: "Offered just now", "Offered 5 min ago".
    QString rsOfferedAgo(const QString& age) const override { return QStringLiteral("Offered ") + age; }
    QString rsOfferExpired() const override { return QStringLiteral("This offer has expired."); }
    QString rsLineAdded() const override { return QStringLiteral("Added to stock"); }
    QString rsLineSkipped() const override { return QStringLiteral("Skipped (item turned off)"); }
    QString rsAcceptStock() const override { return QStringLiteral("Accept Stock"); }
    QString rsDecline() const override { return QStringLiteral("Decline"); }
    QString rsAcceptTitle() const override { return QStringLiteral("Accept this stock?"); }
    // The items text needs its own noun, since only "worth" is added between it and the amount: "3
    // items" and "₹500" give "3 items worth ₹500 will be added to your stock". The two line breaks
    // set the warning apart as its own paragraph, so the dialog has to show plain line breaks. The
    // warning matters because the text says an accept cannot be undone; keep it when rewording.
    QString rsAcceptText(const QString& items, const QString& amount) const override {
        return items + QStringLiteral(" worth ") + amount +
               QStringLiteral(
                   " will be added to your stock at the quoted prices. Your selling prices stay as they are.") +
               QStringLiteral("\n\n") +
               QStringLiteral(
                   "Accept only if the salesperson is with you now and is delivering this stock. Once accepted, "
                   "it is added to your stock and cannot be undone.");
    }
    QString rsCancel() const override { return QStringLiteral("Cancel"); }
    QString rsProceed() const override { return QStringLiteral("Proceed"); }
    // Puts amount and sender into one question, so "₹500" and "Ravi" give "Decline the offer of
    // ₹500 from Ravi?". An empty sender would leave a gap before the question mark; rsASalesperson
    // offers a wording that fits there in sense, though it starts with a capital.
    QString rsDeclineSummary(const QString& amount, const QString& from) const override {
        return QStringLiteral("Decline the offer of ") + amount + QStringLiteral(" from ") + from + QStringLiteral("?");
    }
    QString rsDeclineTitle() const override { return QStringLiteral("Decline this offer?"); }
    QString rsDeclineWhy() const override { return QStringLiteral("Why are you declining? Pick one."); }
    QString rsReasonPriceTooHigh() const override { return QStringLiteral("Price too high"); }
    QString rsReasonBoughtElsewhere() const override { return QStringLiteral("Bought elsewhere"); }
    QString rsReasonOutOfBudget() const override { return QStringLiteral("Out of budget"); }
    QString rsReasonOther() const override { return QStringLiteral("Other"); }
    // Also a promise: whatever passes decline reasons on to salespersons may give counts per
    // reason, but not the shop's name.
    QString rsDeclinePrivacy() const override {
        return QStringLiteral("The salesperson sees only how many shops gave each reason, never your shop name.");
    }
    QString rsNotNow() const override { return QStringLiteral("Not now"); }
    QString rsOnlyOwner() const override { return QStringLiteral("Only the shop owner can answer a restock offer."); }
    // Confirms only that the answer is stored on the phone. It must not sound as if the server had
    // already agreed, because the server can still refuse it, which is what the rsRefused texts
    // are for.
    QString rsQueued() const override {
        return QStringLiteral("Saved. It goes to the server as soon as this phone is online.");
    }
    QString rsAlreadyPending() const override { return QStringLiteral("Your answer is already on its way."); }
    QString rsNotAllowed() const override { return QStringLiteral("This offer can no longer be answered."); }
    QString rsJustNow() const override { return QStringLiteral("just now"); }
    // "min" and "h" read the same for one and for many, so these two need no plural choice, unlike
    // rsDaysAgo.
    QString rsMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" min ago"); }
    QString rsHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" h ago"); }
    // Here the word is written out, so the form follows the base class rule: 1 gives "1 day ago"
    // and 3 gives "3 days ago".
    QString rsDaysAgo(qint64 v) const override {
        return pluralIsOne(v) ? n(v) + QStringLiteral(" day ago") : n(v) + QStringLiteral(" days ago");
    }
};

}  // namespace

// The only way to get this set from outside, as the class itself is local to the file. The caller
// receives a fresh object on each call and is responsible for deleting it or giving it a parent.
RestockTexts* newRestockTextsEn() { return new RestockTextsEn; }

}  // namespace tavelko
