// ReportsTexts in English.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

class ReportsTextsEn final : public ReportsTexts {
public:
    ReportsTextsEn() : ReportsTexts(AppLanguage::En) {}

    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return amount + QStringLiteral(" tied up in ") + rbSlowItems(count) + QStringLiteral(". Stock value ") +
               stockValue + QStringLiteral(" at cost");
    }
    QString rgToday() const override { return QStringLiteral("Today"); }
    QString rgYesterday() const override { return QStringLiteral("Yesterday"); }
    QString rgLast7Days() const override { return QStringLiteral("7 days"); }
    QString rgLast30Days() const override { return QStringLiteral("30 days"); }
    QString rgThisMonth() const override { return QStringLiteral("This month"); }
    QString rgCustom() const override { return QStringLiteral("Custom"); }
    QString rgPickUpTo366Days() const override { return QStringLiteral("Pick up to 366 days."); }

protected:
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n) ? QStringLiteral("the ") + QString::number(n) + QStringLiteral(" slow item")
                              : QStringLiteral("all ") + QString::number(n) + QStringLiteral(" slow items");
    }
};

}  // namespace

ReportsTexts* newReportsTextsEn() { return new ReportsTextsEn; }

}  // namespace tavelko
