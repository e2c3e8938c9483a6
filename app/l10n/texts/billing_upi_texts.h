/*
 * Declares the strings of the UPI payment page as pure virtual methods, which one subclass per
 * language fills in and a factory returns. A language that lacks a string cannot be instantiated,
 * so a new one must be added to every set. Q_INVOKABLE also lets QML call them by name, where the
 * compiler does not catch a rename.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The UPI payment page.
class BillingUpiTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString upTitle() const = 0;
    Q_INVOKABLE virtual QString upWaiting() const = 0;
    // The bill total comes first, then the cash.
    Q_INVOKABLE virtual QString upSplitNote(const QString& total, const QString& cash) const = 0;
    Q_INVOKABLE virtual QString upNoUpiId() const = 0;
    Q_INVOKABLE virtual QString upAmountCannot() const = 0;
    Q_INVOKABLE virtual QString upCannotMake() const = 0;
    Q_INVOKABLE virtual QString upCannotCollect() const = 0;
    Q_INVOKABLE virtual QString upAskScan() const = 0;
    Q_INVOKABLE virtual QString upVpaLine(const QString& vpa) const = 0;
    Q_INVOKABLE virtual QString upOnDisplay() const = 0;
    Q_INVOKABLE virtual QString upConfirm(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString upNothingTells() const = 0;
    Q_INVOKABLE virtual QString upReceived() const = 0;
};

// The set of each language, one file each.
BillingUpiTexts* newBillingUpiTextsEn();
BillingUpiTexts* newBillingUpiTextsHi();
BillingUpiTexts* newBillingUpiTextsKn();

}  // namespace tavelko
