#pragma once

#include "domain/stock_adjust.h"
#include "ui/common/keyed_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class AppLocalizations;

// The rows of one batches answer, in the server's order, with their lines in the current
// language. A new language or unit re-reads every row's texts.
class BatchListModel : public KeyedListModel<BatchRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the batches section")
public:
    enum Role {
        BatchIdRole = Qt::UserRole + 1,
        QuantityLineRole,
        PricesLineRole,
        PendingSwitchRole,
        FinishedRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void setBatches(std::vector<BatchRow> rows) { setRows(std::move(rows)); }
    void setContext(const AppLocalizations* texts, const QString& unitCode);
    const BatchRow* byId(const QString& batchId) const;

    // The first line: the received time, " · " and what is left of what came in.
    static QString quantityLine(const BatchRow& row, const QString& unitCode, const AppLocalizations& l10n);

protected:
    QString keyOf(const BatchRow& row) const override { return row.batchId; }
    QVariant roleData(const BatchRow& row, int role) const override;

private:
    const AppLocalizations* texts_ = nullptr;
    QString unitCode_;
};

}  // namespace tavelko
