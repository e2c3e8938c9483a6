#pragma once

#include "core/clock.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// A shop that stopped ordering, as its row shows it.
struct StoppedShopRow {
    QString shopId;
    QString name;
    // "Last order 12 days ago", or "none" without a last order.
    QString lastText;
    bool operator==(const StoppedShopRow&) const = default;
};

std::vector<StoppedShopRow> stoppedShopRows(const std::vector<OverviewShop>& shops, const QDateTime& now,
                                            const AppLocalizations& texts);

class StoppedShopListModel : public KeyedListModel<StoppedShopRow> {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, ShopIdRole, NameRole, LastTextRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<StoppedShopRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const StoppedShopRow& row) const override { return row.shopId; }
    QVariant roleData(const StoppedShopRow& row, int role) const override;
};

// The card "Stopped ordering": every stopped shop, with the count in a red pill.
class StoppedCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A OverviewShopsValue; anything else is none.
    Q_PROPERTY(QVariant shops READ shopsValue WRITE setShopsValue NOTIFY changed)
    // The instant the "ago" texts count from; an invalid one reads the clock.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    explicit StoppedCardModel(QObject* parent = nullptr);
    StoppedCardModel(Container& container, QObject* parent = nullptr);

    OverviewShopsValue shops() const { return shops_; }
    void setShops(const OverviewShopsValue& shops);
    QVariant shopsValue() const { return QVariant::fromValue(shops_); }
    void setShopsValue(const QVariant& value) { setShops(value.value<OverviewShopsValue>()); }
    QDateTime now() const { return now_; }
    void setNow(const QDateTime& now);
    QString title() const;
    QString countText() const;
    QAbstractItemModel* rows() { return &rows_; }

protected:
    void textsSet() override;

private:
    void rebuild();

    NowMillis clock_;
    OverviewShopsValue shops_;
    QDateTime now_;
    StoppedShopListModel rows_;
};

}  // namespace tavelko
