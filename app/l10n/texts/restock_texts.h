/*
 * Sets the contract that every language set of restock offer texts has to fulfil. The class is
 * abstract: callers hold a RestockTexts pointer, one of the factory functions at the end supplies
 * the object for a language, and each call then lands in that language's wording. Q_INVOKABLE
 * makes the methods callable by name through Qt's meta-object system, QML included, so renaming
 * one can break callers the C++ compiler does not check. A new text must be added here and in each
 * language class, since a class that lacks one cannot be created.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the restock offers: the inbox, the banner, the seller card, the offer page and
// its dialogs, and the sentence under an answered offer.
class RestockTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // restock offers.
    Q_INVOKABLE virtual QString rsRefusedAccept() const = 0;
    Q_INVOKABLE virtual QString rsRefusedDecline() const = 0;
    // The pending texts are for an answer that is saved but has not reached the server, so they
    // must not claim that stock has changed. The settled texts are for after that.
    Q_INVOKABLE virtual QString rsPendingAccept() const = 0;
    Q_INVOKABLE virtual QString rsPendingDecline() const = 0;
    Q_INVOKABLE virtual QString rsSettledAccepted() const = 0;
    Q_INVOKABLE virtual QString rsSettledDeclined() const = 0;
    // The five rsNotAccepted texts each explain why an accept had no effect, and the three
    // rsNotDeclined texts do the same for a decline.
    Q_INVOKABLE virtual QString rsNotAcceptedExpired() const = 0;
    Q_INVOKABLE virtual QString rsNotAcceptedCancelled() const = 0;
    Q_INVOKABLE virtual QString rsNotAcceptedDeclined() const = 0;
    Q_INVOKABLE virtual QString rsNotAcceptedUnavailable() const = 0;
    Q_INVOKABLE virtual QString rsNotAcceptedNothingToAdd() const = 0;
    Q_INVOKABLE virtual QString rsNotDeclinedAccepted() const = 0;
    Q_INVOKABLE virtual QString rsNotDeclinedCancelled() const = 0;
    Q_INVOKABLE virtual QString rsNotDeclinedExpired() const = 0;
    Q_INVOKABLE virtual QString rsServerHasAnswer() const = 0;
    Q_INVOKABLE virtual QString rsChipPending() const = 0;
    Q_INVOKABLE virtual QString rsChipRefused() const = 0;
    Q_INVOKABLE virtual QString rsChipNew() const = 0;
    Q_INVOKABLE virtual QString rsChipAccepted() const = 0;
    Q_INVOKABLE virtual QString rsChipDeclined() const = 0;
    Q_INVOKABLE virtual QString rsChipWithdrawn() const = 0;
    Q_INVOKABLE virtual QString rsChipExpired() const = 0;
    Q_INVOKABLE virtual QString rsInboxTitle() const = 0;
    Q_INVOKABLE virtual QString rsEmpty() const = 0;
    Q_INVOKABLE virtual QString rsASalesperson() const = 0;
    // Takes the number itself, not finished text, because each language picks its singular or
    // plural from it.
    Q_INVOKABLE virtual QString rsBannerWaiting(qint64 count) const = 0;
    Q_INVOKABLE virtual QString rsBannerWaitingSubtitle() const = 0;
    Q_INVOKABLE virtual QString rsBannerPastSubtitle() const = 0;
    Q_INVOKABLE virtual QString rsBannerOpen() const = 0;
    Q_INVOKABLE virtual QString rsOfferedBy() const = 0;
    Q_INVOKABLE virtual QString rsPhone() const = 0;
    Q_INVOKABLE virtual QString rsPhotoLabel() const = 0;
    Q_INVOKABLE virtual QString rsPhotoUnavailable() const = 0;
    Q_INVOKABLE virtual QString rsPhotoNote() const = 0;
    Q_INVOKABLE virtual QString rsHidePhoto() const = 0;
    Q_INVOKABLE virtual QString rsLoadingPhoto() const = 0;
    Q_INVOKABLE virtual QString rsPhotoOffline() const = 0;
    Q_INVOKABLE virtual QString rsShowPhoto() const = 0;
    Q_INVOKABLE virtual QString rsOfferTitle() const = 0;
    Q_INVOKABLE virtual QString rsOfferMissing() const = 0;
    Q_INVOKABLE virtual QString rsOpenUntil(const QString& day) const = 0;
    // The age is a finished phrase, such as the result of rsJustNow or rsMinutesAgo, not a number.
    Q_INVOKABLE virtual QString rsOfferedAgo(const QString& age) const = 0;
    Q_INVOKABLE virtual QString rsOfferExpired() const = 0;
    Q_INVOKABLE virtual QString rsLineAdded() const = 0;
    Q_INVOKABLE virtual QString rsLineSkipped() const = 0;
    Q_INVOKABLE virtual QString rsAcceptStock() const = 0;
    Q_INVOKABLE virtual QString rsDecline() const = 0;
    Q_INVOKABLE virtual QString rsAcceptTitle() const = 0;
    Q_INVOKABLE virtual QString rsAcceptText(const QString& items, const QString& amount) const = 0;
    Q_INVOKABLE virtual QString rsCancel() const = 0;
    Q_INVOKABLE virtual QString rsProceed() const = 0;
    // Both parameters are QString, so the compiler will not notice if amount and sender are
    // swapped.
    Q_INVOKABLE virtual QString rsDeclineSummary(const QString& amount, const QString& from) const = 0;
    Q_INVOKABLE virtual QString rsDeclineTitle() const = 0;
    Q_INVOKABLE virtual QString rsDeclineWhy() const = 0;
    Q_INVOKABLE virtual QString rsReasonPriceTooHigh() const = 0;
    Q_INVOKABLE virtual QString rsReasonBoughtElsewhere() const = 0;
    Q_INVOKABLE virtual QString rsReasonOutOfBudget() const = 0;
    Q_INVOKABLE virtual QString rsReasonOther() const = 0;
    Q_INVOKABLE virtual QString rsDeclinePrivacy() const = 0;
    Q_INVOKABLE virtual QString rsNotNow() const = 0;
    Q_INVOKABLE virtual QString rsOnlyOwner() const = 0;
    Q_INVOKABLE virtual QString rsQueued() const = 0;
    Q_INVOKABLE virtual QString rsAlreadyPending() const = 0;
    Q_INVOKABLE virtual QString rsNotAllowed() const = 0;
    Q_INVOKABLE virtual QString rsJustNow() const = 0;
    // This and the next two print n in the unit of their name without converting, so the caller
    // picks the unit and does the division: 90 here reads as 90 minutes, not as an hour and a
    // half.
    Q_INVOKABLE virtual QString rsMinutesAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString rsHoursAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString rsDaysAgo(qint64 n) const = 0;
};

// The set of each language, one file each.
RestockTexts* newRestockTextsEn();
// Like its two neighbours, returns a new object that the caller has to own.
RestockTexts* newRestockTextsHi();
RestockTexts* newRestockTextsKn();

}  // namespace tavelko
