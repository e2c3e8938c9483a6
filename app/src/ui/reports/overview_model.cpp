/*
 * Gathers the figures of a report overview: the tiles, the phase with its message, the banners and
 * the footer line. Report data is pushed in through the setters, while stock and unsent counts
 * come from live providers subscribed to in the constructor. Only the tiles are cached; what they
 * are built from goes through tilesStale(), and other changes just emit changed(), after which the
 * getters compute afresh.
 */
#include "ui/reports/overview_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"
#include "providers/core_providers.h"
#include "providers/pos_providers.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"
#include "ui/reports/profit_cards_model.h"
#include "ui/reports/report_kit.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_records.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

namespace {

QVariantMap tile(const QString& label, const QString& value, const QString& key, const std::optional<FigureNote>& note,
                 bool red = false, bool ownerOnly = false) {
    // Every key is present even without a note, which becomes an empty text in the plain tone, so
    // readers of the map need not test for missing keys.
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("key"), key},
            {QStringLiteral("noteText"), note ? note->text : QString()},
            {QStringLiteral("noteTone"), noteToneName(note ? note->tone : NoteTone::plain)},
            {QStringLiteral("red"), red},
            {QStringLiteral("ownerOnly"), ownerOnly}};
}

std::optional<qint64> changeOf(qint64 now, const ProfitFigures* before, qint64 ProfitFigures::*field) {
    // The member pointer lets one helper compare any figure; without an earlier period there is no
    // change to show.
    return before ? changeTenths(now, before->*field) : std::nullopt;
}

}  // namespace

OverviewModel::OverviewModel(QObject* parent) : OverviewModel(uiContainer(), parent) {}

OverviewModel::OverviewModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    QPointer<OverviewModel> self(this);
    // The callback ignores the value it is handed and only signals; lowBanner() and unsentText()
    // read the live values when asked. The guarded pointer turns a call after this object's
    // destruction into nothing.
    const auto notify = [self](const auto&) {
        if (self) Q_EMIT self->changed();
    };
    lowStock_ = watchLive(container, lowStockProvider);
    subs_.push_back(lowStock_->subscribe(notify));
    unsent_ = watchLive(container, unsentCountProvider);
    subs_.push_back(unsent_->subscribe(notify));
    unsentSettings_ = watchLive(container, unsentSettingsCountProvider);
    subs_.push_back(unsentSettings_->subscribe(notify));
}

QVariant OverviewModel::rangeVariant() const { return recordVariant(range_); }
void OverviewModel::setRangeVariant(const QVariant& range) {
    range_ = recordOf<ReportRange>(range);
    // The range supplies the wording of the sales comparison, so the tiles must be built again.
    // Each write counts as a change here.
    tilesStale();
}
QVariant OverviewModel::profitVariant() const { return recordVariant(profit_); }
void OverviewModel::setProfitVariant(const QVariant& profit) {
    std::optional<ProfitSnapshot> p = recordOf<ProfitSnapshot>(profit);
    if (p == profit_) return;
    profit_ = std::move(p);
    tilesStale();
}
void OverviewModel::setProfitRead(bool read) {
    if (read == profitRead_) return;
    profitRead_ = read;
    // This flag and the failed one feed phase() but no tile, so the cached tiles stay.
    Q_EMIT changed();
}
void OverviewModel::setProfitFailed(bool failed) {
    if (failed == profitFailed_) return;
    profitFailed_ = failed;
    Q_EMIT changed();
}
QVariant OverviewModel::previousVariant() const { return recordVariant(previous_); }
void OverviewModel::setPreviousVariant(const QVariant& previous) {
    std::optional<ProfitSnapshot> p = recordOf<ProfitSnapshot>(previous);
    if (p == previous_) return;
    previous_ = std::move(p);
    tilesStale();
}
QVariant OverviewModel::outlookVariant() const { return recordVariant(outlook_); }
void OverviewModel::setOutlookVariant(const QVariant& outlook) {
    std::optional<BoardSnapshot<OutlookBoard>> o = recordOf<BoardSnapshot<OutlookBoard>>(outlook);
    if (o == outlook_) return;
    outlook_ = std::move(o);
    // The outlook is used by the slow-stock banner alone, so the tiles are kept.
    Q_EMIT changed();
}
void OverviewModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    // The width decides only whether the two banners may show, both being empty in the wide
    // layout.
    Q_EMIT changed();
}

