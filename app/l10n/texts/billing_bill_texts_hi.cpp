// Hindi: Texts of the bill pane and drawer, the bill lines and the quantity pad.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::blCurrentBill() const { return QStringLiteral("मौजूदा बिल"); }
QString AppLocalizationsHi::blItemCount(qint64 n) const {
    return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" आइटम") : QStringLiteral(" आइटम"));
}
QString AppLocalizationsHi::blCounter(const QString& counterCode) const {
    return QStringLiteral("काउंटर ") + counterCode;
}
QString AppLocalizationsHi::blNoItemsYet() const { return QStringLiteral("अभी कोई आइटम नहीं"); }
QString AppLocalizationsHi::blClearBill() const { return QStringLiteral("बिल खाली करें"); }
QString AppLocalizationsHi::blClearCart() const { return QStringLiteral("कार्ट खाली करें"); }
QString AppLocalizationsHi::blEmpty() const { return QStringLiteral("बिल शुरू करने के लिए आइटम जोड़ें"); }
QString AppLocalizationsHi::blSlideUp() const { return QStringLiteral("बिल बनाने के लिए ऊपर खिसकाएँ"); }
QString AppLocalizationsHi::blTotal() const { return QStringLiteral("कुल"); }
QString AppLocalizationsHi::blSendToCounter() const { return QStringLiteral("कैश काउंटर पर भेजें"); }
QString AppLocalizationsHi::blItemGone() const { return QStringLiteral("यह आइटम अब सूची में नहीं है"); }
QString AppLocalizationsHi::blOneLess() const { return QStringLiteral("एक कम"); }
QString AppLocalizationsHi::blOneMore() const { return QStringLiteral("एक और"); }
QString AppLocalizationsHi::blQtyTooltip() const { return QStringLiteral("सही मात्रा लिखने के लिए संख्या पर क्लिक करें"); }
QString AppLocalizationsHi::blRemove() const { return QStringLiteral("हटाएँ"); }
QString AppLocalizationsHi::blQuantity() const { return QStringLiteral("मात्रा"); }
QString AppLocalizationsHi::blAdd() const { return QStringLiteral("जोड़ें"); }
QString AppLocalizationsHi::blCancel() const { return QStringLiteral("रद्द करें"); }

}  // namespace tavelko
