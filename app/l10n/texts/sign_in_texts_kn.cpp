// SignInTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/sign_in_texts.h"

namespace tavelko {
namespace {

// Holds the Kannada wording for signing in by SMS code, signing in on a computer by approving it
// from a phone, and creating a shop. The methods keep no state: a few build a sentence around a
// value from the caller, and the rest return a fixed literal. Callers get the object through
// newSignInTextsKn as a plain SignInTexts, so virtual dispatch picks these texts. Some sentences
// quote the label of a button returned by another method here, so the two have to change together.
// Because of override, a signature that no longer matches SignInTexts stops the build instead of
// silently hiding the base method.
class SignInTextsKn final : public SignInTexts {
public:
    // The language tag is handed to the base class separately from the texts, so a class copied
    // from this one for another language needs its own tag here as well as its own sentences.
    SignInTextsKn() : SignInTexts(AppLanguage::Kn) {}

    // Session gate, sign-in screens and creating a shop.
    QString finishHeading() const override { return QStringLiteral("ನೀವು ಸೈನ್ ಇನ್ ಆಗಿದ್ದೀರಿ, ಆದರೆ ಸೆಟಪ್ ಪೂರ್ಣಗೊಳಿಸಲು ಆಗಲಿಲ್ಲ."); }
    // pcsOfflineApproved and pcsUnavailableApproved tell the user to tap this label by its exact
    // words. Rewording it here alone would leave them naming a button that is not on the screen.
    QString tryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    // cpSessionEnded quotes these words as the way to sign in again, so keep both the same.
    QString useDifferentNumber() const override { return QStringLiteral("ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ"); }
    QString spInvalidPhone() const override { return QStringLiteral("ಈ ಸಂಖ್ಯೆ ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    // Asks the user to check the digits and retry, because the code itself may still be good.
    // spCodeExpired and spTooManyWrong ask for a new code instead, since retyping the old one
    // would not help there.
    QString spWrongCode() const override { return QStringLiteral("ಈ ಕೋಡ್ ಸರಿಯಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    // The word for "of the code" holds an invisible zero-width non-joiner between the final
    // consonant and its suffix. It keeps the letters from merging into a conjunct; an editor that
    // strips it changes how the word is drawn. Many other strings here contain it too.
    QString spCodeExpired() const override {
        return QStringLiteral(
            "ಈ ಕೋಡ್‌ನ ಅವಧಿ ಮುಗಿದಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ.");
    }
    QString spOffline() const override { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString spUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // The order of the steps matters: a place has to be freed in Counters on another phone before
    // this one can join, and the user then asks for a new code rather than reusing the old one.
    QString spDeviceLimit() const override {
        return QStringLiteral(
            "ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಫೋನ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಇನ್ನೊಂದು ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಇಲ್ಲಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString spTooManyWrong() const override { return QStringLiteral("ತುಂಬಾ ಸಲ ತಪ್ಪು ಕೋಡ್ ಹಾಕಲಾಗಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ."); }
    // Speaks of a computer's keyring, not of a phone. It covers both a locked keyring and one that
    // does not exist yet, and ends by asking for a new code because the sign-in has to be done
    // again.
    QString spKeyringClosed() const override {
        return QStringLiteral(
            "ಸೈನ್ ಇನ್ ಉಳಿಸಿಕೊಳ್ಳಲು ಕಂಪ್ಯೂಟರ್‌ನ ಕೀರಿಂಗ್ ತೆರೆದಿರಬೇಕು. ಅದನ್ನು ತೆರೆಯಿರಿ, ಅಥವಾ ಕಂಪ್ಯೂಟರ್ ಕೇಳಿದಾಗ ಹೊಸದನ್ನು ರಚಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString soSignInAgain() const override { return QStringLiteral("ದಯವಿಟ್ಟು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ."); }
    QString soCannotSignIn() const override { return QStringLiteral("ಈ ಖಾತೆ ಈ ಸಾಧನದಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
    // Sends the user to the shop owner for a pairing code, unlike soSignInAgain, which the user
    // can act on alone.
    QString soPairAgain() const override { return QStringLiteral("ಅಂಗಡಿ ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ."); }
    // Makes two promises: waiting changes go out after the next sign-in, and what is on the device
    // is kept. It fits only a case where the local data has not been removed.
    QString soKeepData() const override {
        return QStringLiteral("ಕಾಯುತ್ತಿರುವುದನ್ನು ಕಳುಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ. ಈ ಸಾಧನದಲ್ಲಿರುವ ಎಲ್ಲವನ್ನೂ ಉಳಿಸಲಾಗಿದೆ.");
    }
    // Asks for the phone number of the owner whose data is already on the device, not the number
    // just tried. pcsOtherShopAsk covers the same clash on a computer but sends the user to a
    // contact instead.
    QString soOtherShop() const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ. ಆ ಅಂಗಡಿಯ ಮಾಲೀಕರ ಫೋನ್ ಸಂಖ್ಯೆಯೊಂದಿಗೆ ಸೈನ್ ಇನ್ ಆಗಿ.");
    }
    QString welcomeHeading() const override { return QStringLiteral("ನೀವು Tavelko ಅನ್ನು ಹೇಗೆ ಬಳಸುತ್ತೀರಿ?"); }
    QString welcomeShopkeeperTitle() const override { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
    QString welcomeShopkeeperBody() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಿಲ್, ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ"); }
    // The title names both salespersons and wholesale sellers, while the later land and pcs texts
    // use the salesperson word alone for the same role.
    QString welcomeSellerTitle() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ / ಸಗಟು ಮಾರಾಟಗಾರ");
    }
    QString welcomeSellerBody() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಹುಡುಕಿ, ಕೊಟೇಶನ್ ಕಳುಹಿಸಿ"); }
    QString welcomeLastUsed() const override { return QStringLiteral("ಕಳೆದ ಬಾರಿ"); }
    QString welcomePairDevice() const override { return QStringLiteral("ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕರೇ? ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸಿ"); }
    QString back() const override { return QStringLiteral("ಹಿಂದೆ"); }
    QString signInPhoneTitle() const override { return QStringLiteral("ನಿಮ್ಮ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ"); }
    // The code length is typed into this title, into signInHelp and into signInCodeLabel. A
    // different length means editing all three.
    QString signInCodeTitle() const override { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್ ನಮೂದಿಸಿ"); }
    QString signInHelp() const override { return QStringLiteral("ನಾವು SMS ಮೂಲಕ 6 ಅಂಕಿಯ ಕೋಡ್ ಕಳುಹಿಸುತ್ತೇವೆ."); }
    QString signInPhoneLabel() const override { return QStringLiteral("ಮೊಬೈಲ್ ಸಂಖ್ಯೆ"); }
    QString signInSendCode() const override { return QStringLiteral("ಕೋಡ್ ಕಳುಹಿಸಿ"); }
    QString signInSending() const override { return QStringLiteral("ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…"); }
    // Adds the +91 prefix itself, so the caller passes the number without a country code; one that
    // already had it would show the prefix twice. The number is inserted as given, with no
    // grouping or masking.
    QString signInCodeSentTo(const QString& number) const override {
        return QStringLiteral("+91 ") + number + QStringLiteral(" ಗೆ SMS ಮೂಲಕ ಕಳುಹಿಸಲಾಗಿದೆ");
    }
    QString signInChange() const override { return QStringLiteral("ಬದಲಾಯಿಸಿ"); }
    QString signInCodeLabel() const override { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್"); }
    QString signInSigningIn() const override { return QStringLiteral("ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
    // Describes the check of the typed code, while signInSigningIn describes the sign-in itself,
    // so the two are not interchangeable.
    QString signInChecking() const override { return QStringLiteral("ಕೋಡ್ ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ…"); }
    QString signInVerify() const override { return QStringLiteral("ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    // Kannada puts the waiting time first, so the number opens the sentence: 30 gives "30 s"
    // followed by the words for sending the code again after that. The value is in seconds and is
    // not converted to minutes; 90 reads "90 s".
    QString signInResendWait(qint64 seconds) const override {
        return QString(QString::number(seconds)) + QStringLiteral(" s ನಂತರ ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ");
    }
    QString signInResend() const override { return QStringLiteral("ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ"); }
    // Reads together with landSellerOnlyBody: the number has a salesperson account but no shop.
    // The matching choices are landContinueSeller and landCreateShop.
    QString landSellerOnlyTitle() const override { return QStringLiteral("ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಅಂಗಡಿ ಇಲ್ಲ"); }
    QString landSellerOnlyBody() const override {
        return QStringLiteral(
            "ಈ ಸಂಖ್ಯೆಗೆ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇದೆ, ಆದರೆ ಅಂಗಡಿ ಇಲ್ಲ. ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಬಹುದು.");
    }
    QString landContinueSeller() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಿರಿ");
    }
    QString landCreateShop() const override { return QStringLiteral("ನನ್ನ ಅಂಗಡಿ ರಚಿಸಿ"); }
    // The opposite case to landSellerOnlyTitle. Two bodies fit under it: landShopOnlyBody when the
    // number already has a shop, and landNoSellerBody, which makes no mention of one.
    QString landNoSellerTitle() const override {
        return QStringLiteral(
            "ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇಲ್ಲ");
    }
    // Reassures the owner that the existing shop stays as it is, which fits an offer to add a
    // salesperson account beside it through landAddSeller.
    QString landShopOnlyBody() const override {
        return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಒಂದು ಅಂಗಡಿ ಇದೆ. ನಿಮ್ಮ ಅಂಗಡಿ ಈಗ ಇರುವಂತೆಯೇ ಇರುತ್ತದೆ.");
    }
    QString landContinueShop() const override { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಗೆ ಮುಂದುವರಿಯಿರಿ"); }
    QString landAddSeller() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಸೇರಿಸಿ");
    }
    // The five steps are spelled out as a Kannada word rather than passed in, so a longer or
    // shorter salesperson sign-up needs new wording here.
    QString landNoSellerBody() const override { return QStringLiteral("ನೀವು ಈಗಲೇ ರಚಿಸಬಹುದು. ಇದಕ್ಕೆ ಐದು ಚಿಕ್ಕ ಹಂತಗಳಿವೆ."); }
    QString landCreateSeller() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಿ");
    }
    QString landCannotTitle() const override { return QStringLiteral("ಈ ಖಾತೆ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ"); }
    QString landCannotBody() const override {
        return QStringLiteral(
            "ಈ ಅಂಗಡಿ ಅಥವಾ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಈಗ ಸಕ್ರಿಯವಾಗಿಲ್ಲ.");
    }
    QString pcsTitle() const override { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್ ಮೂಲಕ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString pcsQrLabel() const override {
        return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್‌ನ ಸೈನ್-ಇನ್ ಕೋಡ್");
    }
    // The remaining time sits in the middle of the sentence and arrives already formatted: "4:59"
    // is shown exactly so. The literals carry the spaces on both sides, so the value should bring
    // none of its own.
    QString pcsCountdown(const QString& time) const override {
        return QStringLiteral("ಈ ಕೋಡ್ ಇನ್ನೂ ") + time + QStringLiteral(" ಕೆಲಸ ಮಾಡುತ್ತದೆ");
    }
    QString pcsWaiting() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಫೋನ್‌ನ ಅನುಮೋದನೆಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ…");
    }
    QString pcsFinishing() const override { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ. ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
    QString pcsDenied() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ನಿರಾಕರಿಸಲಾಗಿದೆ.");
    }
    // pcsApproverGone, pcsSessionEnded and pcsCannotOpen tell the user to tap this label by name,
    // so a new wording has to be carried into those three.
    QString pcsNewCode() const override { return QStringLiteral("ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ"); }
    QString pcsUseCode() const override { return QStringLiteral("ಬದಲಾಗಿ ಫೋನ್ ಸಂಖ್ಯೆ ಮತ್ತು ಕೋಡ್ ಬಳಸಿ"); }
    // Step one comes in two versions because the phone must be signed in with the role that the
    // computer is to open. pcsStep2 and pcsStep3 mention no role and serve both.
    QString pcsStep1Seller() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString pcsStep1Owner() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಅಂಗಡಿ ಮಾಲೀಕರಾಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString pcsStep2() const override {
        return QStringLiteral(
            "ಮೆನು ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತು ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಯ್ಕೆಮಾಡಿ.");
    }
    // Names the approve button that the user taps on the phone after scanning, so the word must
    // match the label shown there.
    QString pcsStep3() const override { return QStringLiteral("ಕ್ಯಾಮೆರಾವನ್ನು ಈ ಕೋಡ್ ಕಡೆ ಹಿಡಿಯಿರಿ, ನಂತರ ಅನುಮೋದಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
    // The 30 days here and the 12 hours in pcsRememberShared are plain text. Changing them does
    // not change how long a sign-in lasts, so they have to follow the real durations.
    QString pcsRememberDevice() const override { return QStringLiteral("ನನ್ನ PC: 30 ದಿನ ಸೈನ್ ಇನ್ ಆಗಿರಲಿ"); }
    QString pcsRememberShared() const override { return QStringLiteral("ಹಂಚಿಕೊಂಡ PC: 12 ಗಂಟೆಗಳ ನಂತರ ಸೈನ್ ಔಟ್"); }
    // Unlike spDeviceLimit, this ends with a simple retry and does not ask for a new SMS code,
    // because the approval came from a phone.
    QString pcsDeviceLimit() const override {
        return QStringLiteral(
            "ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಕಂಪ್ಯೂಟರ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString pcsApproverGone() const override {
        return QStringLiteral(
            "ಅನುಮೋದಿಸಿದ ಖಾತೆಗೆ ಈಗ ಆ ಪಾತ್ರ ಇಲ್ಲ. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ, ನಂತರ ಆ ಪಾತ್ರ ಇರುವ ಫೋನ್‌ನಿಂದ ಅನುಮೋದಿಸಿ.");
    }
    // The contact is placed before the Kannada object marker, so it must be a name or number that
    // reads well there. An empty one would leave a gap with nobody to ask;
    // pcsOtherShopAskSupportTeam is the wording without a contact. Both begin with the same
    // sentences and should be edited together.
    QString pcsOtherShopAsk(const QString& contact) const override {
        return QStringLiteral(
                   "ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ") +
               contact + QStringLiteral(" ಅನ್ನು ಕೇಳಿ.");
    }
    QString pcsOtherShopAskSupportTeam() const override {
        return QStringLiteral(
            "ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ನಿಮ್ಮ ಆ್ಯಪ್‌ನ ಸಹಾಯ ತಂಡವನ್ನು ಕೇಳಿ.");
    }
    QString pcsSessionEnded() const override {
        return QStringLiteral(
            "ಈ ಕಂಪ್ಯೂಟರ್ ಮುಗಿಸುವ ಮೊದಲೇ ಫೋನ್‌ನ ಸೈನ್ ಇನ್ ಮುಗಿಯಿತು. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತೆ ಅನುಮೋದಿಸಿ.");
    }
    QString pcsCannotOpen() const override {
        return QStringLiteral(
            "ಈ ಖಾತೆ ಆ ಪಾತ್ರದಲ್ಲಿ ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಪಾತ್ರ ಪರಿಶೀಲಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
    }
    // The approval has already been given, so this and pcsUnavailableApproved ask for another try
    // and not for a new code. They differ in the cause: here the computer is offline, there the
    // service did not answer.
    QString pcsOfflineApproved() const override {
        return QStringLiteral(
            "ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಕಂಪ್ಯೂಟರ್ ಆನ್‌ಲೈನ್‌ನಲ್ಲಿಲ್ಲ. ಇದನ್ನು ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
    }
    QString pcsUnavailableApproved() const override {
        return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಸೇವೆ ಉತ್ತರಿಸಲಿಲ್ಲ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
    }
    QString csTitle() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ರಚಿಸಿ"); }
    // The total of 4 is fixed and matches the four headings below, from csHeadingAbout to
    // csHeadingWho. Steps count from 1, so the second screen passes 2 and shows "2 / 4"; the value
    // is not checked against the total.
    QString csProgress(qint64 step) const override {
        return QStringLiteral("ಹಂತ ") + QString::number(step) + QStringLiteral(" / 4");
    }
    QString csHeadingAbout() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಗ್ಗೆ"); }
    QString csHeadingWhere() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ಎಲ್ಲಿದೆ?"); }
    QString csHeadingPhotos() const override { return QStringLiteral("ಎರಡು ಫೋಟೋಗಳು"); }
    QString csHeadingWho() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಯಾರು ನೋಡಬಹುದು?"); }
    QString csNext() const override { return QStringLiteral("ಮುಂದೆ"); }
    QString csCreate() const override { return QStringLiteral("ಅಂಗಡಿ ರಚಿಸಿ"); }
    QString csCreating() const override { return QStringLiteral("ರಚಿಸಲಾಗುತ್ತಿದೆ…"); }
    QString csShopName() const override { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು"); }
    QString csUpi() const override { return QStringLiteral("ಅಂಗಡಿಯ UPI ID (ಐಚ್ಛಿಕ)"); }
    QString csUpiHelp() const override {
        return QStringLiteral("ಗ್ರಾಹಕರು ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ನೀವು ಇದನ್ನು ನಂತರ ಸೇರಿಸಬಹುದು ಅಥವಾ ಬದಲಾಯಿಸಬಹುದು.");
    }
    QString csLocation() const override { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ (ಐಚ್ಛಿಕ)"); }
    // Tells the user to put latitude first and says the text is saved as typed, so swapped
    // coordinates would not be described as corrected.
    QString csLocationHelp() const override {
        return QStringLiteral(
            "GPS ಕೆಲಸ ಮಾಡುತ್ತಿಲ್ಲವೇ? ಇಲ್ಲಿ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ ಹಿಡಿದು ಸಂಖ್ಯೆಗಳನ್ನು ನಕಲಿಸಿ. ಬರೆದಂತೆಯೇ ಉಳಿಸಲಾಗುತ್ತದೆ.");
    }
    QString csArea() const override { return QStringLiteral("ಪ್ರದೇಶ (ಐಚ್ಛಿಕ)"); }
    QString csAreaHelp() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಫೋನ್‌ನ ಮ್ಯಾಪ್ ಸೇವೆಗೆ ಸ್ಥಳ ಗೊತ್ತಿದ್ದರೆ ಇದು ತಾನಾಗಿ ತುಂಬುತ್ತದೆ. ನೀವು ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
    }
    QString csAddress() const override { return QStringLiteral("ವಿಳಾಸ (ಐಚ್ಛಿಕ)"); }
    // Makes the same promise about the address as csSellersNotice: sellers see it after the shop
    // accepts their quotation. Keep the two in agreement.
    QString csAddressHelp() const override {
        return QStringLiteral("ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರವೇ ಮಾರಾಟಗಾರರು ವಿಳಾಸ ನೋಡುತ್ತಾರೆ.");
    }
    QString csNoCamera() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದಲ್ಲಿ ಕ್ಯಾಮೆರಾ ಇಲ್ಲ. ನೀವು ಈಗ ಅಂಗಡಿ ರಚಿಸಿ, ಫೋಟೋಗಳನ್ನು ನಂತರ ನಿಮ್ಮ ಫೋನ್‌ನಿಂದ ಸೇರಿಸಬಹುದು.");
    }
    // States what customers can learn: whether an item is in stock, but no prices and no
    // quantities. It also says the shop is visible from the first day and can be hidden later, so
    // any change to that behaviour needs this text changed too.
    QString csVisibilityNotice() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿ ಮೊದಲ ದಿನದಿಂದಲೇ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಕಾಣುತ್ತದೆ. ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲಿ ನಿಮ್ಮಲ್ಲಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲಿ ಎಂದೂ ನೋಡುವುದಿಲ್ಲ. ನೀವು ಇದನ್ನು ಈಗಲೇ ಅಥವಾ ನಂತರ ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಆಫ್ ಮಾಡಬಹುದು.");
    }
    QString csVisibleSwitch() const override { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ತೋರಿಸಿ"); }
    QString csSellersNotice() const override {
        return QStringLiteral(
            "ಮಾರಾಟಗಾರರು ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು, ಪ್ರದೇಶ, ಮ್ಯಾಪ್ ಸ್ಥಳ ಮತ್ತು ಯಾವುದು ಕಡಿಮೆ ಇದೆ ಎಂಬುದನ್ನು ನೋಡುತ್ತಾರೆ. ನಿಮ್ಮ ಫೋಟೋ, ವಿಳಾಸ ಮತ್ತು ಫೋನ್ ಸಂಖ್ಯೆ ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರ ಮಾತ್ರ. ನೀವು ಇದನ್ನು ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನಲ್ಲಿ ಬದಲಾಯಿಸಬಹುದು.");
    }
    QString csSellersSwitch() const override {
        return QStringLiteral("ಹತ್ತಿರದ ಮಾರಾಟಗಾರರಿಗೆ ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ವಸ್ತುಗಳನ್ನು ನೋಡಲು ಬಿಡಿ");
    }
    QString csNameEmpty() const override { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಬರೆಯಿರಿ"); }
    // The limit is the largest length still accepted, not the first one refused: 40 asks for 40
    // characters or fewer.
    QString csTooLong(qint64 limit) const override {
        return QString(QString::number(limit)) + QStringLiteral(" ಅಕ್ಷರ ಅಥವಾ ಕಡಿಮೆ ಬಳಸಿ");
    }
    QString csPlainChars() const override {
        return QStringLiteral("ಅಕ್ಷರಗಳು, ಅಂಕಿಗಳು ಮತ್ತು ಸಾಮಾನ್ಯ ವಿರಾಮ ಚಿಹ್ನೆಗಳನ್ನು ಮಾತ್ರ ಬಳಸಿ");
    }
    QString cpInvalid() const override { return QStringLiteral("ಕೆಲವು ವಿವರಗಳು ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString cpNotAllowed() const override { return QStringLiteral("ಈ ಖಾತೆ ಅಂಗಡಿ ರಚಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
    QString cpSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಲು ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ.");
    }
    QString cpPhotoRejected() const override {
        return QStringLiteral("ಸರ್ವರ್ ಒಂದು ಫೋಟೋವನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಫೋಟೋಗಳನ್ನು ಮತ್ತೆ ತೆಗೆಯಿರಿ.");
    }
    // Points to switching to the shopkeeper side instead of trying again, since the number would
    // still have its shop on a second attempt.
    QString cpAlreadyHasShop() const override { return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಈಗಾಗಲೇ ಅಂಗಡಿ ಇದೆ. ಅಂಗಡಿಯವರಿಗೆ ಬದಲಿಸಿ ಬಳಸಿ."); }
    QString sellerSignupTitle() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ನೋಂದಣಿ");
    }
};

}  // namespace

// Makes a new object on every call and keeps no pointer to it, so its lifetime is up to the
// caller. It sits outside the unnamed namespace because the class itself cannot be named from
// another source file.
SignInTexts* newSignInTextsKn() { return new SignInTextsKn; }

}  // namespace tavelko
