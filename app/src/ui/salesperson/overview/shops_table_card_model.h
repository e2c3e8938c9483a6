#pragma once

#include "core/clock.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One shop of the period as its table row shows it.
struct ShopTableRow {
    QString shopId;
    QString name;
    QString quotes;
    QString accepted;
    QString rate;
    // "none" when the shop ordered nothing; drawn in semi-bold then.
    QString value;
    bool noValue = false;
    QString lastOrder;
    QString statusText;
    // "amber", "green", "red" or "grey".
    QString statusTone;
    bool operator==(const ShopTableRow&) const = default;
};

std::vector<ShopTableRow> shopTableRows(const std::vector<OverviewShop>& shops, const QDateTime& now,
                                        const AppLocalizations& texts);

class ShopTableListModel : public KeyedListModel<ShopTableRow> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ShopIdRole,
        NameRole,
        QuotesRole,
        AcceptedRole,
        RateRole,
        ValueRole,
        NoValueRole,
        LastOrderRole,
        StatusTextRole,
        StatusToneRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ShopTableRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const ShopTableRow& row) const override { return row.shopId; }
    QVariant roleData(const ShopTableRow& row, int role) const override;
};

// The card "Shops": a table of every shop received, in the server's order.
class ShopsTableCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A OverviewValue; anything else is none.
    Q_PROPERTY(QVariant overview READ overviewValue WRITE setOverviewValue NOTIFY changed)
    // The instant the "ago" texts count from; an invalid one reads the clock.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // The seven column headers, left to right.
    Q_PROPERTY(QStringList headers READ headers NOTIFY changed)
    // Empty unless the server cut the list.
    Q_PROPERTY(QString cutText READ cutText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    // The columns' shares of the table's width.
    static constexpr double kColumnWeights[] = {3, 1.1, 1.3, 1.0, 1.8, 1.8, 1.7};
    // The table is never narrower; a narrower card scrolls it sideways.
    static constexpr qreal kMinTableWidth = 640;

    explicit ShopsTableCardModel(QObject* parent = nullptr);
    ShopsTableCardModel(Container& container, QObject* parent = nullptr);

    OverviewValue overview() const { return overview_; }
    void setOverview(const OverviewValue& overview);
    QVariant overviewValue() const { return QVariant::fromValue(overview_); }
    void setOverviewValue(const QVariant& value) { setOverview(value.value<OverviewValue>()); }
    QDateTime now() const { return now_; }
    void setNow(const QDateTime& now);
    QString title() const;
    QString note() const;
    QStringList headers() const;
    QString cutText() const;
    QAbstractItemModel* rows() { return &rows_; }

    Q_INVOKABLE static qreal tableWidth(qreal innerWidth);
    // The width of column `index` (0 … 6) in a table `tableWidth` wide.
    Q_INVOKABLE static qreal columnWidth(qreal tableWidth, int index);

protected:
    void textsSet() override;

private:
    void rebuild();

    NowMillis clock_;
    OverviewValue overview_;
    QDateTime now_;
    ShopTableListModel rows_;
};

}  // namespace tavelko
