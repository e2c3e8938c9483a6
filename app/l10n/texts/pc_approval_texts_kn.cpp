// PcApprovalTexts in Kannada.
#include "l10n/texts/pc_approval_texts.h"

namespace tavelko {
namespace {

// Gives the Kannada wording for the same path: scan the code, look at the request, approve or deny
// it, and read why it failed if it did. Each method answers from literals and its own arguments
// alone, so none depends on an earlier call. Other files cannot name the class; they call
// newPcApprovalTextsKn and work through PcApprovalTexts. The override marks make the compiler
// reject a method whose signature no longer matches the base.
class PcApprovalTextsKn final : public PcApprovalTexts {
public:
    PcApprovalTextsKn() : PcApprovalTexts(AppLanguage::Kn) {}

    QString qrsClose() const override { return QStringLiteral("ಸ್ಕ್ಯಾನರ್ ಮುಚ್ಚಿ"); }
    QString qrsPcHint() const override {
        // An invisible zero-width non-joiner stands between the borrowed word for screen and its
        // case ending. Without it the neighbouring letters would fuse into a conjunct, so keep it
        // when retyping. Other sentences in this class rely on it in the same way.
        return QStringLiteral(
            "ಕಂಪ್ಯೂಟರ್ ಸ್ಕ್ರೀನ್‌ನಲ್ಲಿರುವ ಕೋಡ್ ಕಡೆ ಕ್ಯಾಮೆರಾ ಹಿಡಿಯಿರಿ.");
    }
    QString qrsNotPcCode() const override { return QStringLiteral("ಇದು Tavelko ಸೈನ್ ಇನ್ ಕೋಡ್ ಅಲ್ಲ."); }
    QString qrsPermissionOff() const override {
        return QStringLiteral(
            "ಕ್ಯಾಮೆರಾ ಅನುಮತಿ ಆಫ್ ಆಗಿದೆ. ಫೋನ್ ಸೆಟ್ಟಿಂಗ್ಸ್‌ನಲ್ಲಿ ಈ ಆ್ಯಪ್‌ಗೆ ಕ್ಯಾಮೆರಾ ಅನುಮತಿಸಿ, ಇಲ್ಲವೇ ಕೋಡ್ ಅನ್ನು "
            "ಪೇಸ್ಟ್ ಮಾಡಿ.");
    }
    QString qrsCannotStart() const override { return QStringLiteral("ಕ್ಯಾಮೆರಾ ಶುರುವಾಗಲಿಲ್ಲ. ಕೋಡ್ ಅನ್ನು ಪೇಸ್ಟ್ ಮಾಡಿ."); }

