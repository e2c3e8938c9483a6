// SalespersonDigestsTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_digests_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording of the digest inbox: two fixed texts and a detail line that places
// the caller's finished values between Kannada words.
class SalespersonDigestsTextsKn final : public SalespersonDigestsTexts {
public:
    SalespersonDigestsTextsKn() : SalespersonDigestsTexts(AppLanguage::Kn) {}

    QString dgPinnedShop() const override { return QStringLiteral("ಪಿನ್ ಮಾಡಿದ ಅಂಗಡಿ"); }
    QString dgEmpty() const override {
        return QStringLiteral("ಇನ್ನೂ ಯಾವುದೇ ಡೈಜೆಸ್ಟ್ ಇಲ್ಲ. ನಿಮ್ಮ ಪ್ರದೇಶದಲ್ಲಿ ಹೊಸದಾಗಿ ಕಡಿಮೆಯಾದ ಸ್ಟಾಕ್ ಇಲ್ಲಿ ಕಾಣಿಸುತ್ತದೆ.");
    }
    QString dgNoteLine(const QString& quantity, const QString& unit, const QString& category,
                       const QString& age) const override {
        // The age goes ahead of "ರಿಂದ ಕಡಿಮೆ", not at the end as in English, so it has to be a
        // plain duration. An empty category would still leave both of its separating dots in the
        // line.
        return quantity + u' ' + unit + QStringLiteral(" ಉಳಿದಿದೆ · ") + category + QStringLiteral(" · ") + age +
               QStringLiteral(" ರಿಂದ ಕಡಿಮೆ");
    }
};

}  // namespace

SalespersonDigestsTexts* newSalespersonDigestsTextsKn() { return new SalespersonDigestsTextsKn(); }

}  // namespace tavelko
