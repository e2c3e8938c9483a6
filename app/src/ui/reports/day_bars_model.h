#pragma once

#include "domain/profit_report.h"
#include "ui/common/view_model.h"
#include "ui/reports/report_list_cache.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace tavelko {

// The day bars of a profit report: each bar's share of the chart, the date axis and the tip
// card of the selected day. The selection starts empty and is kept when the days change; an
// index past the new days shows no tip. The bars and the axis are built once per change of
// the days, the layout or the texts, never for a change of the selection.
class DayBarsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The report's days (std::vector<ProfitDayFigures>), in report order.
    Q_PROPERTY(QVariant days READ daysVariant WRITE setDaysVariant NOTIFY changed)
    Q_PROPERTY(QString today READ today WRITE setToday NOTIFY changed)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Per bar: date, salesShare, profitShare (of the bar), label.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY listsChanged)
    Q_PROPERTY(int gap READ gap NOTIFY changed)
    Q_PROPERTY(int chartHeight READ chartHeight NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool tipShown READ tipShown NOTIFY changed)
    Q_PROPERTY(QStringList tipLines READ tipLines NOTIFY changed)
    Q_PROPERTY(double tipAlignX READ tipAlignX NOTIFY changed)
    // Date ticks (true) or a weekday under every bar.
    Q_PROPERTY(bool ticks READ ticks NOTIFY changed)
    // Per label: text, index, alignX, bold.
    Q_PROPERTY(QVariantList axis READ axis NOTIFY listsChanged)

public:
    explicit DayBarsModel(QObject* parent = nullptr);

    void setDays(std::vector<ProfitDayFigures> days);
    QVariant daysVariant() const;
    void setDaysVariant(const QVariant& days);
    QString today() const { return today_; }
    void setToday(const QString& today);
    bool wide() const { return wide_; }
    void setWide(bool wide);

    int count() const { return int(days_.size()); }
    const ProfitDayFigures& dayAt(int index) const { return days_[size_t(index)]; }
    // The bar's accessible label: date, sales, profit and bills.
    QString barLabel(int index) const;
    QVariantList bars() const;
    int gap() const;
    int chartHeight() const;
    int selected() const { return selected_; }
    bool tipShown() const { return selected_ >= 0 && selected_ < count(); }
    QStringList tipLines() const;
    double tipAlignX() const;
    bool ticks() const;
    QVariantList axis() const;

    // A tap selects the bar, or clears it when it is the selected one; the pointer entering
    // selects it, leaving clears it only when it is the selected one.
    Q_INVOKABLE void tap(int index);
    Q_INVOKABLE void enter(int index);
    Q_INVOKABLE void leave(int index);

Q_SIGNALS:
    void listsChanged();

private:
    void select(int index);
    // After a change of what the lists show: both are built afresh on their next read.
    void listsStale();
    void textsSet() override;
    QVariantList buildBars() const;
    QVariantList buildAxis() const;

    std::vector<ProfitDayFigures> days_;
    QString today_;
    bool wide_ = true;
    int selected_ = -1;
    ReportListCache bars_;
    ReportListCache axis_;
};

}  // namespace tavelko
