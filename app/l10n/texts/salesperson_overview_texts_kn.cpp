// SalespersonOverviewTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

QString n(qint64 v) { return QString::number(v); }

class SalespersonOverviewTextsKn final : public SalespersonOverviewTexts {
public:
    SalespersonOverviewTextsKn() : SalespersonOverviewTexts(AppLanguage::Kn) {}

    QString ovSameAsBefore() const override { return QStringLiteral("ಹಿಂದಿನಷ್ಟೇ"); }
    QString ovFewerThanBefore(qint64 v) const override {
        return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಗಿಂತ ") + n(v) + QStringLiteral(" ಕಡಿಮೆ");
    }
    QString ovMoreThanBefore(qint64 v) const override {
        return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಗಿಂತ ") + n(v) + QStringLiteral(" ಹೆಚ್ಚು");
    }
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("ಹಿಂದಿನ ") + n(days) + QStringLiteral(" ದಿನಗಳಿಗಿಂತ ") + n(v) + QStringLiteral(" ಕಡಿಮೆ");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("ಹಿಂದಿನ ") + n(days) + QStringLiteral(" ದಿನಗಳಿಗಿಂತ ") + n(v) + QStringLiteral(" ಹೆಚ್ಚು");
    }
    QString ovNothingBefore() const override { return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಯಲ್ಲಿ ಏನೂ ಇರಲಿಲ್ಲ"); }
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% ಇಳಿಕೆ"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% ಏರಿಕೆ"); }
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" ಅಂಕ ಇಳಿಕೆ"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" ಅಂಕ ಏರಿಕೆ"); }
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" ಬೇಗ"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" ತಡವಾಗಿ"); }
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" ದಿನ"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" ಗಂಟೆ"); }
};

}  // namespace

SalespersonOverviewTexts* newSalespersonOverviewTextsKn() { return new SalespersonOverviewTextsKn(); }

}  // namespace tavelko
