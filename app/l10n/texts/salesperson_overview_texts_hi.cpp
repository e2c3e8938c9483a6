// SalespersonOverviewTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonOverviewTextsHi final : public SalespersonOverviewTexts {
public:
    SalespersonOverviewTextsHi() : SalespersonOverviewTexts(AppLanguage::Hi) {}

    QString ovSameAsBefore() const override { return QStringLiteral("पहले जितना ही"); }
    QString ovFewerThanBefore(qint64 v) const override {
        return QStringLiteral("पिछली अवधि से ") + n(v) + QStringLiteral(" कम");
    }
    QString ovMoreThanBefore(qint64 v) const override {
        return QStringLiteral("पिछली अवधि से ") + n(v) + QStringLiteral(" ज़्यादा");
    }
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("पिछले ") + n(days) + QStringLiteral(" दिनों से ") + n(v) + QStringLiteral(" कम");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("पिछले ") + n(days) + QStringLiteral(" दिनों से ") + n(v) + QStringLiteral(" ज़्यादा");
    }
    QString ovNothingBefore() const override { return QStringLiteral("पिछली अवधि में कुछ नहीं था"); }
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% कम"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% ज़्यादा"); }
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" अंक कम"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" अंक ज़्यादा"); }
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" जल्दी"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" देर से"); }
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" दिन"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" घंटे"); }
};

}  // namespace

SalespersonOverviewTexts* newSalespersonOverviewTextsHi() { return new SalespersonOverviewTextsHi(); }

}  // namespace tavelko
