#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The billing screen's completion and short-stock dialogs. Amounts arrive already written
// and marked for bold; every language keeps them in the order cash, UPI, total.
class BillingStateTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The short message after a billing action failed for a reason it cannot name.
    Q_INVOKABLE virtual QString posActionFailed() const = 0;
    Q_INVOKABLE virtual QString bsCompleteTitle() const = 0;
    Q_INVOKABLE virtual QString bsCompleteSplit(const QString& cash, const QString& upi,
                                                const QString& total) const = 0;
    Q_INVOKABLE virtual QString bsCompleteUpi(const QString& total) const = 0;
    Q_INVOKABLE virtual QString bsCompleteCash(const QString& total) const = 0;
    Q_INVOKABLE virtual QString bsGoBack() const = 0;
    Q_INVOKABLE virtual QString bsYesComplete() const = 0;
    Q_INVOKABLE virtual QString bsNotEnoughTitle() const = 0;
    Q_INVOKABLE virtual QString bsStockIn() const = 0;
    Q_INVOKABLE virtual QString bsOk() const = 0;
};

// The set of each language, one file each.
BillingStateTexts* newBillingStateTextsEn();
BillingStateTexts* newBillingStateTextsHi();
BillingStateTexts* newBillingStateTextsKn();

}  // namespace tavelko