void OverviewModel::tilesStale() {
    // Emptied before the signals, so that a handler reading tiles() at once gets a new list.
    tiles_.clear();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}

void OverviewModel::textsSet() { tilesStale(); }

const ProfitReportData* OverviewModel::report() const {
    // Null without a snapshot and also for a snapshot whose report is missing; phase() tells the
    // two apart. The pointer is good until profit_ is next set.
    return profit_ && profit_->report ? &*profit_->report : nullptr;
}

const ProfitFigures* OverviewModel::previous() const {
    return previous_ && previous_->report ? &previous_->report->totals : nullptr;
}

OverviewModel::Phase OverviewModel::phase() const {
    // The order decides. A failure wins even when an earlier report is still held, and a missing
    // snapshot counts as Empty only once the read is done.
    if (profitFailed_) return Failed;
    if (!profitRead_) return NotRead;
    if (!profit_) return Empty;
    return profit_->report ? Ready : Unreadable;
}

QString OverviewModel::message() const {
    switch (phase()) {
        case Failed: return t().reports().roStreamFailed();
        case Empty: return t().reports().roEmpty();
        case Unreadable: return t().reports().roUnreadable();
        case NotRead:
        case Ready: return {};
    }
    return {};
}

QVariant OverviewModel::reportVariant() const { return report() ? QVariant::fromValue(*report()) : QVariant(); }

QVariantList OverviewModel::tiles() const {
    return tiles_.get([this] { return buildTiles(); });
}

// Builds four tiles, or six when the report splits out the profit from sales. The order of the
// appends is the order of the list.
QVariantList OverviewModel::buildTiles() const {
    const ProfitReportData* r = report();
    if (!r) return {};
    const ReportsTexts& x = t().reports();
    const ProfitFigures& now = r->totals;
    const ProfitFigures* before = previous();
    // Without a range the change is still noted, only without the text that names the period
    // compared with. The sales tile alone receives this text.
    const std::optional<QString> against =
        range_ ? std::optional<QString>(againstText(t(), range_->key)) : std::nullopt;
    QVariantList out;
    out.append(tile(x.roSales(), formatRupeesWhole(now.netSales), QStringLiteral("kpi-sales"),
                    changeNote(t(), changeOf(now.netSales, before, &ProfitFigures::netSales), against)));
    out.append(tile(x.roBills(), groupedNumber(now.billCount), QStringLiteral("kpi-bills"),
                    changeNote(t(), changeOf(now.billCount, before, &ProfitFigures::billCount))));
    const std::optional<qint64> average = averageBillPaise(now.netSales, now.billCount);
    // The note needs an average from both periods; if either is missing the tile has none, and a
    // missing current average shows as a dash.
    std::optional<FigureNote> averageNote;
    if (average && before)
        if (const std::optional<qint64> was = averageBillPaise(before->netSales, before->billCount))
            averageNote = changeNote(t(), changeTenths(*average, *was));
    out.append(tile(x.roAverageBill(), average ? formatRupeesWhole(*average) : QStringLiteral("–"),
                    QStringLiteral("kpi-avg"), averageNote));
    // The split is optional in the figures. With it come the profit-from-sales and stock tiles,
    // and the last tile is titled net profit instead of profit.
    if (now.profitFromSales) {
        const std::optional<qint64> margin = percentTenthsOf(*now.profitFromSales, now.netSales);
        const std::optional<FigureNote> change =
            before && before->profitFromSales
                ? changeNote(t(), changeTenths(*now.profitFromSales, *before->profitFromSales))
                : std::nullopt;
        // The margin goes first and the change follows after a comma, keeping the change's tone. A
        // margin alone is plain, a change alone stands as it is, and with neither there is no
        // note.
        std::optional<FigureNote> note = change;
        if (margin) {
            const QString marginText =
                x.roMarginOfSales((*margin < 0 ? QStringLiteral("-") : QString()) + tenthsText(*margin));
            note = change ? FigureNote{marginText + QStringLiteral(", ") + change->text, change->tone}
                          : FigureNote{marginText, NoteTone::plain};
        }
        out.append(tile(x.roProfitFromSales(), formatRupeesWhole(*now.profitFromSales),
                        QStringLiteral("kpi-profit-sales"), note, *now.profitFromSales < 0, true));
        // A missing stock loss is shown as zero, so this tile appears whenever the one before it
        // does.
        out.append(tile(x.roStockTakenOff(), formatRupeesWhole(now.stockLoss.value_or(0)),
                        QStringLiteral("kpi-stock-off"), std::nullopt, false, true));
    }
    // Present with or without the split; a loss turns it red.
    out.append(tile(now.profitFromSales ? x.roNetProfit() : x.roProfit(), formatRupeesWhole(now.profit),
                    QStringLiteral("kpi-net-profit"),
                    changeNote(t(), changeOf(now.profit, before, &ProfitFigures::profit)), now.profit < 0, true));
    return out;
}

