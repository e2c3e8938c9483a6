#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the quote compose page: its lines, the checks of what was typed, the send and
// what went wrong with it, and the message once the quote is sent.
class SalespersonComposeTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString qcTitle(const QString& shopName) const = 0;
    Q_INVOKABLE virtual QString qcGuidance() const = 0;
    // Each quantity holds its unit: "3 kg".
    Q_INVOKABLE virtual QString qcStockLine(const QString& available, const QString& threshold) const = 0;
    Q_INVOKABLE virtual QString qcQuantity() const = 0;
    Q_INVOKABLE virtual QString qcPricePer(const QString& unit) const = 0;
    Q_INVOKABLE virtual QString qcLineTotal(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString qcQuantityEmpty() const = 0;
    Q_INVOKABLE virtual QString qcQuantityInvalid() const = 0;
    Q_INVOKABLE virtual QString qcQuantityTooBig() const = 0;
    Q_INVOKABLE virtual QString qcPriceEmpty() const = 0;
    Q_INVOKABLE virtual QString qcPriceInvalid() const = 0;
    Q_INVOKABLE virtual QString qcPriceTooBig() const = 0;
    Q_INVOKABLE virtual QString qcNothingSelected() const = 0;
    Q_INVOKABLE virtual QString qcTooManyLines() const = 0;
    Q_INVOKABLE virtual QString qcTotalTooBig(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString qcRateLimited() const = 0;
    // The seconds exactly as the server gave them.
    Q_INVOKABLE virtual QString qcRateLimitedIn(qint64 seconds) const = 0;
    Q_INVOKABLE virtual QString qcNotVisible() const = 0;
    Q_INVOKABLE virtual QString qcTooManyOpen() const = 0;
    // The two sentences of a send whose outcome is unknown name the two buttons by their labels.
    Q_INVOKABLE virtual QString qcOffline() const = 0;
    Q_INVOKABLE virtual QString qcUnavailable() const = 0;
    Q_INVOKABLE virtual QString qcNotSalesperson() const = 0;
    Q_INVOKABLE virtual QString qcTryAgain() const = 0;
    Q_INVOKABLE virtual QString qcStartOver() const = 0;
    Q_INVOKABLE virtual QString qcSend() const = 0;
    Q_INVOKABLE virtual QString qcSending() const = 0;
    Q_INVOKABLE virtual QString qcSent(const QString& shopName) const = 0;
};

// The set of each language, one file each.
SalespersonComposeTexts* newSalespersonComposeTextsEn();
SalespersonComposeTexts* newSalespersonComposeTextsHi();
SalespersonComposeTexts* newSalespersonComposeTextsKn();

}  // namespace tavelko
