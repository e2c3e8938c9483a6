// English: Texts of the restock offers: the inbox, the banner, the seller card, the offer page and
// its dialogs, and the sentence under an answered offer.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
QString n(qint64 v) { return QString::number(v); }
}  // namespace

QString AppLocalizations::rsRefusedAccept() const {
    return QStringLiteral("The server did not take your answer, so no stock was added. You can try again.");
}
QString AppLocalizations::rsRefusedDecline() const {
    return QStringLiteral("The server did not take your answer. You can try again.");
}
QString AppLocalizations::rsPendingAccept() const {
    return QStringLiteral(
        "Waiting to sync. Your answer is saved and goes out when this phone is online. Stock changes after the "
        "server has it.");
}
QString AppLocalizations::rsPendingDecline() const {
    return QStringLiteral("Waiting to sync. Your answer is saved and goes out when this phone is online.");
}
QString AppLocalizations::rsSettledAccepted() const { return QStringLiteral("Accepted. The stock is added."); }
QString AppLocalizations::rsSettledDeclined() const { return QStringLiteral("Declined."); }
QString AppLocalizations::rsNotAcceptedExpired() const {
    return QStringLiteral("This offer expired before your answer reached the server. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedCancelled() const {
    return QStringLiteral("The salesperson withdrew this offer. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedDeclined() const {
    return QStringLiteral("This offer had already been declined. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedUnavailable() const {
    return QStringLiteral("This salesperson is no longer available. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("None of these items can be added now. Nothing was added.");
}
QString AppLocalizations::rsNotDeclinedAccepted() const {
    return QStringLiteral("This offer had already been accepted, so it was not declined.");
}
QString AppLocalizations::rsNotDeclinedCancelled() const {
    return QStringLiteral("The salesperson had withdrawn this offer.");
}
QString AppLocalizations::rsNotDeclinedExpired() const { return QStringLiteral("This offer had already expired."); }
QString AppLocalizations::rsServerHasAnswer() const { return QStringLiteral("The server has your answer."); }
QString AppLocalizations::rsChipPending() const { return QStringLiteral("Waiting to sync"); }
QString AppLocalizations::rsChipRefused() const { return QStringLiteral("Not sent"); }
QString AppLocalizations::rsChipNew() const { return QStringLiteral("New"); }
QString AppLocalizations::rsChipAccepted() const { return QStringLiteral("Accepted"); }
QString AppLocalizations::rsChipDeclined() const { return QStringLiteral("Declined"); }
QString AppLocalizations::rsChipWithdrawn() const { return QStringLiteral("Withdrawn"); }
QString AppLocalizations::rsChipExpired() const { return QStringLiteral("Expired"); }
QString AppLocalizations::rsInboxTitle() const { return QStringLiteral("Restock offers"); }
QString AppLocalizations::rsEmpty() const { return QStringLiteral("No restock offers"); }
QString AppLocalizations::rsASalesperson() const { return QStringLiteral("A salesperson"); }
QString AppLocalizations::rsBannerWaiting(qint64 count) const {
    return count == 1 ? QStringLiteral("1 restock offer waiting")
                      : n(count) + QStringLiteral(" restock offers waiting");
}
QString AppLocalizations::rsBannerWaitingSubtitle() const {
    return QStringLiteral("Salespersons offered to restock your low items");
}
QString AppLocalizations::rsBannerPastSubtitle() const { return QStringLiteral("See past offers"); }
QString AppLocalizations::rsBannerOpen() const { return QStringLiteral("Open Restock quotes"); }
QString AppLocalizations::rsOfferedBy() const { return QStringLiteral("Offered by"); }
QString AppLocalizations::rsPhone() const { return QStringLiteral("Phone"); }
QString AppLocalizations::rsPhotoLabel() const { return QStringLiteral("Photo of the salesperson"); }
QString AppLocalizations::rsPhotoUnavailable() const { return QStringLiteral("The photo is not available right now."); }
QString AppLocalizations::rsPhotoNote() const {
    return QStringLiteral("The photo is shown only while you look at it. It is not saved on this phone.");
}
QString AppLocalizations::rsHidePhoto() const { return QStringLiteral("Hide photo"); }
QString AppLocalizations::rsLoadingPhoto() const { return QStringLiteral("Loading photo…"); }
QString AppLocalizations::rsPhotoOffline() const {
    return QStringLiteral("No internet. Try again when this phone is online.");
}
QString AppLocalizations::rsShowPhoto() const { return QStringLiteral("Show photo"); }
QString AppLocalizations::rsOfferTitle() const { return QStringLiteral("Restock offer"); }
QString AppLocalizations::rsOfferMissing() const { return QStringLiteral("This offer is no longer on this phone."); }
QString AppLocalizations::rsOpenUntil(const QString& day) const { return QStringLiteral("Open until ") + day; }
QString AppLocalizations::rsOfferedAgo(const QString& age) const { return QStringLiteral("Offered ") + age; }
QString AppLocalizations::rsOfferExpired() const { return QStringLiteral("This offer has expired."); }
QString AppLocalizations::rsLineAdded() const { return QStringLiteral("Added to stock"); }
QString AppLocalizations::rsLineSkipped() const { return QStringLiteral("Skipped (item turned off)"); }
QString AppLocalizations::rsAcceptStock() const { return QStringLiteral("Accept Stock"); }
QString AppLocalizations::rsDecline() const { return QStringLiteral("Decline"); }
QString AppLocalizations::rsAcceptTitle() const { return QStringLiteral("Accept this stock?"); }
QString AppLocalizations::rsAcceptText(const QString& items, const QString& amount) const {
    return items + QStringLiteral(" worth ") + amount +
           QStringLiteral(" will be added to your stock at the quoted prices. Your selling prices stay as they are.") +
           QStringLiteral("\n\n") +
           QStringLiteral(
               "Accept only if the salesperson is with you now and is delivering this stock. Once accepted, "
               "it is added to your stock and cannot be undone.");
}
QString AppLocalizations::rsCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::rsProceed() const { return QStringLiteral("Proceed"); }
QString AppLocalizations::rsDeclineSummary(const QString& amount, const QString& from) const {
    return QStringLiteral("Decline the offer of ") + amount + QStringLiteral(" from ") + from + QStringLiteral("?");
}
QString AppLocalizations::rsDeclineTitle() const { return QStringLiteral("Decline this offer?"); }
QString AppLocalizations::rsDeclineWhy() const { return QStringLiteral("Why are you declining? Pick one."); }
QString AppLocalizations::rsReasonPriceTooHigh() const { return QStringLiteral("Price too high"); }
QString AppLocalizations::rsReasonBoughtElsewhere() const { return QStringLiteral("Bought elsewhere"); }
QString AppLocalizations::rsReasonOutOfBudget() const { return QStringLiteral("Out of budget"); }
QString AppLocalizations::rsReasonOther() const { return QStringLiteral("Other"); }
QString AppLocalizations::rsDeclinePrivacy() const {
    return QStringLiteral("The salesperson sees only how many shops gave each reason, never your shop name.");
}
QString AppLocalizations::rsNotNow() const { return QStringLiteral("Not now"); }
QString AppLocalizations::rsOnlyOwner() const {
    return QStringLiteral("Only the shop owner can answer a restock offer.");
}
QString AppLocalizations::rsQueued() const {
    return QStringLiteral("Saved. It goes to the server as soon as this phone is online.");
}
QString AppLocalizations::rsAlreadyPending() const { return QStringLiteral("Your answer is already on its way."); }
QString AppLocalizations::rsNotAllowed() const { return QStringLiteral("This offer can no longer be answered."); }
QString AppLocalizations::rsJustNow() const { return QStringLiteral("just now"); }
QString AppLocalizations::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" min ago"); }
QString AppLocalizations::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" h ago"); }
QString AppLocalizations::rsDaysAgo(qint64 v) const {
    return pluralIsOne(v) ? n(v) + QStringLiteral(" day ago") : n(v) + QStringLiteral(" days ago");
}

}  // namespace tavelko
