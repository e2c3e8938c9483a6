// BillingScannedTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_scanned_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for phone scans and lost scanners, built afresh on each call from
// literals and the given values.
class BillingScannedTextsHi final : public BillingScannedTexts {
public:
    BillingScannedTextsHi() : BillingScannedTexts(AppLanguage::Hi) {}

    // The names follow a colon, so they need no postposition and one name or several fit the same
    // sentence.
    QString scLost(const QString& names) const override {
        return markBold(QStringLiteral("फ़ोन स्कैनर जवाब नहीं दे रहा: ")) + names;
    }
    QString scJustNow() const override { return QStringLiteral("अभी स्कैन हुआ"); }
    // The leading space belongs to the literal: "Phone 2" gives "Phone 2 से". Placing से first, as
    // in English, would break the grammar.
    QString scFromPhone(const QString& phone) const override { return phone + QStringLiteral(" से"); }
    QString scUnknownTitle() const override { return QStringLiteral("इस दुकान में यह बारकोड नहीं है"); }
    QString scBarcode(const QString& code) const override { return QStringLiteral("बारकोड ") + code; }
    QString scDismiss() const override { return QStringLiteral("हटाएँ"); }
};

}  // namespace

BillingScannedTexts* newBillingScannedTextsHi() { return new BillingScannedTextsHi; }

}  // namespace tavelko
