#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The search field of the billing screen.
class BillingSearchTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString srHint() const = 0;
    Q_INVOKABLE virtual QString srAddPreview(const QString& qty, const QString& name,
                                             const QString& itemNumber) const = 0;
    Q_INVOKABLE virtual QString srBarcodeNotInShop(const QString& code) const = 0;
    Q_INVOKABLE virtual QString srAdded(const QString& qty, const QString& name) const = 0;
    Q_INVOKABLE virtual QString srClear() const = 0;
};

// The set of each language, one file each.
BillingSearchTexts* newBillingSearchTextsEn();
BillingSearchTexts* newBillingSearchTextsHi();
BillingSearchTexts* newBillingSearchTextsKn();

}  // namespace tavelko
