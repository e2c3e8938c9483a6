// ReportsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

class ReportsTextsHi final : public ReportsTexts {
public:
    ReportsTextsHi() : ReportsTexts(AppLanguage::Hi) {}

    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" फँसा है। लागत पर स्टॉक की कीमत ") +
               stockValue;
    }
    QString rgToday() const override { return QStringLiteral("आज"); }
    QString rgYesterday() const override { return QStringLiteral("कल"); }
    QString rgLast7Days() const override { return QStringLiteral("7 दिन"); }
    QString rgLast30Days() const override { return QStringLiteral("30 दिन"); }
    QString rgThisMonth() const override { return QStringLiteral("इस महीने"); }
    QString rgCustom() const override { return QStringLiteral("अपनी तारीखें"); }
    QString rgPickUpTo366Days() const override { return QStringLiteral("ज़्यादा से ज़्यादा 366 दिन चुनें।"); }

protected:
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में")
                              : QStringLiteral("सभी ") + QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में");
    }
};

}  // namespace

ReportsTexts* newReportsTextsHi() { return new ReportsTextsHi; }

}  // namespace tavelko
