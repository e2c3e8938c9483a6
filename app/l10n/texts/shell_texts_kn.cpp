// ShellTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/shell_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording of the shell, one override for each text that the English and Hindi
// sets also provide. A call goes through the ShellTexts interface to a getter that returns its
// literal; roleWaitingSales alone joins a number to one of two endings. The language tag given to
// the base in the constructor is all the setup there is, and nothing changes afterwards.
// newShellTextsKn is the way in from outside, because the class has internal linkage.
class ShellTextsKn final : public ShellTexts {
public:
    ShellTextsKn() : ShellTexts(AppLanguage::Kn) {}

    // Shell, dialogs, sheets and shared views.
    QString tabBilling() const override { return QStringLiteral("ಬಿಲ್ಲಿಂಗ್"); }
    QString tabReports() const override { return QStringLiteral("ವರದಿಗಳು"); }
    QString tabHistory() const override { return QStringLiteral("ಹಿಸ್ಟರಿ"); }
    QString tabRestock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕೊಟೇಶನ್"); }
    QString tabSettings() const override { return QStringLiteral("ಸೆಟ್ಟಿಂಗ್ಸ್"); }
    QString exitTitle() const override { return QStringLiteral("Tavelko ಮುಚ್ಚಬೇಕೆ?"); }
    QString exitText() const override { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ."); }
    QString exitTextBillSaved() const override { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ. ನಿಮ್ಮ ಈಗಿನ ಬಿಲ್ ಸೇವ್ ಆಗಿದೆ."); }
    QString exitCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString exitYes() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
    QString languageTitle() const override { return QStringLiteral("ಭಾಷೆ"); }
    QString languageNote() const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ. ಸಾಮಾನು, ಅಂಗಡಿ ಮತ್ತು ಗ್ರಾಹಕರ ಹೆಸರುಗಳು ನೀವು ಬರೆದಂತೆಯೇ ಇರುತ್ತವೆ.");
    }
    QString roleSheetTitle() const override { return QStringLiteral("ಪಾತ್ರ ಬದಲಿಸಿ"); }
    QString roleShopkeeper() const override { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
    // The word contains an invisible zero-width non-joiner between its two halves, as do several
    // other Kannada texts here. It stops the neighbouring consonants from merging into one
    // conjunct, so it has to survive editing and copying, although most editors do not show it.
    QString roleSalesperson() const override { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್"); }
    QString roleCurrent() const override { return QStringLiteral("ಈಗಿನ ಪಾತ್ರ"); }
    QString roleShopNotHere() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿ ಇನ್ನೂ ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಅಂಗಡಿಯವರು ಆರಿಸಿದರೆ ಅಂಗಡಿ ಇಲ್ಲಿಗೆ ಬರುತ್ತದೆ ಮತ್ತು ಈ ಫೋನ್‌ಗೆ ತನ್ನದೇ ಕೌಂಟರ್ ಸಿಗುತ್ತದೆ.");
    }
    QString roleHubWarning() const override {
        return QStringLiteral(
            "ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿರುವಾಗ ಅಂಗಡಿಯ Wi-Fi ಹಬ್ ನಿಲ್ಲುತ್ತದೆ. ಕೌಂಟರ್‌ಗಳು ತಮ್ಮ ಫೋನ್‌ಗಳಲ್ಲೇ ಬಿಲ್ಲಿಂಗ್ ಮುಂದುವರಿಸುತ್ತವೆ.");
    }
    // The ellipsis is a single non-ASCII character, not three dots. Like the Kannada letters, it
    // comes out right only if the compiler reads this source as UTF-8.
    QString roleSwitching() const override { return QStringLiteral("ಬದಲಾಯಿಸಲಾಗುತ್ತಿದೆ…"); }
    // Kannada inflects the role name, so this text and roleWaitingSales hold it with a case
    // ending, while roleShopNotHere and spSignOutBlocked use the plain form from roleShopkeeper.
    // Searching for the plain form alone would miss the inflected ones when the role is renamed.
    QString roleOfflineShopkeeper() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಲು, ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಇಲ್ಲಿಗೆ ತರಲು ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString roleOfflineSalesperson() const override {
        return QStringLiteral(
            "ಸೇಲ್ಸ್‌ಪರ್ಸನ್‌ಗೆ ಬದಲಾಗಲು ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString roleNotAllowed() const override { return QStringLiteral("ಈ ಖಾತೆಯಿಂದ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
    QString roleUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // The count is printed in both forms, and pluralIsOne decides only between the singular and
    // plural noun with its matching verb. Each ending starts with a space, since QString::number
    // adds none. It also adds no digit grouping, so 1200 appears as "1200".
    QString roleWaitingSales(qint64 count) const override {
        return pluralIsOne(count)
                   ? QString::number(count) + QStringLiteral(" ಮಾರಾಟ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.")
                   : QString::number(count) + QStringLiteral(" ಮಾರಾಟಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.");
    }
    QString spTabLive() const override { return QStringLiteral("ಲೈವ್ ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
    QString spTabOverview() const override { return QStringLiteral("ಸಾರಾಂಶ"); }
    QString spTabDigests() const override { return QStringLiteral("ಡೈಜೆಸ್ಟ್‌ಗಳು"); }
    QString spTabRestock() const override { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆರ್ಡರ್"); }
    QString spMore() const override { return QStringLiteral("ಇನ್ನಷ್ಟು"); }
    QString spMyCoverage() const override { return QStringLiteral("ನನ್ನ ವ್ಯಾಪ್ತಿ"); }
    QString spMyDetails() const override { return QStringLiteral("ನನ್ನ ವಿವರಗಳು"); }
    QString spSignInDevices() const override { return QStringLiteral("ಸೈನ್-ಇನ್ ಮತ್ತು ಸಾಧನಗಳು"); }
    QString spSignOut() const override { return QStringLiteral("ಸೈನ್ ಔಟ್"); }
    QString spSignOutTitle() const override { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೆ?"); }
    QString spSignOutText() const override {
        return QStringLiteral("ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಲು ನಿಮಗೆ ಹೊಸ ಒಂದು-ಬಾರಿಯ ಕೋಡ್ ಬೇಕಾಗುತ್ತದೆ.");
    }
    QString spSignOutWipesShop() const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯೂ ಇದೆ. ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಈ ಸಾಧನದಿಂದ ತೆಗೆದುಹೋಗುತ್ತದೆ.");
    }
    QString spCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    // Names two steps in a fixed order: switch to the shopkeeper role to send the waiting data,
    // then sign out. A reworded text should keep that order.
    QString spSignOutBlocked() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿಯ ಮಾರಾಟ ಅಥವಾ ಬದಲಾವಣೆಗಳನ್ನು ಇನ್ನೂ ಕಳುಹಿಸಬೇಕಿದೆ. ಅವನ್ನು ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರು ಪಾತ್ರಕ್ಕೆ ಬದಲಿಸಿ, ನಂತರ ಸೈನ್ ಔಟ್ ಮಾಡಿ.");
    }
};

}  // namespace

// Hands over a newly allocated set on every call. No parent is passed and no copy is kept, so
// whoever receives the pointer is responsible for deleting it.
ShellTexts* newShellTextsKn() { return new ShellTextsKn; }

}  // namespace tavelko
