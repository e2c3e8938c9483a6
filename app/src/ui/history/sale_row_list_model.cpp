#include "ui/history/sale_row_list_model.h"

#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/rupee_format.h"
#include "l10n/sale_summary_text.h"
#include "l10n/texts/history_texts.h"

#include <QDateTime>

namespace tavelko {

namespace {
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }
const QString kDot = QStringLiteral(" · ");

QString localTime(qint64 ms, const AppLocalizations& texts) {
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), texts);
}
}  // namespace

SaleSync::Value saleSyncValue(SaleSyncState state) {
    switch (state) {
        case SaleSyncState::waiting: return SaleSync::Waiting;
        case SaleSyncState::sentToHub: return SaleSync::SentToHub;
        case SaleSyncState::synced: return SaleSync::Synced;
        case SaleSyncState::rejected: return SaleSync::Rejected;
    }
    return SaleSync::Waiting;
}

SaleSyncState saleSyncStateOf(int value) {
    switch (value) {
        case SaleSync::SentToHub: return SaleSyncState::sentToHub;
        case SaleSync::Synced: return SaleSyncState::synced;
        case SaleSync::Rejected: return SaleSyncState::rejected;
        default: return SaleSyncState::waiting;
    }
}

QString historyItemCount(qint64 count, const AppLocalizations& texts) { return texts.history().hsItems(count); }

SaleRowTexts saleRowTexts(const SaleHistoryEntry& entry, const AppLocalizations& texts) {
    if (entry.bill) {
        const ServerBill& b = *entry.bill;
        QString line = localTime(b.createdAtMs, texts) + kDot + historyItemCount(b.itemCount, texts) + kDot +
                       paymentText(b.paymentMethod, b.payments, texts);
        if (b.isCancelled()) line += kDot + texts.history().hsCancelled();
        return {b.billNumber, line, posRupees(b.netPaise)};
    }
    if (entry.summary) {
        const SaleSummary& s = *entry.summary;
        return {s.billNumber,
                localTime(s.occurredAtMs, texts) + kDot + historyItemCount(static_cast<qint64>(s.lines.size()), texts) +
                    kDot + paymentText(s.paymentMethod, s.payments, texts),
                posRupees(s.totals.totalPaise)};
    }
    return {texts.history().hsUnreadableTitle(), texts.history().hsUnreadableLine(entry.seq), QString()};
}

QHash<int, QByteArray> SaleRowListModel::roleNames() const {
    return {{EntryKeyRole, "entryKey"}, {TitleRole, "title"},         {LineRole, "line"},
            {AmountRole, "amount"},     {SyncStateRole, "syncState"}, {OpensRole, "opens"}};
}

void SaleRowListModel::show(std::vector<SaleHistoryEntry> entries, const AppLocalizations* texts) {
    const bool redraw = texts != texts_;
    texts_ = texts;
    setRows(std::move(entries));
    if (redraw && rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QVariant SaleRowListModel::roleData(const SaleHistoryEntry& entry, int role) const {
    switch (role) {
        case EntryKeyRole: return entry.key;
        case TitleRole: return saleRowTexts(entry, textsOr(texts_)).title;
        case LineRole: return saleRowTexts(entry, textsOr(texts_)).line;
        case AmountRole: return saleRowTexts(entry, textsOr(texts_)).amount;
        case SyncStateRole: return int(saleSyncValue(entry.syncState));
        case OpensRole: return entry.bill.has_value() || entry.summary.has_value();
    }
    return {};
}

}  // namespace tavelko
