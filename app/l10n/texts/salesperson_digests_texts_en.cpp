// SalespersonDigestsTexts in English.
#include "l10n/texts/salesperson_digests_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording of the digest inbox: a pinned-shop label, a line for when it is
// empty and the detail line of a note, joined from texts the caller has already formatted.
class SalespersonDigestsTextsEn final : public SalespersonDigestsTexts {
public:
    SalespersonDigestsTextsEn() : SalespersonDigestsTexts(AppLanguage::En) {}

    QString dgPinnedShop() const override { return QStringLiteral("Pinned shop"); }
    QString dgEmpty() const override {
        return QStringLiteral("No digests yet. New low stock in your area shows up here.");
    }
    QString dgNoteLine(const QString& quantity, const QString& unit, const QString& category,
                       const QString& age) const override {
        // The age follows "low", so it must fit there: "3", "kg", "Rice" and "for 2 days" give "3
        // kg left · Rice · low for 2 days".
        return quantity + u' ' + unit + QStringLiteral(" left · ") + category + QStringLiteral(" · low ") + age;
    }
};

}  // namespace

SalespersonDigestsTexts* newSalespersonDigestsTextsEn() { return new SalespersonDigestsTextsEn(); }

}  // namespace tavelko
