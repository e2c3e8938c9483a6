// Kannada: The session gate, the sign-in screens, pairing a computer and creating a shop.
#include "l10n/app_localizations.h"

namespace tavelko {

// Session gate, sign-in screens and creating a shop.
QString AppLocalizationsKn::finishHeading() const {
    return QStringLiteral("ನೀವು ಸೈನ್ ಇನ್ ಆಗಿದ್ದೀರಿ, ಆದರೆ ಸೆಟಪ್ ಪೂರ್ಣಗೊಳಿಸಲು ಆಗಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::tryAgain() const { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
QString AppLocalizationsKn::useDifferentNumber() const { return QStringLiteral("ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ"); }
QString AppLocalizationsKn::spInvalidPhone() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆ ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::spWrongCode() const { return QStringLiteral("ಈ ಕೋಡ್ ಸರಿಯಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::spCodeExpired() const {
    return QStringLiteral(
        "ಈ ಕೋಡ್‌ನ ಅವಧಿ ಮುಗಿದಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ.");
}
QString AppLocalizationsKn::spOffline() const { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::spUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::spDeviceLimit() const {
    return QStringLiteral(
        "ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಫೋನ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಇನ್ನೊಂದು ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಇಲ್ಲಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::spTooManyWrong() const {
    return QStringLiteral("ತುಂಬಾ ಸಲ ತಪ್ಪು ಕೋಡ್ ಹಾಕಲಾಗಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ.");
}
QString AppLocalizationsKn::spKeyringClosed() const {
    return QStringLiteral(
        "ಸೈನ್ ಇನ್ ಉಳಿಸಿಕೊಳ್ಳಲು ಕಂಪ್ಯೂಟರ್‌ನ ಕೀರಿಂಗ್ ತೆರೆದಿರಬೇಕು. ಅದನ್ನು ತೆರೆಯಿರಿ, ಅಥವಾ ಕಂಪ್ಯೂಟರ್ ಕೇಳಿದಾಗ ಹೊಸದನ್ನು ರಚಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::soSignInAgain() const { return QStringLiteral("ದಯವಿಟ್ಟು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ."); }
QString AppLocalizationsKn::soCannotSignIn() const { return QStringLiteral("ಈ ಖಾತೆ ಈ ಸಾಧನದಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::soPairAgain() const { return QStringLiteral("ಅಂಗಡಿ ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ."); }
QString AppLocalizationsKn::soKeepData() const {
    return QStringLiteral("ಕಾಯುತ್ತಿರುವುದನ್ನು ಕಳುಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ. ಈ ಸಾಧನದಲ್ಲಿರುವ ಎಲ್ಲವನ್ನೂ ಉಳಿಸಲಾಗಿದೆ.");
}
QString AppLocalizationsKn::soOtherShop() const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ. ಆ ಅಂಗಡಿಯ ಮಾಲೀಕರ ಫೋನ್ ಸಂಖ್ಯೆಯೊಂದಿಗೆ ಸೈನ್ ಇನ್ ಆಗಿ.");
}
QString AppLocalizationsKn::welcomeHeading() const { return QStringLiteral("ನೀವು Tavelko ಅನ್ನು ಹೇಗೆ ಬಳಸುತ್ತೀರಿ?"); }
QString AppLocalizationsKn::welcomeShopkeeperTitle() const { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
QString AppLocalizationsKn::welcomeShopkeeperBody() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಿಲ್, ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ"); }
QString AppLocalizationsKn::welcomeSellerTitle() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ / ಸಗಟು ಮಾರಾಟಗಾರ");
}
QString AppLocalizationsKn::welcomeSellerBody() const {
    return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಹುಡುಕಿ, ಕೊಟೇಶನ್ ಕಳುಹಿಸಿ");
}
QString AppLocalizationsKn::welcomeLastUsed() const { return QStringLiteral("ಕಳೆದ ಬಾರಿ"); }
QString AppLocalizationsKn::welcomePairDevice() const {
    return QStringLiteral("ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕರೇ? ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸಿ");
}
QString AppLocalizationsKn::pairLaterTitle() const { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಜೋಡಿಸಿ"); }
QString AppLocalizationsKn::pairLaterText() const {
    return QStringLiteral(
        "ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸುವ ಸೌಲಭ್ಯ ಆ್ಯಪ್‌ನ ಮುಂದಿನ ಆವೃತ್ತಿಯೊಂದರಲ್ಲಿ ಬರಲಿದೆ.");
}
QString AppLocalizationsKn::back() const { return QStringLiteral("ಹಿಂದೆ"); }
QString AppLocalizationsKn::signInPhoneTitle() const { return QStringLiteral("ನಿಮ್ಮ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ"); }
QString AppLocalizationsKn::signInCodeTitle() const { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್ ನಮೂದಿಸಿ"); }
QString AppLocalizationsKn::signInHelp() const { return QStringLiteral("ನಾವು SMS ಮೂಲಕ 6 ಅಂಕಿಯ ಕೋಡ್ ಕಳುಹಿಸುತ್ತೇವೆ."); }
QString AppLocalizationsKn::signInPhoneLabel() const { return QStringLiteral("ಮೊಬೈಲ್ ಸಂಖ್ಯೆ"); }
QString AppLocalizationsKn::signInSendCode() const { return QStringLiteral("ಕೋಡ್ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::signInSending() const { return QStringLiteral("ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::signInCodeSentTo(const QString& number) const {
    return QStringLiteral("+91 ") + number + QStringLiteral(" ಗೆ SMS ಮೂಲಕ ಕಳುಹಿಸಲಾಗಿದೆ");
}
QString AppLocalizationsKn::signInChange() const { return QStringLiteral("ಬದಲಾಯಿಸಿ"); }
QString AppLocalizationsKn::signInCodeLabel() const { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್"); }
QString AppLocalizationsKn::signInSigningIn() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::signInChecking() const { return QStringLiteral("ಕೋಡ್ ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::signInVerify() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::signInResendWait(qint64 seconds) const {
    return QString(QString::number(seconds)) + QStringLiteral(" s ನಂತರ ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ");
}
QString AppLocalizationsKn::signInResend() const { return QStringLiteral("ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::landSellerOnlyTitle() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಅಂಗಡಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::landSellerOnlyBody() const {
    return QStringLiteral(
        "ಈ ಸಂಖ್ಯೆಗೆ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇದೆ, ಆದರೆ ಅಂಗಡಿ ಇಲ್ಲ. ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಬಹುದು.");
}
QString AppLocalizationsKn::landContinueSeller() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಿರಿ");
}
QString AppLocalizationsKn::landCreateShop() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿ ರಚಿಸಿ"); }
QString AppLocalizationsKn::landNoSellerTitle() const {
    return QStringLiteral(
        "ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇಲ್ಲ");
}
QString AppLocalizationsKn::landShopOnlyBody() const {
    return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಒಂದು ಅಂಗಡಿ ಇದೆ. ನಿಮ್ಮ ಅಂಗಡಿ ಈಗ ಇರುವಂತೆಯೇ ಇರುತ್ತದೆ.");
}
QString AppLocalizationsKn::landContinueShop() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಗೆ ಮುಂದುವರಿಯಿರಿ"); }
QString AppLocalizationsKn::landAddSeller() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಸೇರಿಸಿ");
}
QString AppLocalizationsKn::landNoSellerBody() const {
    return QStringLiteral("ನೀವು ಈಗಲೇ ರಚಿಸಬಹುದು. ಇದಕ್ಕೆ ಐದು ಚಿಕ್ಕ ಹಂತಗಳಿವೆ.");
}
QString AppLocalizationsKn::landCreateSeller() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಿ");
}
QString AppLocalizationsKn::landCannotTitle() const { return QStringLiteral("ಈ ಖಾತೆ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ"); }
QString AppLocalizationsKn::landCannotBody() const {
    return QStringLiteral(
        "ಈ ಅಂಗಡಿ ಅಥವಾ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಈಗ ಸಕ್ರಿಯವಾಗಿಲ್ಲ.");
}
QString AppLocalizationsKn::pcsTitle() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್ ಮೂಲಕ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::pcsQrLabel() const {
    return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್‌ನ ಸೈನ್-ಇನ್ ಕೋಡ್");
}
QString AppLocalizationsKn::pcsCountdown(const QString& time) const {
    return QStringLiteral("ಈ ಕೋಡ್ ಇನ್ನೂ ") + time + QStringLiteral(" ಕೆಲಸ ಮಾಡುತ್ತದೆ");
}
QString AppLocalizationsKn::pcsWaiting() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಫೋನ್‌ನ ಅನುಮೋದನೆಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ…");
}
QString AppLocalizationsKn::pcsFinishing() const { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ. ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::pcsDenied() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ನಿರಾಕರಿಸಲಾಗಿದೆ.");
}
QString AppLocalizationsKn::pcsNewCode() const { return QStringLiteral("ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::pcsUseCode() const { return QStringLiteral("ಬದಲಾಗಿ ಫೋನ್ ಸಂಖ್ಯೆ ಮತ್ತು ಕೋಡ್ ಬಳಸಿ"); }
QString AppLocalizationsKn::pcsStep1Seller() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsStep1Owner() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಅಂಗಡಿ ಮಾಲೀಕರಾಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsStep2() const {
    return QStringLiteral(
        "ಮೆನು ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತು ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಯ್ಕೆಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsStep3() const {
    return QStringLiteral("ಕ್ಯಾಮೆರಾವನ್ನು ಈ ಕೋಡ್ ಕಡೆ ಹಿಡಿಯಿರಿ, ನಂತರ ಅನುಮೋದಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsRememberDevice() const { return QStringLiteral("ನನ್ನ PC: 30 ದಿನ ಸೈನ್ ಇನ್ ಆಗಿರಲಿ"); }
QString AppLocalizationsKn::pcsRememberShared() const { return QStringLiteral("ಹಂಚಿಕೊಂಡ PC: 12 ಗಂಟೆಗಳ ನಂತರ ಸೈನ್ ಔಟ್"); }
QString AppLocalizationsKn::pcsDeviceLimit() const {
    return QStringLiteral(
        "ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಕಂಪ್ಯೂಟರ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::pcsApproverGone() const {
    return QStringLiteral(
        "ಅನುಮೋದಿಸಿದ ಖಾತೆಗೆ ಈಗ ಆ ಪಾತ್ರ ಇಲ್ಲ. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ, ನಂತರ ಆ ಪಾತ್ರ ಇರುವ ಫೋನ್‌ನಿಂದ ಅನುಮೋದಿಸಿ.");
}
QString AppLocalizationsKn::pcsOtherShopAsk(const QString& contact) const {
    return QStringLiteral(
               "ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ") +
           contact + QStringLiteral(" ಅನ್ನು ಕೇಳಿ.");
}
QString AppLocalizationsKn::pcsOtherShopAskSupportTeam() const {
    return QStringLiteral(
        "ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ನಿಮ್ಮ ಆ್ಯಪ್‌ನ ಸಹಾಯ ತಂಡವನ್ನು ಕೇಳಿ.");
}
QString AppLocalizationsKn::pcsSessionEnded() const {
    return QStringLiteral(
        "ಈ ಕಂಪ್ಯೂಟರ್ ಮುಗಿಸುವ ಮೊದಲೇ ಫೋನ್‌ನ ಸೈನ್ ಇನ್ ಮುಗಿಯಿತು. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತೆ ಅನುಮೋದಿಸಿ.");
}
QString AppLocalizationsKn::pcsCannotOpen() const {
    return QStringLiteral(
        "ಈ ಖಾತೆ ಆ ಪಾತ್ರದಲ್ಲಿ ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಪಾತ್ರ ಪರಿಶೀಲಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsOfflineApproved() const {
    return QStringLiteral(
        "ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಕಂಪ್ಯೂಟರ್ ಆನ್‌ಲೈನ್‌ನಲ್ಲಿಲ್ಲ. ಇದನ್ನು ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::pcsUnavailableApproved() const {
    return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಸೇವೆ ಉತ್ತರಿಸಲಿಲ್ಲ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csTitle() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ರಚಿಸಿ"); }
QString AppLocalizationsKn::csProgress(qint64 step) const {
    return QStringLiteral("ಹಂತ ") + QString::number(step) + QStringLiteral(" / 4");
}
QString AppLocalizationsKn::csHeadingAbout() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಗ್ಗೆ"); }
QString AppLocalizationsKn::csHeadingWhere() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ಎಲ್ಲಿದೆ?"); }
QString AppLocalizationsKn::csHeadingPhotos() const { return QStringLiteral("ಎರಡು ಫೋಟೋಗಳು"); }
QString AppLocalizationsKn::csHeadingWho() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಯಾರು ನೋಡಬಹುದು?"); }
QString AppLocalizationsKn::csNext() const { return QStringLiteral("ಮುಂದೆ"); }
QString AppLocalizationsKn::csCreate() const { return QStringLiteral("ಅಂಗಡಿ ರಚಿಸಿ"); }
QString AppLocalizationsKn::csCreating() const { return QStringLiteral("ರಚಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::csShopName() const { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು"); }
QString AppLocalizationsKn::csUpi() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::csUpiHelp() const {
    return QStringLiteral("ಗ್ರಾಹಕರು ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ನೀವು ಇದನ್ನು ನಂತರ ಸೇರಿಸಬಹುದು ಅಥವಾ ಬದಲಾಯಿಸಬಹುದು.");
}
QString AppLocalizationsKn::csLocation() const { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::csLocationHelp() const {
    return QStringLiteral(
        "GPS ಕೆಲಸ ಮಾಡುತ್ತಿಲ್ಲವೇ? ಇಲ್ಲಿ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ ಹಿಡಿದು ಸಂಖ್ಯೆಗಳನ್ನು ನಕಲಿಸಿ. ಬರೆದಂತೆಯೇ ಉಳಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csArea() const { return QStringLiteral("ಪ್ರದೇಶ (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::csAreaHelp() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಫೋನ್‌ನ ಮ್ಯಾಪ್ ಸೇವೆಗೆ ಸ್ಥಳ ಗೊತ್ತಿದ್ದರೆ ಇದು ತಾನಾಗಿ ತುಂಬುತ್ತದೆ. ನೀವು ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
}
QString AppLocalizationsKn::csAddress() const { return QStringLiteral("ವಿಳಾಸ (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::csAddressHelp() const {
    return QStringLiteral("ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರವೇ ಮಾರಾಟಗಾರರು ವಿಳಾಸ ನೋಡುತ್ತಾರೆ.");
}
QString AppLocalizationsKn::csNoCamera() const {
    return QStringLiteral(
        "ಈ ಸಾಧನದಲ್ಲಿ ಕ್ಯಾಮೆರಾ ಇಲ್ಲ. ನೀವು ಈಗ ಅಂಗಡಿ ರಚಿಸಿ, ಫೋಟೋಗಳನ್ನು ನಂತರ ನಿಮ್ಮ ಫೋನ್‌ನಿಂದ ಸೇರಿಸಬಹುದು.");
}
QString AppLocalizationsKn::csVisibilityNotice() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಅಂಗಡಿ ಮೊದಲ ದಿನದಿಂದಲೇ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಕಾಣುತ್ತದೆ. ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲಿ ನಿಮ್ಮಲ್ಲಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲಿ ಎಂದೂ ನೋಡುವುದಿಲ್ಲ. ನೀವು ಇದನ್ನು ಈಗಲೇ ಅಥವಾ ನಂತರ ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಆಫ್ ಮಾಡಬಹುದು.");
}
QString AppLocalizationsKn::csVisibleSwitch() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::csSellersNotice() const {
    return QStringLiteral(
        "ಮಾರಾಟಗಾರರು ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು, ಪ್ರದೇಶ, ಮ್ಯಾಪ್ ಸ್ಥಳ ಮತ್ತು ಯಾವುದು ಕಡಿಮೆ ಇದೆ ಎಂಬುದನ್ನು ನೋಡುತ್ತಾರೆ. ನಿಮ್ಮ ಫೋಟೋ, ವಿಳಾಸ ಮತ್ತು ಫೋನ್ ಸಂಖ್ಯೆ ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರ ಮಾತ್ರ. ನೀವು ಇದನ್ನು ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನಲ್ಲಿ ಬದಲಾಯಿಸಬಹುದು.");
}
QString AppLocalizationsKn::csSellersSwitch() const {
    return QStringLiteral("ಹತ್ತಿರದ ಮಾರಾಟಗಾರರಿಗೆ ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ವಸ್ತುಗಳನ್ನು ನೋಡಲು ಬಿಡಿ");
}
QString AppLocalizationsKn::csNameEmpty() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::csTooLong(qint64 limit) const {
    return QString(QString::number(limit)) + QStringLiteral(" ಅಕ್ಷರ ಅಥವಾ ಕಡಿಮೆ ಬಳಸಿ");
}
QString AppLocalizationsKn::csPlainChars() const {
    return QStringLiteral("ಅಕ್ಷರಗಳು, ಅಂಕಿಗಳು ಮತ್ತು ಸಾಮಾನ್ಯ ವಿರಾಮ ಚಿಹ್ನೆಗಳನ್ನು ಮಾತ್ರ ಬಳಸಿ");
}
QString AppLocalizationsKn::cpInvalid() const { return QStringLiteral("ಕೆಲವು ವಿವರಗಳು ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::cpNotAllowed() const { return QStringLiteral("ಈ ಖಾತೆ ಅಂಗಡಿ ರಚಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::cpSessionEnded() const {
    return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಲು ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ.");
}
QString AppLocalizationsKn::cpPhotoRejected() const {
    return QStringLiteral("ಸರ್ವರ್ ಒಂದು ಫೋಟೋವನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಫೋಟೋಗಳನ್ನು ಮತ್ತೆ ತೆಗೆಯಿರಿ.");
}
QString AppLocalizationsKn::cpAlreadyHasShop() const {
    return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಈಗಾಗಲೇ ಅಂಗಡಿ ಇದೆ. ಅಂಗಡಿಯವರಿಗೆ ಬದಲಿಸಿ ಬಳಸಿ.");
}
QString AppLocalizationsKn::sellerSignupTitle() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ನೋಂದಣಿ");
}

}  // namespace tavelko
