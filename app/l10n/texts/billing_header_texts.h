#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The billing screen's header band: the scanner, the waiting carts and the menu.
class BillingHeaderTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString hdScannerReady() const = 0;
    Q_INVOKABLE virtual QString hdClickToScan() const = 0;
    Q_INVOKABLE virtual QString hdScanBarcode() const = 0;
    Q_INVOKABLE virtual QString hdWaitingForYou() const = 0;
    Q_INVOKABLE virtual QString hdNothingWaiting() const = 0;
    // The count of a bell row: "2 waiting".
    Q_INVOKABLE virtual QString hdCountWaiting(qint64 count) const = 0;
    Q_INVOKABLE virtual QString hdYourMenu() const = 0;
    Q_INVOKABLE virtual QString hdMore() const = 0;
    // The band's subtitle: the counter and the next bill's number ("C1-0007").
    Q_INVOKABLE virtual QString hdCounterBill(const QString& counterCode, const QString& billNumber) const = 0;
    Q_INVOKABLE virtual QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const = 0;
    // The popup of one waiting cart: its token label, the sending counter and its gross amount.
    Q_INVOKABLE virtual QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                                 const QString& amount) const = 0;
    Q_INVOKABLE virtual QString hdCartsWaiting(qint64 count) const = 0;
    Q_INVOKABLE virtual QString hdOpen() const = 0;
    Q_INVOKABLE virtual QString hdDismiss() const = 0;
};

// The set of each language, one file each.
BillingHeaderTexts* newBillingHeaderTextsEn();
BillingHeaderTexts* newBillingHeaderTextsHi();
BillingHeaderTexts* newBillingHeaderTextsKn();

}  // namespace tavelko
