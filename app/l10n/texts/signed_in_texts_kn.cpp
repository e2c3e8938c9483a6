// SignedInTexts in Kannada.
#include "l10n/texts/signed_in_texts.h"

namespace tavelko {
namespace {

// Gives the Kannada wording for the list of signed-in devices, the sign-out dialogs and their
// error messages. The caller picks a method and passes the number or name. The method joins it
// with fixed Kannada pieces and returns a new string, so the class keeps no state of its own and
// the methods can be called in any order. Counts go through n(), which writes plain digits without
// grouping, such as 1200. Callers outside get the set only from the factory at the end, as a
// pointer to the base class.
QString n(qint64 v) { return QString::number(v); }

class SignedInTextsKn final : public SignedInTexts {
public:
    // The tag given to the base class has to match the language of the strings below.
    SignedInTextsKn() : SignedInTexts(AppLanguage::Kn) {}

    QString sdRefresh() const override { return QStringLiteral("ರಿಫ್ರೆಶ್ ಮಾಡಿ"); }
    QString sdSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. ನಿಮ್ಮ ಸಾಧನಗಳನ್ನು ನೋಡಲು ಮತ್ತು ನಿರ್ವಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString sdSignInAgain() const override { return QStringLiteral("ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString sdTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    QString sdThisDevice() const override { return QStringLiteral("ಈ ಸಾಧನ"); }
    QString sdOtherDevices() const override { return QStringLiteral("ನಿಮ್ಮ ಇತರ ಸಾಧನಗಳು"); }
    QString sdNoOthers() const override { return QStringLiteral("ನೀವು ಬೇರೆ ಯಾವುದೇ ಸಾಧನದಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಿಲ್ಲ."); }
    QString sdCountersTitle() const override { return QStringLiteral("ಕೌಂಟರ್‌ಗಳು"); }
    QString sdCountersLine() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿಯ ಕ್ಯಾಷಿಯರ್ ಮತ್ತು ಹೆಲ್ಪರ್ ಕೌಂಟರ್‌ಗಳು. ಅವನ್ನು ಅಲ್ಲೇ ಸೇರಿಸಿ ಅಥವಾ ತೆಗೆದುಹಾಕಿ.");
    }
    QString sdSignOutAllLine() const override {
        return QStringLiteral(
            "ಈ ಖಾತೆಯ ಎಲ್ಲಾ ಸೈನ್ ಇನ್‌ಗಳನ್ನು ಕೊನೆಗೊಳಿಸುತ್ತದೆ, ಈ ಫೋನ್‌ನದೂ ಸೇರಿ.");
    }
    QString sdSignOutAll() const override { return QStringLiteral("ಎಲ್ಲಾ ಸಾಧನಗಳಿಂದ ಸೈನ್ ಔಟ್ ಮಾಡಿ"); }
    // The 15 minutes are part of the sentence, not a parameter, so the text must be edited if that
    // period changes. The pieces are joined by the compiler, and the space at the end of each
    // broken line keeps the words apart.
    QString sdLimitNote() const override {
        return QStringLiteral(
            "ಸಾಧನವನ್ನು ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅದರ ಸಿಂಕ್ ಮಾತ್ರ ನಿಲ್ಲುತ್ತದೆ. ಕಳೆದುಹೋದ ಫೋನ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಇರುವ ಅಂಗಡಿಯ ಡೇಟಾ "
            "ಅದರಲ್ಲೇ ಉಳಿಯುತ್ತದೆ, ಮತ್ತು ಇನ್ನೂ ಆ್ಯಪ್ ಲಾಕ್ ಇಲ್ಲ. ಸೈನ್ ಔಟ್ ಆದ ನಂತರವೂ ಆ ಸಾಧನ 15 ನಿಮಿಷಗಳವರೆಗೆ ಕೆಲಸ "
            "ಮಾಡಬಹುದು.");
    }
    QString sdPhone() const override { return QStringLiteral("ಫೋನ್"); }
    QString sdShopkeeper() const override { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
    QString sdSalesperson() const override { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್"); }
    QString sdCounter(const QString& code) const override { return QStringLiteral("ಕೌಂಟರ್ ") + code; }
    QString sdSeenJustNow() const override { return QStringLiteral("ಈಗಷ್ಟೇ ಕಂಡಿದೆ"); }
    // Only the middle part depends on the count: 1 takes the singular, and 5 gives "ಕೊನೆಯ ಬಾರಿ 5
    // ನಿಮಿಷಗಳ ಹಿಂದೆ ಕಂಡಿದೆ". Zero would read as "0 ನಿಮಿಷಗಳ", while sdSeenJustNow has wording
    // without a number.
    QString sdSeenMinutes(qint64 v) const override {
        return QStringLiteral("ಕೊನೆಯ ಬಾರಿ ") +
               (v == 1 ? QStringLiteral("1 ನಿಮಿಷದ ಹಿಂದೆ") : n(v) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ")) + QStringLiteral(" ಕಂಡಿದೆ");
    }
    // Expects whole hours: nothing is converted here, so passing 120 minutes would read as 120
    // hours.
    QString sdSeenHours(qint64 v) const override {
        return QStringLiteral("ಕೊನೆಯ ಬಾರಿ ") +
               (v == 1 ? QStringLiteral("1 ಗಂಟೆಯ ಹಿಂದೆ") : n(v) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ")) + QStringLiteral(" ಕಂಡಿದೆ");
    }
    QString sdSeenDays(qint64 v) const override {
        return QStringLiteral("ಕೊನೆಯ ಬಾರಿ ") +
               (v == 1 ? QStringLiteral("1 ದಿನದ ಹಿಂದೆ") : n(v) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ")) + QStringLiteral(" ಕಂಡಿದೆ");
    }
    QString sdSignOut() const override { return QStringLiteral("ಸೈನ್ ಔಟ್"); }
    // Kannada puts the object before the verb, so the name opens the sentence and the literal
    // starts with the separating space. An empty name would leave that space in front.
    QString sdSignOutOneTitle(const QString& name) const override {
        return name + QStringLiteral(" ಅನ್ನು ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೇ?");
    }
    // The bracketed words send the reader to a note below, so this body needs such a note under
    // it. sdLimitNote explains the same point about data that stays on the device.
    QString sdSignOutOneBody() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ನಿಮ್ಮ ಅಂಗಡಿಯೊಂದಿಗೆ ಸಿಂಕ್ ಮಾಡುವುದನ್ನು ನಿಲ್ಲಿಸುತ್ತದೆ ಮತ್ತು ಕೋಡ್ ಬಳಸಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಬೇಕು. ಅದರಲ್ಲಿ "
            "ಈಗಾಗಲೇ ಇರುವ ಅಂಗಡಿಯ ಡೇಟಾ ಅದರಲ್ಲೇ ಉಳಿಯುತ್ತದೆ (ಕೆಳಗಿನ ಸೂಚನೆ ನೋಡಿ).");
    }
    QString sdCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString sdSignedOut(const QString& name) const override { return name + QStringLiteral(" ಸೈನ್ ಔಟ್ ಆಯಿತು."); }
    // Unlike sdAllBody, this says nothing about counters or about shop data being removed from the
    // phone.
    QString sdAllBodySeller() const override {
        return QStringLiteral(
            "ಈ ಫೋನ್‌ನಲ್ಲಿ ಮತ್ತು ನೀವು ಸೈನ್ ಇನ್ ಆಗಿರುವ ಪ್ರತಿಯೊಂದು ಫೋನ್ ಅಥವಾ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ನೀವು ಸೈನ್ ಔಟ್ ಆಗುತ್ತೀರಿ. "
            "ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಲು ಹೊಸ ಒನ್-ಟೈಮ್ ಕೋಡ್ ಬೇಕು.");
    }
    // Promises that the counters keep working, which stops being true if the choice worded by
    // sdRemoveCounters is also taken.
    QString sdAllBody() const override {
        return QStringLiteral(
            "ಈ ಫೋನ್‌ನಲ್ಲಿ ಮತ್ತು ನೀವು ಸೈನ್ ಇನ್ ಆಗಿರುವ ಪ್ರತಿಯೊಂದು ಫೋನ್ ಅಥವಾ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ನೀವು ಸೈನ್ ಔಟ್ ಆಗುತ್ತೀರಿ. "
            "ಕ್ಯಾಷಿಯರ್ ಮತ್ತು ಹೆಲ್ಪರ್ ಕೌಂಟರ್‌ಗಳು ಕೆಲಸ ಮಾಡುತ್ತಲೇ ಇರುತ್ತವೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಲು ಹೊಸ ಒನ್-ಟೈಮ್ ಕೋಡ್ "
            "ಬೇಕು. ಸೈನ್ ಔಟ್‌ನಂತೆಯೇ, ಅಂಗಡಿಯ ಡೇಟಾವನ್ನು ಈ ಫೋನ್‌ನಿಂದ ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ.");
    }
    QString sdRemoveCounters() const override {
        return QStringLiteral(
            "ಎಲ್ಲಾ ಕ್ಯಾಷಿಯರ್ ಮತ್ತು ಹೆಲ್ಪರ್ ಕೌಂಟರ್‌ಗಳನ್ನೂ ತೆಗೆದುಹಾಕಿ");
    }
    // Removing a counter erases its data, whereas sdSignOutOneBody says that a signed-out device
    // keeps what it has. The two texts must not be swapped.
    QString sdRemoveWarning() const override {
        return QStringLiteral("ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿದರೆ ಆ ಸಾಧನದಲ್ಲಿರುವ ಅದರ ಡೇಟಾ ಅಳಿಸಿಹೋಗುತ್ತದೆ, ಇನ್ನೂ ಕಳುಹಿಸದ ಮಾರಾಟಗಳೂ ಸೇರಿ.");
    }
    QString sdAllConfirm() const override { return QStringLiteral("ಎಲ್ಲೆಡೆಯಿಂದ ಸೈನ್ ಔಟ್ ಮಾಡಿ"); }
    // Whole sentences are kept for each form because the noun, the pronoun and the verb all
    // change: "ಅದು ಕಳೆದುಹೋಗುತ್ತದೆ" for 1, "ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ" for more.
    QString sdUnsent(qint64 v) const override {
        if (v == 1)
            return QStringLiteral(
                "1 ಬದಲಾವಣೆಯನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅದು ಕಳೆದುಹೋಗುತ್ತದೆ. ಅದು ಕಳುಹಿಸಿದ ನಂತರ "
                "ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
        return n(v) +
               QStringLiteral(
                   " ಬದಲಾವಣೆಗಳನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ. ಅವು "
                   "ಕಳುಹಿಸಿದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // Both forms mention a red bar below, so the text depends on the screen layout and on that
    // bar's colour.
    QString sdAttention(qint64 v) const override {
        if (v == 1)
            return QStringLiteral(
                "1 ವಿಷಯಕ್ಕೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಕೈಬಿಟ್ಟದ್ದು) ಮತ್ತು ಅದನ್ನು ಇನ್ನೂ "
                "ನೋಡಿಲ್ಲ. ಮೊದಲು ಅದನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ ಔಟ್ ಮಾಡಿ.");
        return n(v) + QStringLiteral(
                          " ವಿಷಯಗಳಿಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಕೈಬಿಟ್ಟದ್ದು) ಮತ್ತು "
                          "ಅವನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅವನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ ಔಟ್ ಮಾಡಿ.");
    }
    QString sdStillSignedIn() const override {
        return QStringLiteral(
            "ನೀವು ಈ ಫೋನ್‌ನಲ್ಲಿ ಇನ್ನೂ ಸೈನ್ ಇನ್ ಆಗಿದ್ದೀರಿ.");
    }
    QString sdCountersRemoved(qint64 v) const override {
        return v == 1
                   ? QStringLiteral("ಸಮಸ್ಯೆಗೆ ಮೊದಲು 1 ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಲಾಗಿತ್ತು.")
                   : QStringLiteral("ಸಮಸ್ಯೆಗೆ ಮೊದಲು ") + n(v) +
                         QStringLiteral(
                             " ಕೌಂಟರ್‌ಗಳನ್ನು ತೆಗೆದುಹಾಕಲಾಗಿತ್ತು.");
    }
    QString sdNotAllowed() const override { return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಅದನ್ನು ಮಾಡಲು ಅನುಮತಿ ಇಲ್ಲ."); }
    QString sdNotAccepted() const override { return QStringLiteral("ಸರ್ವರ್ ಅದನ್ನು ಒಪ್ಪಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString sdTooManyUnknown() const override { return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    // The unit word stays the same for 1 and for 30, so no singular branch is needed.
    // sdTooManyUnknown covers the case with no known waiting time.
    QString sdTooManySeconds(qint64 v) const override {
        return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು ") + n(v) + QStringLiteral(" ಸೆಕೆಂಡ್ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString sdTooManyMinutes(qint64 v) const override {
        return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು ") + n(v) + QStringLiteral(" ನಿಮಿಷ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString sdOffline() const override {
        return QStringLiteral(
            "ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಪರದೆಗೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಬಿಲ್ಲಿಂಗ್‌ಗೆ ಇದರಿಂದ ತೊಂದರೆ ಇಲ್ಲ.");
    }
    // Says that the service could not be reached, while sdOffline blames the internet connection
    // itself.
    QString sdUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
};

}  // namespace

// Nothing here keeps the new object or gives it a parent, so the caller has to take charge of its
// lifetime.
SignedInTexts* newSignedInTextsKn() { return new SignedInTextsKn; }

}  // namespace tavelko
