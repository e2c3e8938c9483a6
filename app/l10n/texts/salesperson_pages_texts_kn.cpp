// SalespersonPagesTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_pages_texts.h"

namespace tavelko {
namespace {

// The Kannada wording lives wholly in these methods. There is no fallback to English here, so a
// new text in the base needs its own Kannada override.
class SalespersonPagesTextsKn final : public SalespersonPagesTexts {
public:
    // Passes the Kannada tag to the base, which is the only state this class sets up itself.
    SalespersonPagesTextsKn() : SalespersonPagesTexts(AppLanguage::Kn) {}

    QString spgProblemOffline() const override { return QStringLiteral("ಸರ್ವರ್ ಸಂಪರ್ಕ ಸಿಗುತ್ತಿಲ್ಲ. ಈ ಪರದೆಗೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು."); }
    QString spgProblemRateLimited() const override { return QStringLiteral("ತುಂಬಾ ವಿನಂತಿಗಳು. ಸ್ವಲ್ಪ ಹೊತ್ತಿನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString spgProblemUnavailable() const override { return QStringLiteral("ನಮ್ಮ ಕಡೆಯಿಂದ ಏನೋ ತಪ್ಪಾಗಿದೆ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString spgTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    QString spgRetry() const override { return QStringLiteral("ಮರುಪ್ರಯತ್ನ"); }
    QString spgInactive() const override { return QStringLiteral("ನಿಮ್ಮ ಮಾರಾಟಗಾರ ಪ್ರವೇಶ ಸಕ್ರಿಯವಾಗಿಲ್ಲ."); }
    QString spgInactiveHint() const override { return QStringLiteral("ಇದು ತಪ್ಪು ಎಂದು ಅನಿಸಿದರೆ Tavelko ಅನ್ನು ಸಂಪರ್ಕಿಸಿ."); }
    QString spgSetupLocationTitle() const override { return QStringLiteral("ಅಂಗಡಿಗಳನ್ನು ನೋಡಲು ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ಹೊಂದಿಸಿ"); }
    QString spgSetupLocationBody() const override {
        return QStringLiteral("ನೀವು ಪೂರೈಸುವ ಸರಕು ಕಡಿಮೆಯಾಗುತ್ತಿರುವ ಹತ್ತಿರದ ಅಂಗಡಿಗಳು ನಿಮಗೆ ಕಾಣಿಸುತ್ತವೆ.");
    }
    QString spgSetupLocationButton() const override { return QStringLiteral("ಸ್ಥಳ ಹೊಂದಿಸಿ"); }
    QString spgSetupProfileTitle() const override { return QStringLiteral("ನಿಮ್ಮ ಹೆಸರು ಮತ್ತು ಫೋಟೋ ಸೇರಿಸಿ"); }
    QString spgSetupProfileBody() const override {
        return QStringLiteral("ಅಂಗಡಿಯವರು ನಿಮ್ಮ ಹೆಸರು, ಸೆಲ್ಫಿ ಮತ್ತು ಫೋನ್ ಸಂಖ್ಯೆಯನ್ನು ನೋಡುತ್ತಾರೆ. Tavelko ಗುರುತನ್ನು ಪರಿಶೀಲಿಸುವುದಿಲ್ಲ.");
    }
    QString spgSetupProfileButton() const override { return QStringLiteral("ವಿವರ ಸೇರಿಸಿ"); }
    QString spgShopGone() const override { return QStringLiteral("ನಿಮ್ಮ ಪ್ರದೇಶದಲ್ಲಿ ಈ ಅಂಗಡಿಯ ಸ್ಟಾಕ್ ಈಗ ಕಡಿಮೆ ಇಲ್ಲ."); }
    QString spgQuoteRestock() const override { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ದರ ಕಳುಹಿಸಿ"); }
    // The seconds sit between two literals, with a space on each side: 30 gives "30 s ನಲ್ಲಿ ಮತ್ತೆ
    // ಪ್ರಯತ್ನಿಸಿ." after the opening sentence.
    QString spgProblemRateLimitedIn(qint64 seconds) const override {
        return QStringLiteral("ತುಂಬಾ ವಿನಂತಿಗಳು. ") + QString::number(seconds) + QStringLiteral(" s ನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // The age stands straight before the word for the list, with no linking word such as the Hindi
    // "की". It must therefore arrive in a form that can describe a noun by itself. An empty age
    // would leave two spaces in a row.
    QString spgStaleSentence(const QString& problem, const QString& age) const override {
        return problem + u' ' + age + QStringLiteral(" ಪಟ್ಟಿಯನ್ನು ತೋರಿಸಲಾಗುತ್ತಿದೆ.");
    }
    // Joins the coordinates unchanged, so their format and precision are the caller's choice.
    QString spgRouteCopied(const QString& coordinates) const override {
        return QStringLiteral("ಯಾವುದೇ ನಕ್ಷೆ ಆ್ಯಪ್ ತೆರೆಯಲಿಲ್ಲ. ಅಂಗಡಿಯ ಸ್ಥಳವನ್ನು ನಕಲಿಸಲಾಗಿದೆ: ") + coordinates;
    }
    // The quantity is ready-made text, so any unit has to be in it already.
    QString spgInStock(const QString& quantity) const override { return quantity + QStringLiteral(" ಸ್ಟಾಕ್ನಲ್ಲಿ"); }
    // The ending is set apart by a space rather than joined to the value, so it works after any
    // number or unit: "10" gives "10 ನಲ್ಲಿ ಎಚ್ಚರಿಕೆ".
    QString spgAlertAt(const QString& threshold) const override { return threshold + QStringLiteral(" ನಲ್ಲಿ ಎಚ್ಚರಿಕೆ"); }
    // Category, dot, age, then the closing words. An empty category would leave the line starting
    // with a space and the dot.
    QString spgLowSince(const QString& category, const QString& age) const override {
        return category + QStringLiteral(" · ") + age + QStringLiteral(" ರಿಂದ ಕಡಿಮೆ");
    }
    // The count goes after "ಮೊದಲ": 50 gives "ಮೊದಲ 50 ಐಟಂಗಳನ್ನು ತೋರಿಸಲಾಗುತ್ತಿದೆ." and then the
    // sentence about further items.
    QString spgShownFirst(qint64 count) const override {
        return QStringLiteral("ಮೊದಲ ") + QString::number(count) +
               QStringLiteral(" ಐಟಂಗಳನ್ನು ತೋರಿಸಲಾಗುತ್ತಿದೆ. ಈ ಅಂಗಡಿಯಲ್ಲಿ ಇನ್ನೂ ಇವೆ.");
    }
};

}  // namespace

// Returns the base type, so callers never depend on the Kannada class. The object has no owner
// until the caller gives it one.
SalespersonPagesTexts* newSalespersonPagesTextsKn() { return new SalespersonPagesTextsKn(); }

}  // namespace tavelko
