/*
 * Turns batch rows into display lines, building each text when its role is read instead of storing
 * it. The language and unit code are shared by all rows, so a change to either reports just the
 * text roles as changed and keeps the rows in place.
 */
#include "ui/stock_admin/batch_list_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/catadmin_texts.h"

#include <QDateTime>

namespace tavelko {

QHash<int, QByteArray> BatchListModel::roleNames() const {
    return {{BatchIdRole, "batchId"},
            {QuantityLineRole, "quantityLine"},
            {PricesLineRole, "pricesLine"},
            {PendingSwitchRole, "pendingSwitch"},
            {FinishedRole, "finished"}};
}

void BatchListModel::setContext(const AppLocalizations* texts, const QString& unitCode) {
    if (texts == texts_ && unitCode == unitCode_) return;
    // Keeps the pointer, not a copy: the texts must stay alive until another call replaces them.
    texts_ = texts;
    unitCode_ = unitCode;
    // An empty list has no last row to name, as rowCount() - 1 would be -1.
    if (!rows().empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {QuantityLineRole, PricesLineRole});
}

// The result points into the model's own rows, so copy the row before anything that may replace
// the list.
const BatchRow* BatchListModel::byId(const QString& batchId) const {
    for (const auto& row : rows())
        if (row.batchId == batchId) return &row;
    return nullptr;
}

QString BatchListModel::quantityLine(const BatchRow& row, const QString& unitCode, const AppLocalizations& l10n) {
    const QString received = formatShortDateTime(QDateTime::fromMSecsSinceEpoch(row.receivedAt), l10n);
    return received + QStringLiteral(" · ") +
           l10n.catAdmin().btLeft(formatQuantity(row.remainingQuantity), formatQuantity(row.initialQuantity),
                                  unitLabel(unitCode));
}

QVariant BatchListModel::roleData(const BatchRow& row, int role) const {
    // Until setContext has given a language, the English texts are used.
    const AppLocalizations& l10n = texts_ ? *texts_ : englishTexts();
    switch (role) {
        case BatchIdRole: return row.batchId;
        case QuantityLineRole: return quantityLine(row, unitCode_, l10n);
        case PricesLineRole:
            return l10n.catAdmin().btBuySell(formatRupees(row.purchasePricePerUnit),
                                             formatRupees(row.sellingPricePerUnit));
        case PendingSwitchRole: return row.pendingPriceSwitch;
        case FinishedRole: return row.exhausted;
        default: return {};
    }
}

}  // namespace tavelko
