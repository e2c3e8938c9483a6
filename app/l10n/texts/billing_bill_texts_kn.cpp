// BillingBillTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_bill_texts.h"

namespace tavelko {
namespace {

class BillingBillTextsKn final : public BillingBillTexts {
public:
    BillingBillTextsKn() : BillingBillTexts(AppLanguage::Kn) {}

    QString blCurrentBill() const override { return QStringLiteral("ಈಗಿನ ಬಿಲ್"); }
    QString blItemCount(qint64 n) const override {
        return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" ಐಟಂ") : QStringLiteral(" ಐಟಂಗಳು"));
    }
    QString blCounter(const QString& counterCode) const override { return QStringLiteral("ಕೌಂಟರ್ ") + counterCode; }
    QString blNoItemsYet() const override { return QStringLiteral("ಇನ್ನೂ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
    QString blClearBill() const override { return QStringLiteral("ಬಿಲ್ ತೆರವುಗೊಳಿಸಿ"); }
    QString blClearCart() const override { return QStringLiteral("ಕಾರ್ಟ್ ತೆರವುಗೊಳಿಸಿ"); }
    QString blEmpty() const override { return QStringLiteral("ಬಿಲ್ ಆರಂಭಿಸಲು ಐಟಂಗಳನ್ನು ಸೇರಿಸಿ"); }
    QString blSlideUp() const override { return QStringLiteral("ಬಿಲ್ ಮಾಡಲು ಮೇಲಕ್ಕೆ ಸರಿಸಿ"); }
    QString blTotal() const override { return QStringLiteral("ಒಟ್ಟು"); }
    QString blSendToCounter() const override {
        return QStringLiteral("ಕ್ಯಾಶ್ ಕೌಂಟರ್‌ಗೆ ಕಳುಹಿಸಿ");
    }
    QString blItemGone() const override { return QStringLiteral("ಈ ಐಟಂ ಈಗ ಪಟ್ಟಿಯಲ್ಲಿ ಇಲ್ಲ"); }
    QString blOneLess() const override { return QStringLiteral("ಒಂದು ಕಡಿಮೆ"); }
    QString blOneMore() const override { return QStringLiteral("ಇನ್ನೊಂದು"); }
    QString blQtyTooltip() const override { return QStringLiteral("ನಿಖರ ಪ್ರಮಾಣ ಟೈಪ್ ಮಾಡಲು ಸಂಖ್ಯೆಯ ಮೇಲೆ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
    QString blRemove() const override { return QStringLiteral("ತೆಗೆದುಹಾಕಿ"); }
    QString blQuantity() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    QString blAdd() const override { return QStringLiteral("ಸೇರಿಸಿ"); }
    QString blCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
};

}  // namespace

BillingBillTexts* newBillingBillTextsKn() { return new BillingBillTextsKn; }

}  // namespace tavelko
