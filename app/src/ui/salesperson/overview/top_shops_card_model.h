/*
 * Declares the rows, list model and card model behind a short ranking of shops. QML sets `shops`
 * as a QVariant, the card turns it into rows through topShopRows, and the list model serves them
 * by role. The card owns the list model as a member, so the `rows` pointer stays the same while
 * its content changes.
 */
#pragma once

#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One of the top shops as its row shows it.
struct TopShopRow {
    QString shopId;
    int rank = 0;
    QString name;
    // "3 orders, 40% accepted"
    QString ordersText;
    // The bar's length as barShare gives it, from this shop's order value and the first shop's.
    double share = 0;
    QString valueText;
    bool operator==(const TopShopRow&) const = default;
};

// The first five shops, their bars measured against the first one's order value.
std::vector<TopShopRow> topShopRows(const std::vector<OverviewShop>& shops, const AppLocalizations& texts);

class TopShopListModel : public KeyedListModel<TopShopRow> {
    Q_OBJECT
public:
    // Starts above Qt::UserRole to stay clear of Qt's own roles. A new role also needs an entry in
    // roleNames and a case in roleData.
    enum Role { KeyRole = Qt::UserRole + 1, ShopIdRole, RankRole, NameRole, OrdersTextRole, ShareRole, ValueTextRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<TopShopRow> rows) { setRows(std::move(rows)); }

protected:
    // The row's identity is the shop, not its rank, so a shop that moves from 3 to 1 keeps its
    // key.
    QString keyOf(const TopShopRow& row) const override { return row.shopId; }
    QVariant roleData(const TopShopRow& row, int role) const override;
};

// The card "Top shops by orders".
class TopShopsCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A OverviewShopsValue; anything else is none.
    Q_PROPERTY(QVariant shops READ shopsValue WRITE setShopsValue NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    explicit TopShopsCardModel(QObject* parent = nullptr);
    TopShopsCardModel(Container& container, QObject* parent = nullptr);

    OverviewShopsValue shops() const { return shops_; }
    void setShops(const OverviewShopsValue& shops);
    QVariant shopsValue() const { return QVariant::fromValue(shops_); }
    // value<T>() gives a default-made value when the QVariant can't be converted, so a wrong type
    // clears the card.
    void setShopsValue(const QVariant& value) { setShops(value.value<OverviewShopsValue>()); }
    QString title() const;
    QAbstractItemModel* rows() { return &rows_; }

protected:
    void textsSet() override;

private:
    void rebuild();

    OverviewShopsValue shops_;
    TopShopListModel rows_;
};

}  // namespace tavelko
