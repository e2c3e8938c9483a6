// SalespersonDigestsTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_digests_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording of the digest inbox, with a note's detail line joined from quantity,
// unit, category and age as the caller words them.
class SalespersonDigestsTextsHi final : public SalespersonDigestsTexts {
public:
    SalespersonDigestsTextsHi() : SalespersonDigestsTexts(AppLanguage::Hi) {}

    QString dgPinnedShop() const override { return QStringLiteral("पिन की हुई दुकान"); }
    QString dgEmpty() const override {
        return QStringLiteral("अभी कोई डाइजेस्ट नहीं। आपके इलाके में जो नया स्टॉक कम होगा, वह यहाँ दिखेगा।");
    }
    QString dgNoteLine(const QString& quantity, const QString& unit, const QString& category,
                       const QString& age) const override {
        // The age comes before "से कम", so it must be a bare length of time: "3", "kg", "Rice" and
        // "2 दिन" give "3 kg बचा · Rice · 2 दिन से कम".
        return quantity + u' ' + unit + QStringLiteral(" बचा · ") + category + QStringLiteral(" · ") + age +
               QStringLiteral(" से कम");
    }
};

}  // namespace

SalespersonDigestsTexts* newSalespersonDigestsTextsHi() { return new SalespersonDigestsTextsHi(); }

}  // namespace tavelko
