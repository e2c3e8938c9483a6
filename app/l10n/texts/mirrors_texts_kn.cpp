// MirrorsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/mirrors_texts.h"

namespace tavelko {
namespace {

// Provides the Kannada wording for last-seen times and for low-stock sharing, through the shared
// MirrorsTexts interface. A caller picks the language once, by choosing which factory to call, and
// virtual calls then reach these texts. Only the three count methods do any work, choosing a
// singular or plural ending; the others return a constant sentence. The object holds no fields of
// its own, so the same call with the same count gives the same text.
class MirrorsTextsKn final : public MirrorsTexts {
public:
    MirrorsTextsKn() : MirrorsTexts(AppLanguage::Kn) {}

    QString mrSeenNever() const override { return QStringLiteral("ಎಂದಿಗೂ ಇಲ್ಲ"); }
    QString mrSeenJustNow() const override { return QStringLiteral("ಇದೀಗ"); }
    // The ending changes along with the number: 1 gives "1 ನಿಮಿಷ ಹಿಂದೆ", and 5 gives "5 ನಿಮಿಷಗಳ
    // ಹಿಂದೆ" with the plural suffix. Since the two forms differ inside the word, the singular is
    // kept as a whole literal instead of being built from the number.
    QString mrSeenMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ನಿಮಿಷ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ");
    }
    // QString::number writes plain Western digits without grouping, so 24 is shown as "24" and not
    // in Kannada numerals. That matches the digit typed into the singular literal.
    QString mrSeenHoursAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ಗಂಟೆ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ");
    }
    // Any count other than 1 takes the plural, including 0, which gives "0 ದಿನಗಳ ಹಿಂದೆ". A
    // negative count would be printed with its minus sign, so the caller should pass the elapsed
    // time as zero or more.
    QString mrSeenDaysAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ದಿನ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
    }
    QString mrSharingTitle() const override { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಹಂಚಿಕೊಳ್ಳಿ"); }
    QString mrSeeIntro() const override {
        return QStringLiteral("ಇದು ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಪ್ರದೇಶವನ್ನು ನೋಡಿಕೊಳ್ಳುವ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಇವುಗಳನ್ನು ನೋಡಬಹುದು:");
    }
    QString mrSeeShop() const override {
        return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ನಿಖರವಾದ ಸ್ಥಳ, ಮತ್ತು ಅದು ಅವರಿಂದ ಎಷ್ಟು ದೂರದಲ್ಲಿದೆ.");
    }
    QString mrSeeProducts() const override {
        return QStringLiteral("ನಿಮ್ಮ ಯಾವ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾಗುತ್ತಿವೆ: ಹೆಸರು, ವರ್ಗ, ಘಟಕ, ಎಷ್ಟು ಉಳಿದಿವೆ, ನಿಮ್ಮ ಎಚ್ಚರಿಕೆ ಮಟ್ಟ ಮತ್ತು ಯಾವಾಗಿನಿಂದ.");
    }
    // States when salespeople are told, with the 15 minutes fixed in the wording. A change to the
    // timing has to be made here as well as in the English and Hindi texts, since no value is
    // shared between them.
    QString mrSharingAlerts() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾದಾಗ ಅವರಿಗೆ ತಿಳಿಸಲೂಬಹುದು: ಅವರು ಹತ್ತಿರದಿಂದ ಗಮನಿಸುವ ಅಂಗಡಿಗಳ ಬಗ್ಗೆ ತಕ್ಷಣ, ಉಳಿದ ಪ್ರತಿಯೊಂದು ಅಂಗಡಿಯ ಬಗ್ಗೆ ಸುಮಾರು ಪ್ರತಿ 15 ನಿಮಿಷಕ್ಕೊಮ್ಮೆ ಒಂದು ಸಾರಾಂಶದಲ್ಲಿ.");
    }
    QString mrSharingNever() const override {
        return QStringLiteral("ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳು, ವೆಚ್ಚಗಳು, ಮಾರಾಟ, ಲಾಭ ಅಥವಾ ಫೋನ್ ನಂಬರ್ ಅನ್ನು ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ.");
    }
    QString mrSharingOffers() const override {
        return QStringLiteral("ಅವರು ನಿಮಗೆ ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳನ್ನು ಕಳುಹಿಸಬಹುದು. ನೀವು ಒಂದನ್ನು ಒಪ್ಪುವವರೆಗೆ ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಏನೂ ಸೇರುವುದಿಲ್ಲ.");
    }
    // Makes three promises about behaviour outside this class: off at first, changes apply at
    // once, and sent offers stay open. If one of these rules changes, this text has to change with
    // it.
    QString mrSharingFooter() const override {
        return QStringLiteral("ಮೊದಲಿಗೆ ಆಫ್ ಇರುತ್ತದೆ. ಬದಲಾವಣೆ ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಕಳುಹಿಸಿದ ಆಫರ್ಗಳು ತೆರೆದೇ ಇರುತ್ತವೆ.");
    }
    QString mrSwitchTitle() const override { return QStringLiteral("ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಅನ್ನು ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
    QString mrSwitchOn() const override { return QStringLiteral("ಆನ್: ನಿಮ್ಮ ಪ್ರದೇಶದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಬಹುದು."); }
    QString mrSwitchOff() const override { return QStringLiteral("ಆಫ್: ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
    // Tells the owner that the location used for customer search is the same one salespeople need,
    // so there is nothing separate to set up for sharing.
    QString mrNoLocation() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಇನ್ನೂ ಸ್ಥಳ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಅದನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ. ಮೆನುವಿನಲ್ಲಿ ಗ್ರಾಹಕ ಹುಡುಕಾಟದ ಅಡಿಯಲ್ಲಿ ಅದನ್ನು ಸೇರಿಸಿ. ಇದು ಅದೇ ಸ್ಥಳ.");
    }
    QString mrSharingSaved() const override { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಇದು ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ."); }
    QString mrNothingChanged() const override { return QStringLiteral("ಏನೂ ಬದಲಾಗಿಲ್ಲ."); }
    QString mrSharingSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಬದಲಾಯಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    // Meant for a signed-in user who is not the owner. An ended sign-in has its own text,
    // mrSharingSessionEnded, because signing in again helps there and would not help here.
    QString mrSharingNotAllowed() const override { return QStringLiteral("ಇದನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು."); }
    QString mrSharingNotFound() const override { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ."); }
    QString mrSharingOffline() const override {
        return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
    }
    QString mrSharingUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
};

}  // namespace

// The new object is handed over with no parent set here, so its lifetime is for the receiving code
// to manage.
MirrorsTexts* newMirrorsTextsKn() { return new MirrorsTextsKn; }

}  // namespace tavelko
