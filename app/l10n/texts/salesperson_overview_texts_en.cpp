// SalespersonOverviewTexts in English.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonOverviewTextsEn final : public SalespersonOverviewTexts {
public:
    SalespersonOverviewTextsEn() : SalespersonOverviewTexts(AppLanguage::En) {}

    QString ovSameAsBefore() const override { return QStringLiteral("Same as before"); }
    QString ovFewerThanBefore(qint64 v) const override { return n(v) + QStringLiteral(" fewer than before"); }
    QString ovMoreThanBefore(qint64 v) const override { return n(v) + QStringLiteral(" more than before"); }
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return n(v) + QStringLiteral(" fewer than last ") + n(days) + QStringLiteral(" days");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return n(v) + QStringLiteral(" more than last ") + n(days) + QStringLiteral(" days");
    }
    QString ovNothingBefore() const override { return QStringLiteral("Nothing in the period before"); }
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% down"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% up"); }
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" points down"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" points up"); }
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" faster"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" slower"); }
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" days"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" hours"); }
};

}  // namespace

SalespersonOverviewTexts* newSalespersonOverviewTextsEn() { return new SalespersonOverviewTextsEn(); }

}  // namespace tavelko
