/*
 * Turns a list of daily profit figures into values a bar chart can draw directly: shares of
 * height, axis labels, and the lines and alignment of a tip. A setter that finds a real change
 * stores it and calls listsStale(), which empties both caches and signals, so the lists are
 * rebuilt only when bars() or axis() is next read. Selection takes a lighter path through
 * select(), which emits changed() alone and leaves the caches as they are.
 */
#include "ui/reports/day_bars_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "ui/reports/report_chart_geometry.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_records.h"

#include <algorithm>

namespace tavelko {

DayBarsModel::DayBarsModel(QObject* parent) : ViewModel(parent) {}

void DayBarsModel::setDays(std::vector<ProfitDayFigures> days) {
    if (days == days_) return;
    days_ = std::move(days);
    listsStale();
}

QVariant DayBarsModel::daysVariant() const { return QVariant::fromValue(days_); }

void DayBarsModel::setDaysVariant(const QVariant& days) {
    // When recordOf finds no such list in the variant, the chart is emptied rather than left on
    // the old days.
    setDays(recordOf<std::vector<ProfitDayFigures>>(days).value_or(std::vector<ProfitDayFigures>{}));
}

void DayBarsModel::setToday(const QString& today) {
    if (today == today_) return;
    today_ = today;
    listsStale();
}

void DayBarsModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    listsStale();
}

void DayBarsModel::listsStale() {
    // The caches are emptied before the signals go out, because a handler may read bars() or
    // axis() at once and would otherwise get the old lists.
    bars_.clear();
    axis_.clear();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}

void DayBarsModel::textsSet() { listsStale(); }

QVariantList DayBarsModel::bars() const {
    return bars_.get([this] { return buildBars(); });
}

QVariantList DayBarsModel::buildBars() const {
    // Starting from 0 keeps the maximum from going negative when no day has positive sales.
    qint64 maxSales = 0;
    for (const ProfitDayFigures& d : days_) maxSales = std::max(maxSales, d.netSales);
    QVariantList out;
    for (int i = 0; i < count(); ++i) {
        const ProfitDayFigures& d = days_[size_t(i)];
        // Sales are measured against the best day, profit against the same day's sales. With sales
        // of 200 and 500 and a profit of 50 on the first day, that day asks for 200 of 500 and 50
        // of 200.
        out.append(QVariantMap{{QStringLiteral("date"), d.date},
                               {QStringLiteral("salesShare"), chartShare(d.netSales, maxSales)},
                               {QStringLiteral("profitShare"), chartShare(d.profit, d.netSales)},
                               {QStringLiteral("label"), dayBarLabel(t(), d)}});
    }
    return out;
}

// The index must name an existing day: 0 or more and below count().
QString DayBarsModel::barLabel(int index) const { return dayBarLabel(t(), days_[size_t(index)]); }

int DayBarsModel::gap() const { return dayBarGap(count(), wide_); }
int DayBarsModel::chartHeight() const { return dayChartHeight(wide_); }

QStringList DayBarsModel::tipLines() const {
    if (!tipShown()) return {};
    // The namespace is spelled out because the plain name would find this member function instead
    // of the free one.
    return tavelko::tipLines(t(), days_[size_t(selected_)]);
}

double DayBarsModel::tipAlignX() const { return tipShown() ? tavelko::tipAlignX(selected_, count()) : 0.0; }

bool DayBarsModel::ticks() const { return axisShowsTicks(count(), wide_); }

QVariantList DayBarsModel::axis() const {
    return axis_.get([this] { return buildAxis(); });
}

QVariantList DayBarsModel::buildAxis() const {
    QVariantList out;
    if (ticks()) {
        for (int i : axisTickDays(count(), wide_)) {
            const QString& date = days_[size_t(i)].date;
            // A date that does not parse is shown as it stands.
            const std::optional<LocalDate> d = parseLocalDate(date);
            const QString text =
                d ? formatDayMonth(QDateTime(QDate(int(d->year()), int(unsigned(d->month())), int(unsigned(d->day()))),
                                             QTime(0, 0), Qt::UTC),
                                   t())
                  : date;
            // The index is the day's place in days_, not the tick's place among the ticks.
            out.append(QVariantMap{{QStringLiteral("text"), text},
                                   {QStringLiteral("index"), i},
                                   {QStringLiteral("alignX"), axisAlignX(i, count())},
                                   {QStringLiteral("bold"), false}});
        }
        return out;
    }
    for (int i = 0; i < count(); ++i) {
        const QString& date = days_[size_t(i)].date;
        const std::optional<LocalDate> d = parseLocalDate(date);
        out.append(QVariantMap{{QStringLiteral("text"), d ? weekdayShort(t(), weekdayIndex(*d)) : date},
                               {QStringLiteral("index"), i},
                               {QStringLiteral("alignX"), 0.0},
                               {QStringLiteral("bold"), date == today_}});
    }
    return out;
}

void DayBarsModel::select(int index) {
    if (index == selected_) return;
    selected_ = index;
    Q_EMIT changed();
}

// With bar 3 selected, tap(3) clears the selection and tap(5) moves it to 5.
void DayBarsModel::tap(int index) { select(index == selected_ ? -1 : index); }
void DayBarsModel::enter(int index) { select(index); }
void DayBarsModel::leave(int index) {
    // A leave for bar 2 that arrives after bar 3 was entered must not clear bar 3.
    if (index == selected_) select(-1);
}

}  // namespace tavelko
