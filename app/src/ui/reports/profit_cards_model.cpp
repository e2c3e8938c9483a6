/*
 * Formats one profit report into two lists of maps, the detail lines and the days, for QML to
 * draw. Setters store an input and drop only the cached lists that depend on it; the next read of
 * details() or days() builds the list again. A new report or text set goes through daysStale() and
 * drops both lists, while range, fetch time and width go through detailsStale() and leave the days
 * untouched.
 */
#include "ui/reports/profit_cards_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_records.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace tavelko {

namespace {

// A divider passes no text, but the key is still present, so a reader can ask for it on each line
// made here.
QVariantMap line(const QString& kind, const QString& text = {}) {
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("text"), text}};
}

// The key names a row independently of its translated label; rows that need no such name leave it
// empty.
QVariantMap row(const QString& label, const QString& value, const QString& key = {}, bool bold = false,
                bool red = false) {
    return {{QStringLiteral("kind"), QStringLiteral("row")},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("key"), key},
            {QStringLiteral("bold"), bold},
            {QStringLiteral("red"), red}};
}

// Minus a stock loss that is above 0: held at the low end for the most negative value.
qint64 negated(qint64 v) { return v == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -v; }

}  // namespace

QString fetchTimeText(const AppLocalizations& texts, qint64 fetchedAtMs) {
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(fetchedAtMs).toLocalTime(), texts);
}

ProfitCardsModel::ProfitCardsModel(QObject* parent) : ViewModel(parent) {}

QVariant ProfitCardsModel::rangeVariant() const { return recordVariant(range_); }
void ProfitCardsModel::setRangeVariant(const QVariant& range) {
    // Stored without comparing, so each write rebuilds the details even if the range is the same.
    range_ = recordOf<ReportRange>(range);
    detailsStale();
}
QVariant ProfitCardsModel::reportVariant() const { return recordVariant(report_); }
void ProfitCardsModel::setReportVariant(const QVariant& report) {
    std::optional<ProfitReportData> r = recordOf<ProfitReportData>(report);
    // Assigning an equal report keeps both built lists and sends no signal.
    if (r == report_) return;
    report_ = std::move(r);
    daysStale();
}
void ProfitCardsModel::daysStale() {
    // Both caches are emptied before either signal, because a handler may read the lists at once
    // and would otherwise get the old ones. Two signals are needed: days notifies through
    // listsChanged, the rest through changed.
    details_.clear();
    days_.clear();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}
void ProfitCardsModel::detailsStale() {
    details_.clear();
    Q_EMIT changed();
}
void ProfitCardsModel::textsSet() { daysStale(); }
void ProfitCardsModel::setFetchedAtMs(double ms) {
    // Compared after the fraction is dropped, so 1000.7 after 1000 counts as no change.
    if (qint64(ms) == fetchedAtMs_) return;
    fetchedAtMs_ = qint64(ms);
    detailsStale();
}
void ProfitCardsModel::setWide(bool wide) {
    // The width matters to the details alone: it picks the caption's wording and decides whether
    // the narrow layout's note is added.
    if (wide == wide_) return;
    wide_ = wide;
    detailsStale();
}

QVariantList ProfitCardsModel::details() const {
    return details_.get([this] { return buildDetails(); });
}

QVariantList ProfitCardsModel::buildDetails() const {
    // No report gives an empty list, not a card of zeros.
    if (!report_) return {};
    const ReportsTexts& r = t().reports();
    const ProfitFigures& f = report_->totals;
    // Whether the report splits out the profit from sales decides the headings and which stock
    // loss block is used. A missing stock loss is treated as 0.
    const bool fromSales = f.profitFromSales.has_value();
    const qint64 loss = f.stockLoss.value_or(0);
    QVariantList out;
    const QString label = range_ ? range_->labelOf(t()) : QString();
    const QString when = fetchTimeText(t(), fetchedAtMs_);
    out.append(line(QStringLiteral("caption"), wide_ ? r.rpAsOfWide(label, when) : r.rpAsOfNarrow(label, when)));
    out.append(line(QStringLiteral("label"), fromSales ? r.roNetProfit() : r.roProfit()));
    QVariantMap total = line(QStringLiteral("total"), rupeesExact(f.profit));
    total.insert(QStringLiteral("red"), f.profit < 0);
    out.append(total);
    out.append(row(r.rpNetSales(), rupeesExact(f.netSales)));
    out.append(row(r.roBills(), groupedNumber(f.billCount)));
    out.append(row(r.rpCancelledBills(), groupedNumber(f.cancelledCount)));
    // With the split, the block reads as a subtraction and is shown even for a loss of 0: 1000
    // from sales, -200 taken off in red, then the net profit as the report gives it. Without the
    // split, a loss appears only when above 0, as a positive amount with a note.
    if (fromSales) {
        out.append(line(QStringLiteral("divider")));
        out.append(row(r.roProfitFromSales(), rupeesExact(*f.profitFromSales), QStringLiteral("profit-from-sales")));
        out.append(row(r.roStockTakenOff(), loss > 0 ? rupeesExact(negated(loss)) : rupeesExact(0),
                       QStringLiteral("profit-stock-loss"), false, loss > 0));
        out.append(row(r.roNetProfit(), rupeesExact(f.profit), QStringLiteral("profit-net-line"), true, f.profit < 0));
        if (!wide_) out.append(line(QStringLiteral("note"), r.rpAlreadySubtracted()));
    } else if (loss > 0) {
        out.append(line(QStringLiteral("divider")));
        out.append(row(r.roStockTakenOff(), rupeesExact(loss), QStringLiteral("profit-stock-loss")));
        out.append(line(QStringLiteral("note"), r.rpStockLossNote()));
    }
    out.append(line(QStringLiteral("heading"), fromSales ? r.rpMadeUpOfSales() : r.rpMadeUp()));
    // The bill profit is a plain amount, while the two adjustments below it go through the signed
    // format because they are changes to it.
    out.append(row(r.rpFromBills(), rupeesExact(f.billProfit)));
    out.append(row(r.rpCancellationsBack(), rupeesSigned(f.cancellationReversal)));
    out.append(row(r.rpStockInCorrections(), rupeesSigned(f.reconciliationAdjustment)));
    return out;
}

QVariantList ProfitCardsModel::days() const {
    return days_.get([this] { return buildDays(); });
}

QVariantList ProfitCardsModel::buildDays() const {
    if (!report_) return {};
    QVariantList out;
    // Walks backwards to put the last day of the report first; this gives newest first only as
    // long as the report lists its days in ascending order.
    for (auto it = report_->days.rbegin(); it != report_->days.rend(); ++it) {
        const ProfitDayFigures& d = *it;
        // An absent loss and a loss of 0 both become an empty text, which the combined line below
        // receives as well.
        const bool lossShown = d.stockLoss && *d.stockLoss > 0;
        const QString loss = lossShown ? rupeesExact(*d.stockLoss) : QString();
        const QString bills = groupedNumber(d.billCount);
        out.append(QVariantMap{{QStringLiteral("date"), d.date},
                               {QStringLiteral("dayText"), weekdayDate(t(), d.date)},
                               {QStringLiteral("bills"), bills},
                               {QStringLiteral("sales"), rupeesExact(d.netSales)},
                               {QStringLiteral("loss"), loss},
                               {QStringLiteral("profit"), rupeesExact(d.profit)},
                               {QStringLiteral("profitRed"), d.profit < 0},
                               {QStringLiteral("line"),
                                t().reports().rpDayLine(billsText(t(), d.billCount), rupeesExact(d.netSales), loss)}});
    }
    return out;
}

}  // namespace tavelko
