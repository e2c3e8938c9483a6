// SalespersonFeedTexts in English.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsEn final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsEn() : SalespersonFeedTexts(AppLanguage::En) {}

    QString sfJustNow() const override { return QStringLiteral("just now"); }
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" min ago"); }
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" h ago"); }
    QString sfDaysAgo(qint64 v) const override {
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" day ago") : QStringLiteral(" days ago"));
    }
};

}  // namespace

SalespersonFeedTexts* newSalespersonFeedTextsEn() { return new SalespersonFeedTextsEn(); }

}  // namespace tavelko
