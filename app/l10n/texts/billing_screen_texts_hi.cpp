// BillingScreenTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_screen_texts.h"

namespace tavelko {
namespace {

class BillingScreenTextsHi final : public BillingScreenTexts {
public:
    BillingScreenTextsHi() : BillingScreenTexts(AppLanguage::Hi) {}

    QString psSignInToBill() const override { return QStringLiteral("बिलिंग शुरू करने के लिए साइन इन करें"); }
    QString psNoProductsMatch(const QString& query) const override {
        return QStringLiteral("\"") + query + QStringLiteral("\" से मेल खाता कोई सामान नहीं");
    }
    QString psNoLowStock() const override { return QStringLiteral("किसी सामान का स्टॉक कम नहीं है।"); }
    QString psNoProductsYet() const override { return QStringLiteral("अभी कोई सामान नहीं है"); }
    QString psSearchHint() const override { return QStringLiteral("बारकोड स्कैन करें या सामान खोजें..."); }
};

}  // namespace

BillingScreenTexts* newBillingScreenTextsHi() { return new BillingScreenTextsHi; }

}  // namespace tavelko
