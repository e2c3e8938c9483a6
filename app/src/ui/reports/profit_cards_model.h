#pragma once

#include "domain/profit_report.h"
#include "domain/report_range.h"
#include "ui/common/view_model.h"
#include "ui/reports/report_list_cache.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tavelko {

// The lines of the profit details card, top to bottom, and the days of the day-by-day card,
// newest first: only what the server sent, formatted. A line is a map with `kind` (caption,
// label, total, row, divider, note, heading) and its texts; a row has label, value, bold,
// red and key.
class ProfitCardsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant range READ rangeVariant WRITE setRangeVariant NOTIFY changed)
    Q_PROPERTY(QVariant report READ reportVariant WRITE setReportVariant NOTIFY changed)
    Q_PROPERTY(double fetchedAtMs READ fetchedAtMs WRITE setFetchedAtMs NOTIFY changed)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    // Built once per change of its inputs, like the days.
    Q_PROPERTY(QVariantList details READ details NOTIFY changed)
    // Per day: date, dayText, bills, sales, loss ("" for none), profit, profitRed, line.
    // Built once per report and text set.
    Q_PROPERTY(QVariantList days READ days NOTIFY listsChanged)

public:
    explicit ProfitCardsModel(QObject* parent = nullptr);

    QVariant rangeVariant() const;
    void setRangeVariant(const QVariant& range);
    QVariant reportVariant() const;
    void setReportVariant(const QVariant& report);
    double fetchedAtMs() const { return double(fetchedAtMs_); }
    void setFetchedAtMs(double ms);
    bool wide() const { return wide_; }
    void setWide(bool wide);

    QVariantList details() const;
    QVariantList days() const;

Q_SIGNALS:
    void listsChanged();

private:
    void daysStale();
    // After a change of an input of the details alone.
    void detailsStale();
    void textsSet() override;
    QVariantList buildDetails() const;
    QVariantList buildDays() const;

    std::optional<ReportRange> range_;
    std::optional<ProfitReportData> report_;
    qint64 fetchedAtMs_ = 0;
    bool wide_ = true;
    ReportListCache details_;
    ReportListCache days_;
};

// "Updated 7 Mar, 3:07 pm." in the device's own time zone.
QString fetchTimeText(const AppLocalizations& texts, qint64 fetchedAtMs);

}  // namespace tavelko
