// Kannada: Texts of the restock offers: the inbox, the banner, the seller card, the offer page and
// its dialogs, and the sentence under an answered offer.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
QString n(qint64 v) { return QString::number(v); }
}  // namespace

QString AppLocalizationsKn::rsRefusedAccept() const {
    return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
}
QString AppLocalizationsKn::rsRefusedDecline() const {
    return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
}
QString AppLocalizationsKn::rsPendingAccept() const {
    return QStringLiteral(
        "ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ. ಸರ್ವರ್ಗೆ ತಲುಪಿದ ನಂತರ ಸ್ಟಾಕ್ "
        "ಬದಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::rsPendingDecline() const {
    return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::rsSettledAccepted() const { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ. ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ."); }
QString AppLocalizationsKn::rsSettledDeclined() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ."); }
QString AppLocalizationsKn::rsNotAcceptedExpired() const {
    return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಸರ್ವರ್ಗೆ ತಲುಪುವ ಮೊದಲು ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿಯಿತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedCancelled() const {
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಹಿಂಪಡೆದಿದ್ದಾರೆ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedDeclined() const {
    return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ತಿರಸ್ಕರಿಸಲ್ಪಟ್ಟಿತ್ತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedUnavailable() const {
    return QStringLiteral("ಈ ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ಲಭ್ಯವಿಲ್ಲ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("ಈ ಐಟಂಗಳಲ್ಲಿ ಯಾವುದನ್ನೂ ಈಗ ಸೇರಿಸಲಾಗದು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotDeclinedAccepted() const {
    return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ಸ್ವೀಕರಿಸಲ್ಪಟ್ಟಿತ್ತು, ಆದ್ದರಿಂದ ತಿರಸ್ಕರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotDeclinedCancelled() const {
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಅನ್ನು ಈಗಾಗಲೇ ಹಿಂಪಡೆದಿದ್ದರು.");
}
QString AppLocalizationsKn::rsNotDeclinedExpired() const { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಈಗಾಗಲೇ ಮುಗಿದಿತ್ತು."); }
QString AppLocalizationsKn::rsServerHasAnswer() const { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಉತ್ತರ ಇದೆ."); }
QString AppLocalizationsKn::rsChipPending() const { return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ"); }
QString AppLocalizationsKn::rsChipRefused() const { return QStringLiteral("ಕಳುಹಿಸಿಲ್ಲ"); }
QString AppLocalizationsKn::rsChipNew() const { return QStringLiteral("ಹೊಸದು"); }
QString AppLocalizationsKn::rsChipAccepted() const { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipDeclined() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipWithdrawn() const { return QStringLiteral("ಹಿಂಪಡೆಯಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipExpired() const { return QStringLiteral("ಅವಧಿ ಮುಗಿದಿದೆ"); }
QString AppLocalizationsKn::rsInboxTitle() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು"); }
QString AppLocalizationsKn::rsEmpty() const { return QStringLiteral("ಯಾವುದೇ ರೀಸ್ಟಾಕ್ ಆಫರ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rsASalesperson() const { return QStringLiteral("ಒಬ್ಬ ಸೇಲ್ಸ್ಪರ್ಸನ್"); }
QString AppLocalizationsKn::rsBannerWaiting(qint64 count) const {
    return count == 1 ? QStringLiteral("1 ರೀಸ್ಟಾಕ್ ಆಫರ್ ಕಾಯುತ್ತಿದೆ") : n(count) + QStringLiteral(" ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು ಕಾಯುತ್ತಿವೆ");
}
QString AppLocalizationsKn::rsBannerWaitingSubtitle() const {
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಐಟಂಗಳನ್ನು ರೀಸ್ಟಾಕ್ ಮಾಡಲು ಆಫರ್ ನೀಡಿದ್ದಾರೆ");
}
QString AppLocalizationsKn::rsBannerPastSubtitle() const { return QStringLiteral("ಹಿಂದಿನ ಆಫರ್ಗಳನ್ನು ನೋಡಿ"); }
QString AppLocalizationsKn::rsBannerOpen() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಕೋಟ್ಗಳನ್ನು ತೆರೆಯಿರಿ"); }
QString AppLocalizationsKn::rsOfferedBy() const { return QStringLiteral("ಆಫರ್ ಕಳುಹಿಸಿದವರು"); }
QString AppLocalizationsKn::rsPhone() const { return QStringLiteral("ಫೋನ್"); }
QString AppLocalizationsKn::rsPhotoLabel() const { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಫೋಟೋ"); }
QString AppLocalizationsKn::rsPhotoUnavailable() const { return QStringLiteral("ಫೋಟೋ ಈಗ ಲಭ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::rsPhotoNote() const {
    return QStringLiteral("ಫೋಟೋ ನೀವು ನೋಡುತ್ತಿರುವವರೆಗೆ ಮಾತ್ರ ತೋರಿಸಲಾಗುತ್ತದೆ. ಇದನ್ನು ಈ ಫೋನ್ನಲ್ಲಿ ಉಳಿಸಲಾಗುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsHidePhoto() const { return QStringLiteral("ಫೋಟೋ ಮರೆಮಾಡಿ"); }
QString AppLocalizationsKn::rsLoadingPhoto() const { return QStringLiteral("ಫೋಟೋ ಲೋಡ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::rsPhotoOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::rsShowPhoto() const { return QStringLiteral("ಫೋಟೋ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::rsOfferTitle() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್"); }
QString AppLocalizationsKn::rsOfferMissing() const { return QStringLiteral("ಈ ಆಫರ್ ಈಗ ಈ ಫೋನ್ನಲ್ಲಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::rsOpenUntil(const QString& day) const { return day + QStringLiteral(" ವರೆಗೆ ತೆರೆದಿದೆ"); }
QString AppLocalizationsKn::rsOfferedAgo(const QString& age) const { return age + QStringLiteral(" ಆಫರ್ ನೀಡಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsOfferExpired() const { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿದಿದೆ."); }
QString AppLocalizationsKn::rsLineAdded() const { return QStringLiteral("ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsLineSkipped() const { return QStringLiteral("ಬಿಟ್ಟುಬಿಡಲಾಗಿದೆ (ಐಟಂ ಆಫ್ ಆಗಿದೆ)"); }
QString AppLocalizationsKn::rsAcceptStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಿ"); }
QString AppLocalizationsKn::rsDecline() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಿ"); }
QString AppLocalizationsKn::rsAcceptTitle() const { return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::rsAcceptText(const QString& items, const QString& amount) const {
    return QStringLiteral("ಹೇಳಿದ ಬೆಲೆಗಳಲ್ಲಿ ") + amount + QStringLiteral(" ಮೌಲ್ಯದ ") + items +
           QStringLiteral(" ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗುತ್ತದೆ. ನಿಮ್ಮ ಮಾರಾಟ ಬೆಲೆಗಳು ಹಾಗೆಯೇ ಇರುತ್ತವೆ.") + QStringLiteral("\n\n") +
           QStringLiteral(
               "ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ನಿಮ್ಮ ಮುಂದೆ ಇದ್ದು ಈ ಸ್ಟಾಕ್ ತಲುಪಿಸುತ್ತಿದ್ದರೆ ಮಾತ್ರ ಸ್ವೀಕರಿಸಿ. ಸ್ವೀಕರಿಸಿದ ನಂತರ ಅದು ನಿಮ್ಮ "
               "ಸ್ಟಾಕ್ಗೆ ಸೇರುತ್ತದೆ ಮತ್ತು ಹಿಂತಿರುಗಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::rsProceed() const { return QStringLiteral("ಮುಂದುವರಿಸಿ"); }
QString AppLocalizationsKn::rsDeclineSummary(const QString& amount, const QString& from) const {
    return from + QStringLiteral(" ಅವರ ") + amount + QStringLiteral(" ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?");
}
QString AppLocalizationsKn::rsDeclineTitle() const { return QStringLiteral("ಈ ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::rsDeclineWhy() const { return QStringLiteral("ನೀವು ಏಕೆ ತಿರಸ್ಕರಿಸುತ್ತಿದ್ದೀರಿ? ಒಂದನ್ನು ಆರಿಸಿ."); }
QString AppLocalizationsKn::rsReasonPriceTooHigh() const { return QStringLiteral("ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚು"); }
QString AppLocalizationsKn::rsReasonBoughtElsewhere() const { return QStringLiteral("ಬೇರೆಡೆ ಖರೀದಿಸಿದೆ"); }
QString AppLocalizationsKn::rsReasonOutOfBudget() const { return QStringLiteral("ಬಜೆಟ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rsReasonOther() const { return QStringLiteral("ಬೇರೆ ಕಾರಣ"); }
QString AppLocalizationsKn::rsDeclinePrivacy() const {
    return QStringLiteral(
        "ಯಾವ ಕಾರಣವನ್ನು ಎಷ್ಟು ಅಂಗಡಿಗಳು ಹೇಳಿದವು ಎಂಬುದನ್ನು ಮಾತ್ರ ಸೇಲ್ಸ್ಪರ್ಸನ್ ನೋಡುತ್ತಾರೆ, ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಎಂದಿಗೂ ಅಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotNow() const { return QStringLiteral("ಈಗ ಬೇಡ"); }
QString AppLocalizationsKn::rsOnlyOwner() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗೆ ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಉತ್ತರಿಸಬಹುದು."); }
QString AppLocalizationsKn::rsQueued() const { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದ ಕೂಡಲೇ ಸರ್ವರ್ಗೆ ಹೋಗುತ್ತದೆ."); }
QString AppLocalizationsKn::rsAlreadyPending() const { return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಈಗಾಗಲೇ ದಾರಿಯಲ್ಲಿದೆ."); }
QString AppLocalizationsKn::rsNotAllowed() const { return QStringLiteral("ಈ ಆಫರ್ಗೆ ಇನ್ನು ಉತ್ತರಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::rsJustNow() const { return QStringLiteral("ಈಗಷ್ಟೇ"); }
QString AppLocalizationsKn::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ"); }
QString AppLocalizationsKn::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ"); }
QString AppLocalizationsKn::rsDaysAgo(qint64 v) const {
    return pluralIsOne(v) ? n(v) + QStringLiteral(" ದಿನದ ಹಿಂದೆ") : n(v) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
}

}  // namespace tavelko