QVariant OverviewModel::days() const { return report() ? QVariant::fromValue(report()->days) : QVariant(); }

// The provider yields a function that is called on each read, so the date follows the clock
// instead of being fixed when the model was made.
QString OverviewModel::today() const { return shopLocalDate(container().read(nowMillisProvider)()); }

// False while there is no report, so an unloaded report is not taken for one without bills.
bool OverviewModel::noSales() const { return report() && report()->totals.billCount == 0; }

QString OverviewModel::lowBanner() const {
    if (wide_ || !lowStock_->value() || lowStock_->value()->empty()) return {};
    const Rows& rows = *lowStock_->value();
    // Products with nothing available are counted within the low ones, not beside them: 5 rows of
    // which 2 are at or below zero pass 5 and 2.
    const qint64 out =
        std::count_if(rows.begin(), rows.end(), [](const db::ShopProductRow& p) { return p.totalAvailableMilli <= 0; });
    return t().reports().roLowBanner(qint64(rows.size()), out);
}

QString OverviewModel::slowBanner() const {
    if (wide_ || !outlook_ || !outlook_->board || outlook_->board->slowCount <= 0) return {};
    return t().reports().roSlowBanner(formatRupeesWhole(outlook_->board->slowTiedUpAtCost), outlook_->board->slowCount);
}

QString OverviewModel::updatedText() const {
    if (!profit_) return {};
    return t().reports().roUpdated(fetchTimeText(t(), profit_->fetchedAtMs));
}

QString OverviewModel::unsentText() const {
    // A count that has not arrived yet is taken as 0, so the known one is shown meanwhile: 3 and
    // no value give 3.
    const qint64 n = unsent_->value().value_or(0) + unsentSettings_->value().value_or(0);
    return n > 0 ? t().reports().roUnsent(n) : QString();
}

QString OverviewModel::footerMarkup() const {
    // The result is rich text, so both parts are escaped before they are joined to the tags; a <
    // in a translation would otherwise be read as markup.
    QString out = updatedText().toHtmlEscaped();
    const QString unsent = unsentText();
    if (!unsent.isEmpty())
        out += QStringLiteral(" <b><font color=\"") + ReportKit::amberBrown().name() + QStringLiteral("\">") +
               unsent.toHtmlEscaped() + QStringLiteral("</font></b>");
    return out;
}

}  // namespace tavelko
