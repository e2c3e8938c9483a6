// PcApprovalTexts in English.
#include "l10n/texts/pc_approval_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for a phone that scans a sign-in code on a computer's screen and
// then approves or denies that computer. The methods starting with qrs cover scanning; those
// starting with pca cover the request, the answer and the reasons it can fail. No wording is kept
// as state, so calls can come in any order. The class sits in an unnamed namespace, so other files
// reach it through newPcApprovalTextsEn.
class PcApprovalTextsEn final : public PcApprovalTexts {
public:
    PcApprovalTextsEn() : PcApprovalTexts(AppLanguage::En) {}

    QString qrsClose() const override { return QStringLiteral("Close scanner"); }
    QString qrsPcHint() const override {
        return QStringLiteral("Point the camera at the code on the computer screen.");
    }
    QString qrsNotPcCode() const override { return QStringLiteral("This is not a Tavelko sign-in code."); }
    QString qrsPermissionOff() const override {
        return QStringLiteral(
            "Camera permission is off. Allow the camera for this app in the phone settings, or paste the code instead.");
    }
    QString qrsCannotStart() const override {
        return QStringLiteral("The camera could not start. Paste the code instead.");
    }

    QString pcaTitle() const override { return QStringLiteral("Sign in on a computer?"); }
    QString pcaLoading() const override { return QStringLiteral("Looking up the request…"); }
    QString pcaComputer(const QString& label) const override { return QStringLiteral("Computer: ") + label; }
    QString pcaAComputer() const override { return QStringLiteral("A computer"); }
    // Takes a time that is already text, for example one from pcaTimeOfDay: "1:05 PM" gives "Asked
    // at 1:05 PM".
    QString pcaAskedAt(const QString& time) const override { return QStringLiteral("Asked at ") + time; }
    // Turns a 24-hour time into 12-hour form: 0 and 7 give "12:07 AM", 12 and 7 give "12:07 PM",
    // 13 and 7 give "1:07 PM". Expects hour 0 to 23 and minute 0 to 59; neither is checked.
    QString pcaTimeOfDay(int hour, int minute) const override {
        const int h = hour % 12 == 0 ? 12 : hour % 12;
        // The minute is padded to two digits, so 5 becomes "05". AM or PM is taken from hour,
        // because h is 1 for both 1 and 13.
        return QString::number(h) + u':' + QStringLiteral("%1").arg(minute, 2, 10, QChar(u'0')) +
               (hour >= 12 ? QStringLiteral(" PM") : QStringLiteral(" AM"));
    }
    QString pcaRoleSeller() const override { return QStringLiteral("Salesperson sign-in"); }
    QString pcaRoleOwner() const override { return QStringLiteral("Shop owner sign-in"); }
    // The 12 is fixed in the sentence and not passed in, so a different session length means
    // editing every language. The same holds for the 30 days below.
    QString pcaSignsOutIn12Hours() const override { return QStringLiteral("It will sign out after 12 hours."); }
    QString pcaStaysFor30Days() const override { return QStringLiteral("It will stay signed in for 30 days."); }
    QString pcaWarning() const override { return QStringLiteral("Only approve if you are sitting at this computer."); }
    QString pcaApprove() const override { return QStringLiteral("Approve"); }
    QString pcaDeny() const override { return QStringLiteral("Deny"); }
    QString pcaApproved() const override { return QStringLiteral("Approved. The computer is signing in."); }
    QString pcaRefused() const override { return QStringLiteral("Refused. The computer was not signed in."); }
    QString pcaClose() const override { return QStringLiteral("Close"); }
    QString pcaLockReason() const override { return QStringLiteral("Confirm it is you, to sign in on a computer."); }
    QString pcaLockCancelled() const override {
        return QStringLiteral("The screen lock was not confirmed, so nothing was approved.");
    }
    QString pcaNoScreenLock() const override {
        // The compiler joins the two literals with nothing between them, so the space after "then"
        // must stay.
        return QStringLiteral(
            "To approve, this phone needs a screen lock. Set a fingerprint, PIN or pattern in the phone settings, then "
            "try again.");
    }
    QString pcaNotFound() const override {
        return QStringLiteral("This sign-in code is not valid. Ask the computer for a new one.");
    }
    QString pcaExpired() const override {
        return QStringLiteral("This code has expired. Ask the computer for a new one.");
    }
    QString pcaDecided() const override {
        return QStringLiteral(
            "This sign-in was already answered. If the computer did not sign in, ask it for a new code.");
    }
    QString pcaNotOwner() const override {
        return QStringLiteral(
            "A counter or helper phone cannot approve. Use the phone of the shop owner or of the salesperson.");
    }
    QString pcaDeviceLimit() const override {
        return QStringLiteral(
            "This shop already has the most devices it can have, so this computer cannot be added. On your phone open "
            "Counters, remove a counter you no longer use, then try again.");
    }
    QString pcaSessionEnded() const override {
        return QStringLiteral("Your sign-in has ended. Sign in again, then try once more.");
    }
    QString pcaOffline() const override { return QStringLiteral("No internet connection. Connect and try again."); }
    // The end of the name gives this phone's mode, not the role the computer asked for. Mixing it
    // up with pcaWrongRoleAsSeller would tell the user to switch to the mode the phone is already
    // in.
    QString pcaWrongRoleAsOwner() const override {
        return QStringLiteral(
            "This computer asked for the salesperson sign-in, but this phone is in Shopkeeper mode. Switch to "
            "Salesperson on this phone, then scan again.");
    }
    QString pcaWrongRoleAsSeller() const override {
        return QStringLiteral(
            "This computer asked for the shop owner's sign-in, but this phone is in Salesperson mode. Switch to "
            "Shopkeeper on this phone, then scan again.");
    }
    QString pcaApproverGone() const override {
        return QStringLiteral(
            "Your account no longer has this role, so it cannot approve. Check your account, then ask the computer "
            "for a new code.");
    }
};

}  // namespace

// Makes a new object on each call and passes it no parent, so the caller has to take ownership.
PcApprovalTexts* newPcApprovalTextsEn() { return new PcApprovalTextsEn; }

}  // namespace tavelko
