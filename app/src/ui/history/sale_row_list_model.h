#pragma once

#include "data/repositories/sales_history_repository.h"
#include "ui/common/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace tavelko {

class AppLocalizations;

// Where a sale stands, as views tell it apart (`SaleSync.Rejected`); the same order as
// `SaleSyncState`.
namespace SaleSync {
Q_NAMESPACE
QML_ELEMENT
enum Value { Waiting, SentToHub, Synced, Rejected };
Q_ENUM_NS(Value)
}  // namespace SaleSync

SaleSync::Value saleSyncValue(SaleSyncState state);
SaleSyncState saleSyncStateOf(int value);

// The texts of one history row: a bill's number and its line of time, items and payment,
// and its amount; an unreadable local sale has a title and a line only.
struct SaleRowTexts {
    QString title;
    QString line;
    QString amount;  // empty: no amount, and the row does not open
};
SaleRowTexts saleRowTexts(const SaleHistoryEntry& entry, const AppLocalizations& texts);
// Each of them alone, as a view asks for one role at a time.
QString saleRowTitle(const SaleHistoryEntry& entry, const AppLocalizations& texts);
QString saleRowLine(const SaleHistoryEntry& entry, const AppLocalizations& texts);
QString saleRowAmount(const SaleHistoryEntry& entry);

// The item count of a bill: "1 item", "2 items".
QString historyItemCount(qint64 count, const AppLocalizations& texts);

// The History tab's rows, one per entry in the query's order.
class SaleRowListModel : public KeyedListModel<SaleHistoryEntry> {
    Q_OBJECT
public:
    enum Role { EntryKeyRole = Qt::UserRole + 1, TitleRole, LineRole, AmountRole, SyncStateRole, OpensRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;

    // A new list, or the same list in another language.
    void show(std::vector<SaleHistoryEntry> entries, const AppLocalizations* texts);

protected:
    QString keyOf(const SaleHistoryEntry& entry) const override { return entry.key; }
    QVariant roleData(const SaleHistoryEntry& entry, int role) const override;

private:
    const AppLocalizations* texts_ = nullptr;
};

}  // namespace tavelko
