// BillingProductsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_products_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for product cards, the category filter and the view choices, reached
// through the BillingProductsTexts base after the factory has created the object. Only the unit
// price uses arguments; the rest are constants, and no state is kept between calls.
class BillingProductsTextsHi final : public BillingProductsTexts {
public:
    BillingProductsTextsHi() : BillingProductsTexts(AppLanguage::Hi) {}

    QString pvOutOfStock() const override { return QStringLiteral("स्टॉक खत्म"); }
    QString pvAdd() const override { return QStringLiteral("जोड़ें"); }
    QString pvOneLess() const override { return QStringLiteral("एक कम"); }
    QString pvOneMore() const override { return QStringLiteral("एक और"); }
    QString pvDetails() const override { return QStringLiteral("विवरण"); }
    // The sample quantity stays "56.4 kg" in Latin letters and digits, the same as in the other
    // languages.
    QString pvQtyHint() const override {
        return QStringLiteral("सही मात्रा लिखने के लिए राइट-क्लिक करें (या दबाकर रखें), जैसे 56.4 kg");
    }
    // Same order as English, price first: "₹45" and "kg" give "₹45 प्रति kg", with only the price
    // in bold. The unit is inserted untranslated.
    QString pvPricePer(const QString& price, const QString& unit) const override {
        return markBold(price) + QStringLiteral(" प्रति ") + unit;
    }
    QString pvAllItems() const override { return QStringLiteral("सभी आइटम"); }
    QString pvCategories() const override { return QStringLiteral("श्रेणियाँ"); }
    QString pvChooseCategory() const override { return QStringLiteral("श्रेणी चुनें"); }
    QString pvAddItem() const override { return QStringLiteral("आइटम जोड़ें"); }
    QString pvLowStock() const override { return QStringLiteral("कम स्टॉक"); }
    // सिर्फ़ ("only") carries the meaning of a filter; pvLowStock() is just the short label.
    QString pvLowStockTip() const override { return QStringLiteral("सिर्फ़ कम स्टॉक वाले आइटम दिखाएँ"); }
    QString pvView() const override { return QStringLiteral("व्यू"); }
    QString pvShowItemsAs() const override { return QStringLiteral("आइटम ऐसे दिखाएँ"); }
    QString pvList() const override { return QStringLiteral("सूची"); }
    QString pvListSub() const override { return QStringLiteral("हर लाइन में एक आइटम"); }
    QString pvCards() const override { return QStringLiteral("कार्ड"); }
    // आइटम keeps one form after both एक and दो, so this differs from pvListSub() only in the
    // number word.
    QString pvCardsSub() const override { return QStringLiteral("हर लाइन में दो आइटम"); }
};

}  // namespace

// The class name cannot be used outside this file, so creation goes through here and yields a base
// pointer.
BillingProductsTexts* newBillingProductsTextsHi() { return new BillingProductsTextsHi; }

}  // namespace tavelko
