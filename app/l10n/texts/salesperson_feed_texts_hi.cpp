// SalespersonFeedTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsHi final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsHi() : SalespersonFeedTexts(AppLanguage::Hi) {}

    QString sfJustNow() const override { return QStringLiteral("अभी-अभी"); }
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" मिनट पहले"); }
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" घंटे पहले"); }
    QString sfDaysAgo(qint64 v) const override {
        // One day and many days read the same here.
        return n(v) + QStringLiteral(" दिन पहले");
    }
};

}  // namespace

SalespersonFeedTexts* newSalespersonFeedTextsHi() { return new SalespersonFeedTextsHi(); }

}  // namespace tavelko