    QString pcaTitle() const override {
        return QStringLiteral(
            "ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಮಾಡಬೇಕೆ?");
    }
    QString pcaLoading() const override { return QStringLiteral("ವಿನಂತಿಯನ್ನು ನೋಡಲಾಗುತ್ತಿದೆ…"); }
    QString pcaComputer(const QString& label) const override { return QStringLiteral("ಕಂಪ್ಯೂಟರ್: ") + label; }
    QString pcaAComputer() const override { return QStringLiteral("ಒಂದು ಕಂಪ್ಯೂಟರ್"); }
    // As in Hindi, the time leads and the words follow, so the separating space belongs to the
    // start of the literal.
    QString pcaAskedAt(const QString& time) const override { return time + QStringLiteral(" ಸಮಯಕ್ಕೆ ಕೇಳಲಾಗಿದೆ"); }
    // Expects a 24-hour time. For 23 and 9 the remainder is 11, giving "11:09" and the afternoon
    // word; for 0 and 9 it is 0, giving "12:09" and the forenoon word.
    QString pcaTimeOfDay(int hour, int minute) const override {
        const int h = hour % 12 == 0 ? 12 : hour % 12;
        // The choice of suffix needs its parentheses, because + binds tighter than ?: and would
        // otherwise pull the whole sum into the condition. The suffix follows the clock time, with
        // its own leading space.
        return QString::number(h) + u':' + QStringLiteral("%1").arg(minute, 2, 10, QChar(u'0')) +
               (hour >= 12 ? QStringLiteral(" ಅಪರಾಹ್ನ") : QStringLiteral(" ಪೂರ್ವಾಹ್ನ"));
    }
    QString pcaRoleSeller() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಸೈನ್ ಇನ್");
    }
    QString pcaRoleOwner() const override { return QStringLiteral("ಅಂಗಡಿ ಮಾಲೀಕರ ಸೈನ್ ಇನ್"); }
    QString pcaSignsOutIn12Hours() const override { return QStringLiteral("ಇದು 12 ಗಂಟೆಗಳ ನಂತರ ಸೈನ್ ಔಟ್ ಆಗುತ್ತದೆ."); }
    QString pcaStaysFor30Days() const override { return QStringLiteral("ಇದು 30 ದಿನ ಸೈನ್ ಇನ್ ಆಗಿರುತ್ತದೆ."); }
    QString pcaWarning() const override { return QStringLiteral("ನೀವು ಇದೇ ಕಂಪ್ಯೂಟರ್ ಮುಂದೆ ಕುಳಿತಿದ್ದರೆ ಮಾತ್ರ ಅನುಮೋದಿಸಿ."); }
    QString pcaApprove() const override { return QStringLiteral("ಅನುಮೋದಿಸಿ"); }
    QString pcaDeny() const override { return QStringLiteral("ನಿರಾಕರಿಸಿ"); }
    QString pcaApproved() const override { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ. ಕಂಪ್ಯೂಟರ್ ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ."); }
    QString pcaRefused() const override { return QStringLiteral("ನಿರಾಕರಿಸಲಾಗಿದೆ. ಕಂಪ್ಯೂಟರ್ ಸೈನ್ ಇನ್ ಆಗಿಲ್ಲ."); }
    QString pcaClose() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
    QString pcaLockReason() const override {
        return QStringLiteral(
            "ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಮಾಡಲು, ಇದು ನೀವೇ ಎಂದು ಖಚಿತಪಡಿಸಿ.");
    }
    QString pcaLockCancelled() const override { return QStringLiteral("ಸ್ಕ್ರೀನ್ ಲಾಕ್ ಖಚಿತವಾಗಲಿಲ್ಲ, ಹಾಗಾಗಿ ಏನೂ ಅನುಮೋದನೆ ಆಗಿಲ್ಲ."); }
    QString pcaNoScreenLock() const override {
        return QStringLiteral(
            "ಅನುಮೋದಿಸಲು ಈ ಫೋನ್‌ಗೆ ಸ್ಕ್ರೀನ್ ಲಾಕ್ ಬೇಕು. ಫೋನ್ ಸೆಟ್ಟಿಂಗ್ಸ್‌ನಲ್ಲಿ ಫಿಂಗರ್‌ಪ್ರಿಂಟ್, ಪಿನ್ ಅಥವಾ ಪ್ಯಾಟರ್ನ್ "
            "ಹಾಕಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString pcaNotFound() const override {
        return QStringLiteral(
            "ಈ ಸೈನ್ ಇನ್ ಕೋಡ್ ಸರಿಯಿಲ್ಲ. ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ಹೊಸ ಕೋಡ್ ಪಡೆಯಿರಿ.");
    }
    QString pcaExpired() const override {
        return QStringLiteral(
            "ಈ ಕೋಡ್‌ನ ಅವಧಿ ಮುಗಿದಿದೆ. ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ಹೊಸ ಕೋಡ್ ಪಡೆಯಿರಿ.");
    }
    // Does not say which answer was given, so it fits a request that was approved as well as one
    // that was denied. A new code is suggested only if the computer did not sign in.
    QString pcaDecided() const override {
        return QStringLiteral(
            "ಈ ಸೈನ್ ಇನ್‌ಗೆ ಈಗಾಗಲೇ ಉತ್ತರ ನೀಡಲಾಗಿದೆ. ಕಂಪ್ಯೂಟರ್ ಸೈನ್ ಇನ್ ಆಗದಿದ್ದರೆ, ಅದರಿಂದ ಹೊಸ ಕೋಡ್ ಪಡೆಯಿರಿ.");
    }
    QString pcaNotOwner() const override {
        return QStringLiteral(
            "ಕೌಂಟರ್ ಅಥವಾ ಸಹಾಯಕರ ಫೋನ್‌ನಿಂದ ಅನುಮೋದಿಸಲು ಆಗುವುದಿಲ್ಲ. ಅಂಗಡಿ ಮಾಲೀಕರ ಅಥವಾ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಫೋನ್ ಬಳಸಿ.");
    }
    // The first literal ends in a space so that the joined sentence does not run two words
    // together.
    QString pcaDeviceLimit() const override {
        return QStringLiteral(
            "ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಹಾಗಾಗಿ ಈ ಕಂಪ್ಯೂಟರ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ "
            "ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಬಳಸದ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString pcaSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ, ನಂತರ ಇನ್ನೊಮ್ಮೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString pcaOffline() const override { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString pcaWrongRoleAsOwner() const override {
        return QStringLiteral(
            "ಈ ಕಂಪ್ಯೂಟರ್ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಸೈನ್ ಇನ್ ಕೇಳಿದೆ, ಆದರೆ ಈ ಫೋನ್ ಅಂಗಡಿಯವರ ಮೋಡ್‌ನಲ್ಲಿದೆ. ಈ ಫೋನ್‌ನಲ್ಲಿ "
            "ಸೇಲ್ಸ್‌ಪರ್ಸನ್‌ಗೆ ಬದಲಿಸಿ, ನಂತರ ಮತ್ತೆ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    // Here the phone is in Salesperson mode and the computer wants the owner's sign-in, so the
    // advice is to switch to the shopkeeper mode and scan again. pcaWrongRoleAsOwner is the mirror
    // image.
    QString pcaWrongRoleAsSeller() const override {
        return QStringLiteral(
            "ಈ ಕಂಪ್ಯೂಟರ್ ಅಂಗಡಿ ಮಾಲೀಕರ ಸೈನ್ ಇನ್ ಕೇಳಿದೆ, ಆದರೆ ಈ ಫೋನ್ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಮೋಡ್‌ನಲ್ಲಿದೆ. ಈ ಫೋನ್‌ನಲ್ಲಿ "
            "ಅಂಗಡಿಯವರಿಗೆ ಬದಲಿಸಿ, ನಂತರ ಮತ್ತೆ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    QString pcaApproverGone() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಖಾತೆಗೆ ಈಗ ಈ ಪಾತ್ರ ಇಲ್ಲ, ಹಾಗಾಗಿ ಅನುಮೋದಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಖಾತೆ ಪರಿಶೀಲಿಸಿ, ನಂತರ "
            "ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ಹೊಸ ಕೋಡ್ ಪಡೆಯಿರಿ.");
    }
};

}  // namespace

// Ownership passes to the caller, since no parent is given and no pointer is kept here.
PcApprovalTexts* newPcApprovalTextsKn() { return new PcApprovalTextsKn; }

}  // namespace tavelko
