// BillingScannedTexts in English.
#include "l10n/texts/billing_scanned_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the English wording for scans arriving from a phone and for scanners that stop
// answering. Values are joined to fixed words on each call, and nothing is stored.
class BillingScannedTextsEn final : public BillingScannedTexts {
public:
    BillingScannedTextsEn() : BillingScannedTexts(AppLanguage::En) {}

    // The lead-in is marked bold (markBold); the phone names follow plain.
    QString scLost(const QString& names) const override {
        // The space after the colon sits inside the bold part and is all that separates it from
        // the names.
        return markBold(QStringLiteral("Phone scanner not answering: ")) + names;
    }
    QString scJustNow() const override { return QStringLiteral("Scanned just now"); }
    // Starts in lower case because it is a fragment, not a sentence.
    QString scFromPhone(const QString& phone) const override { return QStringLiteral("from ") + phone; }
    QString scUnknownTitle() const override { return QStringLiteral("This shop does not have this barcode"); }
    // The code is text, so leading zeros survive: "0012" gives "barcode 0012".
    QString scBarcode(const QString& code) const override { return QStringLiteral("barcode ") + code; }
    QString scDismiss() const override { return QStringLiteral("Dismiss"); }
};

}  // namespace

BillingScannedTexts* newBillingScannedTextsEn() { return new BillingScannedTextsEn; }

}  // namespace tavelko
