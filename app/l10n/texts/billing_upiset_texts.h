#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The UPI settings sheet.
class BillingUpiSetTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The UPI settings sheet.
    Q_INVOKABLE virtual QString usTitle() const = 0;
    Q_INVOKABLE virtual QString usIntro() const = 0;
    Q_INVOKABLE virtual QString usVpaLabel() const = 0;
    Q_INVOKABLE virtual QString usNameLabel() const = 0;
    Q_INVOKABLE virtual QString usNameHelp() const = 0;
    Q_INVOKABLE virtual QString usUpiRefused() const = 0;
    Q_INVOKABLE virtual QString usNameRefused() const = 0;
    Q_INVOKABLE virtual QString usPending() const = 0;
    Q_INVOKABLE virtual QString usSave() const = 0;
    Q_INVOKABLE virtual QString usOffHint() const = 0;
};

// The set of each language, one file each.
BillingUpiSetTexts* newBillingUpiSetTextsEn();
BillingUpiSetTexts* newBillingUpiSetTextsHi();
BillingUpiSetTexts* newBillingUpiSetTextsKn();

}  // namespace tavelko
