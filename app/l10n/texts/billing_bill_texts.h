#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the bill pane and drawer, the bill lines and the quantity pad.
class BillingBillTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString blCurrentBill() const = 0;
    Q_INVOKABLE virtual QString blItemCount(qint64 n) const = 0;
    Q_INVOKABLE virtual QString blCounter(const QString& counterCode) const = 0;
    Q_INVOKABLE virtual QString blNoItemsYet() const = 0;
    Q_INVOKABLE virtual QString blClearBill() const = 0;
    Q_INVOKABLE virtual QString blClearCart() const = 0;
    Q_INVOKABLE virtual QString blEmpty() const = 0;
    Q_INVOKABLE virtual QString blSlideUp() const = 0;
    Q_INVOKABLE virtual QString blTotal() const = 0;
    Q_INVOKABLE virtual QString blSendToCounter() const = 0;
    Q_INVOKABLE virtual QString blItemGone() const = 0;
    Q_INVOKABLE virtual QString blOneLess() const = 0;
    Q_INVOKABLE virtual QString blOneMore() const = 0;
    Q_INVOKABLE virtual QString blQtyTooltip() const = 0;
    Q_INVOKABLE virtual QString blRemove() const = 0;
    Q_INVOKABLE virtual QString blQuantity() const = 0;
    Q_INVOKABLE virtual QString blAdd() const = 0;
    Q_INVOKABLE virtual QString blCancel() const = 0;
};

// The set of each language, one file each.
BillingBillTexts* newBillingBillTextsEn();
BillingBillTexts* newBillingBillTextsHi();
BillingBillTexts* newBillingBillTextsKn();

}  // namespace tavelko
