// BillingScreenTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_screen_texts.h"

namespace tavelko {
namespace {

class BillingScreenTextsKn final : public BillingScreenTexts {
public:
    BillingScreenTextsKn() : BillingScreenTexts(AppLanguage::Kn) {}

    QString psSignInToBill() const override { return QStringLiteral("ಬಿಲ್ಲಿಂಗ್ ಶುರು ಮಾಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString psNoProductsMatch(const QString& query) const override {
        return QStringLiteral("\"") + query + QStringLiteral("\" ಗೆ ಹೊಂದುವ ಯಾವುದೇ ವಸ್ತು ಇಲ್ಲ");
    }
    QString psNoLowStock() const override { return QStringLiteral("ಯಾವುದೇ ವಸ್ತುವಿನ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇಲ್ಲ."); }
    QString psNoProductsYet() const override { return QStringLiteral("ಇನ್ನೂ ಯಾವುದೇ ವಸ್ತುಗಳಿಲ್ಲ"); }
    QString psSearchHint() const override {
        return QStringLiteral(
            "ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ ಅಥವಾ ವಸ್ತು ಹುಡುಕಿ...");
    }
};

}  // namespace

BillingScreenTexts* newBillingScreenTextsKn() { return new BillingScreenTextsKn; }

}  // namespace tavelko
