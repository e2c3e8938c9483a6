#include "ui/salesperson/overview/decline_reasons_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/ui_container.h"

namespace tavelko {

std::vector<DeclineEntry> declineEntries(const DeclineReasonCounts& counts, const AppLocalizations& texts) {
    const auto& t = texts.salespersonCards();
    const QColor none = Qt::transparent;
    const QColor greyBlue = QColor::fromRgb(0x8795A8);
    std::vector<DeclineEntry> out = {
        {QStringLiteral("PRICE_TOO_HIGH"), t.ocReasonPriceTooHigh(), counts.priceTooHigh, QColor::fromRgb(0x1B7A45),
         none},
        {QStringLiteral("BOUGHT_ELSEWHERE"), t.ocReasonBoughtElsewhere(), counts.boughtElsewhere,
         QColor::fromRgb(0x5B6B7F), none},
        {QStringLiteral("OUT_OF_BUDGET"), t.ocReasonOutOfBudget(), counts.outOfBudget, greyBlue, none},
        {QStringLiteral("OTHER"), t.ocReasonOther(), counts.other, QColor::fromRgb(0xC3CDD9), none},
    };
    if (counts.noReason > 0)
        out.push_back({QStringLiteral("NONE"), t.ocReasonNone(), counts.noReason, QColor::fromRgb(0xE1E7EF), greyBlue});
    // Shares of the counts' own sum, formed in 128 bits: huge counts still fill the bar once.
    __int128 sum = 0;
    for (const auto& e : out) sum += e.count > 0 ? e.count : 0;
    for (auto& e : out) e.share = e.count > 0 && sum > 0 ? double(e.count) / double(sum) : 0.0;
    return out;
}

QHash<int, QByteArray> DeclineEntryListModel::roleNames() const {
    return {{KeyRole, "key"},           {SegmentKeyRole, "segmentKey"},
            {CountKeyRole, "countKey"}, {LabelRole, "label"},
            {CountRole, "count"},       {FillRole, "fill"},
            {BorderRole, "frame"},      {ShareRole, "share"}};
}

QVariant DeclineEntryListModel::roleData(const DeclineEntry& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("decline-reason-") + row.code;
        case SegmentKeyRole: return QStringLiteral("decline-seg-") + row.code;
        case CountKeyRole: return QStringLiteral("count-") + row.label;
        case LabelRole: return row.label;
        case CountRole: return QString::number(row.count);
        case FillRole: return row.fill;
        case BorderRole: return row.border;
        case ShareRole: return row.share;
        default: return {};
    }
}

DeclineReasonsModel::DeclineReasonsModel(QObject* parent) : DeclineReasonsModel(uiContainer(), parent) {}

DeclineReasonsModel::DeclineReasonsModel(Container& container, QObject* parent)
    : ViewModel(container, parent), entries_(this) {}

void DeclineReasonsModel::setCountsValue(const QVariant& value) { setCounts(value.value<DeclineCountsValue>()); }

void DeclineReasonsModel::setCounts(const DeclineCountsValue& counts) {
    if (counts == counts_) return;
    counts_ = counts;
    rebuild();
}

void DeclineReasonsModel::textsSet() { rebuild(); }

void DeclineReasonsModel::rebuild() {
    entries_.show(counts_.present() ? declineEntries(*counts_.counts(), t()) : std::vector<DeclineEntry>{});
    Q_EMIT changed();
}

QString DeclineReasonsModel::title() const { return t().salespersonCards().ocDeclineTitle(); }

QString DeclineReasonsModel::totalText() const {
    return counts_.present() ? t().salespersonCards().ocQuotes(counts_.counts()->total) : QString();
}

QString DeclineReasonsModel::periodText() const {
    if (!counts_.present()) return {};
    return t().salespersonCards().ocDeclinedInLastDays(counts_.counts()->total, counts_.counts()->days);
}

QString DeclineReasonsModel::privacyText() const { return t().salespersonCards().ocDeclinePrivacy(); }

int DeclineReasonsModel::segmentCount() const {
    int n = 0;
    for (const auto& e : entries_.rows()) n += e.count > 0 ? 1 : 0;
    return n;
}

int DeclineReasonsModel::legendColumns(qreal width, qreal factor) {
    return factor > 0 && width / factor >= 300 ? 2 : 1;
}

}  // namespace tavelko
