#pragma once

#include "domain/salesperson/feed_records.h"
#include "ui/common/keyed_list_model.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// One shop of the live list as its tile shows it: every text already in the current
// language, and whether the shop is the one chosen on the map.
struct LiveShopRow {
    QString shopId;
    QString shopName;
    QString countText;
    QString latestText;
    // Empty when the distance is not known.
    QString distanceText;
    QString routeTip;
    double latitude = 0;
    double longitude = 0;
    bool chosen = false;
    bool operator==(const LiveShopRow&) const = default;
};

// The row of `card`, its age counted back from `now`.
LiveShopRow liveShopRowOf(const ShopCard& card, bool chosen, const QDateTime& now, const AppLocalizations& texts);

// The live list's shops, keyed by shop id, for the tiles.
class LiveShopListModel : public KeyedListModel<LiveShopRow> {
    Q_OBJECT
public:
    enum Role {
        ShopIdRole = Qt::UserRole + 1,
        ShopNameRole,
        CountTextRole,
        LatestTextRole,
        DistanceTextRole,
        RouteTipRole,
        LatitudeRole,
        LongitudeRole,
        ChosenRole
    };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<LiveShopRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const LiveShopRow& row) const override { return row.shopId; }
    QVariant roleData(const LiveShopRow& row, int role) const override;
};

// The sort row's count: the map's count of shops with low stock when the map has an answer,
// otherwise the list's length once its last page is in, otherwise none; never 0.
std::optional<qint64> sortRowCount(std::optional<qint64> mapLowStockShops, bool lastPageLoaded, qint64 listedShops);

}  // namespace tavelko
