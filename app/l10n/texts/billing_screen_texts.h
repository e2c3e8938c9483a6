#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The billing screen's empty states and search hint.
class BillingScreenTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString psSignInToBill() const = 0;
    Q_INVOKABLE virtual QString psNoProductsMatch(const QString& query) const = 0;
    Q_INVOKABLE virtual QString psNoLowStock() const = 0;
    Q_INVOKABLE virtual QString psNoProductsYet() const = 0;
    Q_INVOKABLE virtual QString psSearchHint() const = 0;
};

// The set of each language, one file each.
BillingScreenTexts* newBillingScreenTextsEn();
BillingScreenTexts* newBillingScreenTextsHi();
BillingScreenTexts* newBillingScreenTextsKn();

}  // namespace tavelko
