// SalespersonFeedTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsKn final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsKn() : SalespersonFeedTexts(AppLanguage::Kn) {}

    QString sfJustNow() const override { return QStringLiteral("ಇದೀಗ"); }
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" ನಿಮಿಷದ ಹಿಂದೆ"); }
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" ಗಂಟೆ ಹಿಂದೆ"); }
    QString sfDaysAgo(qint64 v) const override {
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" ದಿನದ ಹಿಂದೆ") : QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ"));
    }
};

}  // namespace

SalespersonFeedTexts* newSalespersonFeedTextsKn() { return new SalespersonFeedTextsKn(); }

}  // namespace tavelko
