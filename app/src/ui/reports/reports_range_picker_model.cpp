/*
 * Keeps the state of a calendar for picking a date range: the offered bounds, the shown month and
 * the picked start and end. Taps and the initial dates fill the start and end, and the cells, the
 * hint and the answer are worked out from them on each read. An end is never set without a start,
 * and the start is never after the end. Each accepted change emits the shared signal so that views
 * read again.
 */
#include "ui/reports/reports_range_picker_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_screen_texts.h"
#include "ui/reports/report_kit_text.h"

#include <chrono>

namespace tavelko {

namespace {

using namespace std::chrono;

LocalDate firstOf(const year_month& m) { return LocalDate{m.year(), m.month(), day{1}}; }

// The C encoding starts at 0 for Sunday, so adding 6 modulo 7 moves Monday (1) to 0 and Sunday (0)
// to 6.
int weekdayFromMonday(const LocalDate& d) {
    const weekday w{sys_days{d}};
    return static_cast<int>((w.c_encoding() + 6) % 7);
}

// Both ends count, so 1 March to 7 March is 7 days, and a single day is 1.
qint64 spanOf(const LocalDate& a, const LocalDate& b) { return daysBetween(a, b) + 1; }

}  // namespace

ReportsRangePickerModel::ReportsRangePickerModel(QObject* parent) : ViewModel(parent) {}

QString ReportsRangePickerModel::first() const { return first_ ? formatLocalDate(*first_) : QString(); }

void ReportsRangePickerModel::setFirst(const QString& date) {
    first_ = parseLocalDate(date);
    applyInitial();
}

QString ReportsRangePickerModel::last() const { return last_ ? formatLocalDate(*last_) : QString(); }

void ReportsRangePickerModel::setLast(const QString& date) {
    last_ = parseLocalDate(date);
    if (last_) showMonthOf(*last_);
    applyInitial();
}

void ReportsRangePickerModel::setInitialFrom(const QString& date) {
    initialFrom_ = date;
    applyInitial();
}

void ReportsRangePickerModel::setInitialTo(const QString& date) {
    initialTo_ = date;
    applyInitial();
}

// Each of the four setters calls this, so the properties may arrive in any order; the initial
// range takes hold once both bounds and both dates are known and fit. Until then the current pick
// stays. A later write to any of the four puts a fitting initial range back over what was tapped.
void ReportsRangePickerModel::applyInitial() {
    const auto from = parseLocalDate(initialFrom_);
    const auto to = parseLocalDate(initialTo_);
    if (from && to && offered(*from) && offered(*to) && daysBetween(*from, *to) >= 0) {
        start_ = from;
        end_ = to;
        showMonthOf(*to);
    }
    Q_EMIT changed();
}

// Both bounds are included, and while either is missing no day is offered.
bool ReportsRangePickerModel::offered(const LocalDate& d) const {
    return first_ && last_ && daysBetween(*first_, d) >= 0 && daysBetween(d, *last_) >= 0;
}

void ReportsRangePickerModel::showMonthOf(const LocalDate& d) { month_ = year_month{d.year(), d.month()}; }

QString ReportsRangePickerModel::monthTitle() const {
    return t().reportsScreen().rpMonthYear(static_cast<int>(static_cast<unsigned>(month_.month())),
                                           static_cast<int>(month_.year()));
}

QStringList ReportsRangePickerModel::weekdays() const {
    QStringList names;
    for (int d = 0; d < 7; ++d) names << t().reportsScreen().rpWeekday(d);
    return names;
}

QVariantList ReportsRangePickerModel::cells() const {
    QVariantList out;
    const LocalDate firstDay = firstOf(month_);
    // The grid starts on the Monday on or before the 1st. For March 2024 the 1st is a Friday,
    // index 4, so the first cell is 26 February.
    const LocalDate gridStart = addDays(firstDay, -weekdayFromMonday(firstDay));
    // With only a start picked, the end falls back to it, so one cell is marked and none lies
    // between. The empty date is never compared, because the checks below test for a start first.
    const LocalDate end = end_ ? *end_ : (start_ ? *start_ : LocalDate{});
    // Six full weeks fit every month: a 31-day month that starts on a Sunday needs 6 + 31 = 37
    // cells. The fixed count also keeps the grid's height steady.
    for (int i = 0; i < 42; ++i) {
        const LocalDate d = addDays(gridStart, i);
        const bool inMonth = year_month{d.year(), d.month()} == month_;
        const bool picked = start_ && (daysBetween(*start_, d) == 0 || daysBetween(end, d) == 0);
        const bool between = start_ && daysBetween(*start_, d) > 0 && daysBetween(d, end) > 0;
        out.append(QVariantMap{{QStringLiteral("date"), formatLocalDate(d)},
                               {QStringLiteral("day"), static_cast<int>(static_cast<unsigned>(d.day()))},
                               {QStringLiteral("inMonth"), inMonth},
                               {QStringLiteral("enabled"), inMonth && offered(d)},
                               {QStringLiteral("picked"), inMonth && picked},
                               {QStringLiteral("between"), inMonth && between}});
    }
    return out;
}

bool ReportsRangePickerModel::canEarlier() const { return first_ && daysBetween(*first_, firstOf(month_)) > 0; }

// The next month can be shown as soon as its 1st is offered, even if that is its only offered day.
bool ReportsRangePickerModel::canLater() const {
    return last_ && daysBetween(firstOf(month_ + months{1}), *last_) >= 0;
}

void ReportsRangePickerModel::earlier() {
    if (!canEarlier()) return;
    // Month arithmetic carries the year, so January steps back to December of the year before.
    month_ -= months{1};
    Q_EMIT changed();
}

void ReportsRangePickerModel::later() {
    if (!canLater()) return;
    month_ += months{1};
    Q_EMIT changed();
}

void ReportsRangePickerModel::tap(const QString& date) {
    const auto d = parseLocalDate(date);
    if (!d || !offered(*d)) return;
    // The first tap sets the start and the second the end; a tap on a complete range begins a new
    // one. Tapping the 10th and then the 4th swaps them into 4 to 10, and tapping the same day
    // twice gives a range of one day.
    if (!start_ || end_) {
        start_ = d;
        end_.reset();
    } else if (daysBetween(*start_, *d) < 0) {
        end_ = start_;
        start_ = d;
    } else {
        end_ = d;
    }
    Q_EMIT changed();
}

// This only reports the length: tap still accepts a longer range and answer still returns it, so
// the caller has to consult this.
bool ReportsRangePickerModel::tooLong() const { return start_ && end_ && spanOf(*start_, *end_) > kMaxCustomRangeDays; }

QString ReportsRangePickerModel::hint() const {
    const auto& x = t().reportsScreen();
    if (!start_) return x.rpPickFirst();
    if (!end_) return formatShopDate(formatLocalDate(*start_), t()) + QStringLiteral(" · ") + x.rpPickLast();
    // The label stays empty because rangeDates reads only the two dates.
    const ReportRange picked{ReportRangeKey::custom, {}, formatLocalDate(*start_), formatLocalDate(*end_)};
    return rangeDates(t(), picked) + QStringLiteral(" · ") + x.rpDays(spanOf(*start_, *end_));
}

QVariantMap ReportsRangePickerModel::answer() const {
    if (!start_) return {};
    // A start without an end is answered as a range of that one day.
    const LocalDate end = end_ ? *end_ : *start_;
    return {{QStringLiteral("from"), formatLocalDate(*start_)}, {QStringLiteral("to"), formatLocalDate(end)}};
}

}  // namespace tavelko
