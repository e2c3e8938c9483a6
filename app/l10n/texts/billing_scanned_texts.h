#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the scanned card from a phone and of the lost-scanner banner. Hindi and Kannada
// name the phone first and put the postposition after it.
class BillingScannedTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The scanned card from a phone and the lost-scanner banner.
    Q_INVOKABLE virtual QString scLost(const QString& names) const = 0;
    Q_INVOKABLE virtual QString scJustNow() const = 0;
    Q_INVOKABLE virtual QString scFromPhone(const QString& phone) const = 0;
    Q_INVOKABLE virtual QString scUnknownTitle() const = 0;
    Q_INVOKABLE virtual QString scBarcode(const QString& code) const = 0;
    Q_INVOKABLE virtual QString scDismiss() const = 0;
};

// The set of each language, one file each.
BillingScannedTexts* newBillingScannedTextsEn();
BillingScannedTexts* newBillingScannedTextsHi();
BillingScannedTexts* newBillingScannedTextsKn();

}  // namespace tavelko
