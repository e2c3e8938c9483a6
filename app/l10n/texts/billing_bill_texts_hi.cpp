// BillingBillTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_bill_texts.h"

namespace tavelko {
namespace {

class BillingBillTextsHi final : public BillingBillTexts {
public:
    BillingBillTextsHi() : BillingBillTexts(AppLanguage::Hi) {}

    QString blCurrentBill() const override { return QStringLiteral("मौजूदा बिल"); }
    QString blItemCount(qint64 n) const override {
        return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" आइटम") : QStringLiteral(" आइटम"));
    }
    QString blCounter(const QString& counterCode) const override { return QStringLiteral("काउंटर ") + counterCode; }
    QString blNoItemsYet() const override { return QStringLiteral("अभी कोई आइटम नहीं"); }
    QString blClearBill() const override { return QStringLiteral("बिल खाली करें"); }
    QString blClearCart() const override { return QStringLiteral("कार्ट खाली करें"); }
    QString blEmpty() const override { return QStringLiteral("बिल शुरू करने के लिए आइटम जोड़ें"); }
    QString blSlideUp() const override { return QStringLiteral("बिल बनाने के लिए ऊपर खिसकाएँ"); }
    QString blTotal() const override { return QStringLiteral("कुल"); }
    QString blSendToCounter() const override { return QStringLiteral("कैश काउंटर पर भेजें"); }
    QString blItemGone() const override { return QStringLiteral("यह आइटम अब सूची में नहीं है"); }
    QString blOneLess() const override { return QStringLiteral("एक कम"); }
    QString blOneMore() const override { return QStringLiteral("एक और"); }
    QString blQtyTooltip() const override { return QStringLiteral("सही मात्रा लिखने के लिए संख्या पर क्लिक करें"); }
    QString blRemove() const override { return QStringLiteral("हटाएँ"); }
    QString blQuantity() const override { return QStringLiteral("मात्रा"); }
    QString blAdd() const override { return QStringLiteral("जोड़ें"); }
    QString blCancel() const override { return QStringLiteral("रद्द करें"); }
};

}  // namespace

BillingBillTexts* newBillingBillTextsHi() { return new BillingBillTextsHi; }

}  // namespace tavelko
