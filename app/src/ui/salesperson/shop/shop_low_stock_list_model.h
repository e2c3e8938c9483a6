#pragma once

#include "domain/salesperson/feed_records.h"
#include "ui/common/keyed_list_model.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One low item as its row shows it.
struct ShopLowStockRow {
    QString shopProductId;
    QString productName;
    // "3 kg in stock", drawn in the error colour when nothing is left.
    QString stockPart;
    bool outOfStock = false;
    // "alert at 5 kg"
    QString alertPart;
    // "Staples & Grains · low 2 h ago"
    QString lowLine;
    bool operator==(const ShopLowStockRow&) const = default;
};

// A shop's low items, in the server's order, written in one language at one instant.
std::vector<ShopLowStockRow> shopLowStockRows(const ShopLowStock& record, const QDateTime& now,
                                              const AppLocalizations& texts);

class ShopLowStockListModel : public KeyedListModel<ShopLowStockRow> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ProductNameRole,
        StockPartRole,
        OutOfStockRole,
        AlertPartRole,
        LowLineRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ShopLowStockRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const ShopLowStockRow& row) const override { return row.shopProductId; }
    QVariant roleData(const ShopLowStockRow& row, int role) const override;
};

}  // namespace tavelko
