/*
 * Builds the display rows of the live shop list and serves their fields to QML by role. A row's
 * texts are finished when it is built, so a new language, a later time or another chosen shop
 * needs rows built anew and passed to the list's show(). The count for the sort row is worked out
 * here too, apart from the rows.
 */
#include "ui/salesperson/live/live_shop_list_model.h"

#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_live_texts.h"

namespace tavelko {

LiveShopRow liveShopRowOf(const ShopCard& card, bool chosen, const QDateTime& now, const AppLocalizations& texts) {
    const auto& t = texts.salespersonLive();
    const LatestLowStock& latest = card.latestLowStock;
    LiveShopRow row;
    row.shopId = card.shopId;
    row.shopName = card.shopName;
    row.countText = t.slItemsLow(card.lowStockItemCount);
    row.latestText = t.slLatestLow(latest.productName, categoryNameOf(latest.categoryCode, texts),
                                   formatAge(now, latest.lowStockSince, texts));
    // A distance of 0 is still a known distance and gets its text; only a missing one leaves the
    // field empty.
    if (card.distanceMeters) row.distanceText = formatDistance(*card.distanceMeters);
    row.routeTip = t.slRouteTo(card.shopName);
    row.latitude = card.latitude;
    row.longitude = card.longitude;
    row.chosen = chosen;
    return row;
}

QHash<int, QByteArray> LiveShopListModel::roleNames() const {
    return {{ShopIdRole, "shopId"},         {ShopNameRole, "shopName"},         {CountTextRole, "countText"},
            {LatestTextRole, "latestText"}, {DistanceTextRole, "distanceText"}, {RouteTipRole, "routeTip"},
            {LatitudeRole, "latitude"},     {LongitudeRole, "longitude"},       {ChosenRole, "chosen"}};
}

// Each role named in roleNames() needs its case here, or its delegates would read an invalid
// value.
QVariant LiveShopListModel::roleData(const LiveShopRow& row, int role) const {
    switch (role) {
        case ShopIdRole: return row.shopId;
        case ShopNameRole: return row.shopName;
        case CountTextRole: return row.countText;
        case LatestTextRole: return row.latestText;
        case DistanceTextRole: return row.distanceText;
        case RouteTipRole: return row.routeTip;
        case LatitudeRole: return row.latitude;
        case LongitudeRole: return row.longitude;
        case ChosenRole: return row.chosen;
        default: return {};
    }
}

std::optional<qint64> sortRowCount(std::optional<qint64> mapLowStockShops, bool lastPageLoaded, qint64 listedShops) {
    std::optional<qint64> count;
    // The map's answer wins even when it is 0: with map 0, the last page in and 12 shops listed,
    // the result is none, not 12. Without a map answer, 12 listed shops count only once the last
    // page is in, as more could still follow before that.
    if (mapLowStockShops) count = mapLowStockShops;
    else if (lastPageLoaded) count = listedShops;
    if (count && *count <= 0) return std::nullopt;
    return count;
}

}  // namespace tavelko
