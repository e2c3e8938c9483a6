// Hindi: Texts of the product cards, the category filter and the billing actions row.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString AppLocalizationsHi::pvOutOfStock() const { return QStringLiteral("स्टॉक खत्म"); }
QString AppLocalizationsHi::pvAdd() const { return QStringLiteral("जोड़ें"); }
QString AppLocalizationsHi::pvOneLess() const { return QStringLiteral("एक कम"); }
QString AppLocalizationsHi::pvOneMore() const { return QStringLiteral("एक और"); }
QString AppLocalizationsHi::pvDetails() const { return QStringLiteral("विवरण"); }
QString AppLocalizationsHi::pvQtyHint() const {
    return QStringLiteral("सही मात्रा लिखने के लिए राइट-क्लिक करें (या दबाकर रखें), जैसे 56.4 kg");
}
QString AppLocalizationsHi::pvPricePer(const QString& price, const QString& unit) const {
    return markBold(price) + QStringLiteral(" प्रति ") + unit;
}
QString AppLocalizationsHi::pvAllItems() const { return QStringLiteral("सभी आइटम"); }
QString AppLocalizationsHi::pvCategories() const { return QStringLiteral("श्रेणियाँ"); }
QString AppLocalizationsHi::pvChooseCategory() const { return QStringLiteral("श्रेणी चुनें"); }
QString AppLocalizationsHi::pvAddItem() const { return QStringLiteral("आइटम जोड़ें"); }
QString AppLocalizationsHi::pvLowStock() const { return QStringLiteral("कम स्टॉक"); }
QString AppLocalizationsHi::pvLowStockTip() const { return QStringLiteral("सिर्फ़ कम स्टॉक वाले आइटम दिखाएँ"); }
QString AppLocalizationsHi::pvView() const { return QStringLiteral("व्यू"); }
QString AppLocalizationsHi::pvShowItemsAs() const { return QStringLiteral("आइटम ऐसे दिखाएँ"); }
QString AppLocalizationsHi::pvList() const { return QStringLiteral("सूची"); }
QString AppLocalizationsHi::pvListSub() const { return QStringLiteral("हर लाइन में एक आइटम"); }
QString AppLocalizationsHi::pvCards() const { return QStringLiteral("कार्ड"); }
QString AppLocalizationsHi::pvCardsSub() const { return QStringLiteral("हर लाइन में दो आइटम"); }

}  // namespace tavelko
