// Kannada: Texts of the product cards, the category filter and the billing actions row.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString AppLocalizationsKn::pvOutOfStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::pvAdd() const { return QStringLiteral("ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::pvOneLess() const { return QStringLiteral("ಒಂದು ಕಡಿಮೆ"); }
QString AppLocalizationsKn::pvOneMore() const { return QStringLiteral("ಇನ್ನೊಂದು"); }
QString AppLocalizationsKn::pvDetails() const { return QStringLiteral("ವಿವರಗಳು"); }
QString AppLocalizationsKn::pvQtyHint() const {
    return QStringLiteral("ನಿಖರ ಪ್ರಮಾಣ ಟೈಪ್ ಮಾಡಲು ರೈಟ್-ಕ್ಲಿಕ್ ಮಾಡಿ (ಅಥವಾ ಒತ್ತಿ ಹಿಡಿಯಿರಿ), ಉದಾ. 56.4 kg");
}
// Kannada names the unit first: "per kg ₹45".
QString AppLocalizationsKn::pvPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("ಪ್ರತಿ ") + unit + QStringLiteral(" ") + markBold(price);
}
QString AppLocalizationsKn::pvAllItems() const { return QStringLiteral("ಎಲ್ಲಾ ಐಟಂಗಳು"); }
QString AppLocalizationsKn::pvCategories() const { return QStringLiteral("ವರ್ಗಗಳು"); }
QString AppLocalizationsKn::pvChooseCategory() const { return QStringLiteral("ವರ್ಗ ಆಯ್ಕೆಮಾಡಿ"); }
QString AppLocalizationsKn::pvAddItem() const { return QStringLiteral("ಐಟಂ ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::pvLowStock() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
QString AppLocalizationsKn::pvLowStockTip() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ಇರುವ ಐಟಂಗಳನ್ನು ಮಾತ್ರ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::pvView() const { return QStringLiteral("ವೀಕ್ಷಣೆ"); }
QString AppLocalizationsKn::pvShowItemsAs() const { return QStringLiteral("ಐಟಂಗಳನ್ನು ಹೀಗೆ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::pvList() const { return QStringLiteral("ಪಟ್ಟಿ"); }
QString AppLocalizationsKn::pvListSub() const { return QStringLiteral("ಪ್ರತಿ ಸಾಲಿನಲ್ಲಿ ಒಂದು ಐಟಂ"); }
QString AppLocalizationsKn::pvCards() const { return QStringLiteral("ಕಾರ್ಡ್‌ಗಳು"); }
QString AppLocalizationsKn::pvCardsSub() const { return QStringLiteral("ಪ್ರತಿ ಸಾಲಿನಲ್ಲಿ ಎರಡು ಐಟಂ"); }

}  // namespace tavelko
