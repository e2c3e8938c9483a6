// BillingBillTexts in English.
#include "l10n/texts/billing_bill_texts.h"

namespace tavelko {
namespace {

class BillingBillTextsEn final : public BillingBillTexts {
public:
    BillingBillTextsEn() : BillingBillTexts(AppLanguage::En) {}

    QString blCurrentBill() const override { return QStringLiteral("Current bill"); }
    QString blItemCount(qint64 n) const override {
        return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" item") : QStringLiteral(" items"));
    }
    QString blCounter(const QString& counterCode) const override { return QStringLiteral("Counter ") + counterCode; }
    QString blNoItemsYet() const override { return QStringLiteral("No items yet"); }
    QString blClearBill() const override { return QStringLiteral("Clear bill"); }
    QString blClearCart() const override { return QStringLiteral("Clear cart"); }
    QString blEmpty() const override { return QStringLiteral("Add items to start a bill"); }
    QString blSlideUp() const override { return QStringLiteral("Slide up to bill"); }
    QString blTotal() const override { return QStringLiteral("Total"); }
    QString blSendToCounter() const override { return QStringLiteral("Send to cash counter"); }
    QString blItemGone() const override { return QStringLiteral("Item no longer in the list"); }
    QString blOneLess() const override { return QStringLiteral("One less"); }
    QString blOneMore() const override { return QStringLiteral("One more"); }
    QString blQtyTooltip() const override { return QStringLiteral("Click the number to type an exact quantity"); }
    QString blRemove() const override { return QStringLiteral("Remove"); }
    QString blQuantity() const override { return QStringLiteral("Quantity"); }
    QString blAdd() const override { return QStringLiteral("Add"); }
    QString blCancel() const override { return QStringLiteral("Cancel"); }
};

}  // namespace

BillingBillTexts* newBillingBillTextsEn() { return new BillingBillTextsEn; }

}  // namespace tavelko
