// ReportsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

class ReportsTextsKn final : public ReportsTexts {
public:
    ReportsTextsKn() : ReportsTexts(AppLanguage::Kn) {}

    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" ಸಿಲುಕಿದೆ. ಖರೀದಿ ಬೆಲೆಯಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ ") +
               stockValue;
    }
    QString rgToday() const override { return QStringLiteral("ಇಂದು"); }
    QString rgYesterday() const override { return QStringLiteral("ನಿನ್ನೆ"); }
    QString rgLast7Days() const override { return QStringLiteral("7 ದಿನ"); }
    QString rgLast30Days() const override { return QStringLiteral("30 ದಿನ"); }
    QString rgThisMonth() const override { return QStringLiteral("ಈ ತಿಂಗಳು"); }
    QString rgCustom() const override { return QStringLiteral("ನಿಮ್ಮ ದಿನಾಂಕಗಳು"); }
    QString rgPickUpTo366Days() const override { return QStringLiteral("ಗರಿಷ್ಠ 366 ದಿನಗಳನ್ನು ಆರಿಸಿ."); }

protected:
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n)
                   ? QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂನಲ್ಲಿ")
                   : QStringLiteral("ಎಲ್ಲಾ ") + QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂಗಳಲ್ಲಿ");
    }
};

}  // namespace

ReportsTexts* newReportsTextsKn() { return new ReportsTextsKn; }

}  // namespace tavelko
