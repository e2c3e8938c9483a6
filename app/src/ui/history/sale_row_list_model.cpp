/*
 * Turns sale entries into what a history row shows. An entry is read in one order throughout, the
 * server's bill first, then the local summary, else the unreadable texts, so the title, line and
 * amount of a row come from the same source. The row model keeps the entries and builds these
 * texts at each request for a role, in the language last given to show.
 */
#include "ui/history/sale_row_list_model.h"

#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/rupee_format.h"
#include "l10n/sale_summary_text.h"
#include "l10n/texts/history_texts.h"

#include <QDateTime>

namespace tavelko {

namespace {
// The row model has no texts until its first show, so a null pointer falls back to English.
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
    // Reached only by a value outside the enum, which then counts as waiting.
    return SaleSync::Waiting;
}

SaleSyncState saleSyncStateOf(int value) {
    switch (value) {
        case SaleSync::SentToHub: return SaleSyncState::sentToHub;
        case SaleSync::Synced: return SaleSyncState::synced;
        case SaleSync::Rejected: return SaleSyncState::rejected;
        // Views pass the state as a plain int: 0 and an unknown 7 both become waiting.
        default: return SaleSyncState::waiting;
    }
}

QString historyItemCount(qint64 count, const AppLocalizations& texts) { return texts.history().hsItems(count); }

QString saleRowTitle(const SaleHistoryEntry& entry, const AppLocalizations& texts) {
    if (entry.bill) return entry.bill->billNumber;
    if (entry.summary) return entry.summary->billNumber;
    return texts.history().hsUnreadableTitle();
}

QString saleRowLine(const SaleHistoryEntry& entry, const AppLocalizations& texts) {
    if (entry.bill) {
        const ServerBill& b = *entry.bill;
        QString line = localTime(b.createdAtMs, texts) + kDot + historyItemCount(b.itemCount, texts) + kDot +
                       paymentText(b.paymentMethod, b.payments, texts);
        // The cancelled mark comes from the server's bill alone; the summary branch below has no
        // such part.
        if (b.isCancelled()) line += kDot + texts.history().hsCancelled();
        return line;
    }
    if (entry.summary) {
        const SaleSummary& s = *entry.summary;
        return localTime(s.occurredAtMs, texts) + kDot + historyItemCount(static_cast<qint64>(s.lines.size()), texts) +
               kDot + paymentText(s.paymentMethod, s.payments, texts);
    }
    return texts.history().hsUnreadableLine(entry.seq);
}

QString saleRowAmount(const SaleHistoryEntry& entry) {
    if (entry.bill) return posRupees(entry.bill->netPaise);
    if (entry.summary) return posRupees(entry.summary->totals.totalPaise);
    return QString();
}

SaleRowTexts saleRowTexts(const SaleHistoryEntry& entry, const AppLocalizations& texts) {
    return {saleRowTitle(entry, texts), saleRowLine(entry, texts), saleRowAmount(entry)};
}

QHash<int, QByteArray> SaleRowListModel::roleNames() const {
    return {{EntryKeyRole, "entryKey"}, {TitleRole, "title"},         {LineRole, "line"},
            {AmountRole, "amount"},     {SyncStateRole, "syncState"}, {OpensRole, "opens"}};
}

void SaleRowListModel::show(std::vector<SaleHistoryEntry> entries, const AppLocalizations* texts) {
    // Languages are told apart by the address of the texts, and texts_ is set before setRows so
    // that a view asking for roles during the update gets the new one. The entries do not depend
    // on the language, so a switch needs dataChanged for the whole list; an empty list is skipped,
    // as its last index would be -1.
    const bool redraw = texts != texts_;
    texts_ = texts;
    setRows(std::move(entries));
    if (redraw && rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QVariant SaleRowListModel::roleData(const SaleHistoryEntry& entry, int role) const {
    switch (role) {
        case EntryKeyRole: return entry.key;
        case TitleRole: return saleRowTitle(entry, textsOr(texts_));
        case LineRole: return saleRowLine(entry, textsOr(texts_));
        case AmountRole: return saleRowAmount(entry);
        case SyncStateRole: return int(saleSyncValue(entry.syncState));
        // The same test as in HistoryScreenModel::open, so a row offers to open just when open
        // would act.
        case OpensRole: return entry.bill || entry.summary;
    }
    return {};
}

}  // namespace tavelko
