#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// The answers of the salesperson's live feed, read strictly: a record with one bad member,
// or a list with one bad element, is no answer at all. Instants are in UTC; quantities are
// thousandths of the item's unit.

// A shop's most recent low item.
struct LatestLowStock {
    QString productName;
    QString categoryCode;
    QDateTime lowStockSince;
    bool operator==(const LatestLowStock&) const = default;
};

struct ShopCard {
    QString shopId;
    QString shopName;
    double latitude = 0;
    double longitude = 0;
    std::optional<qint64> distanceMeters;
    qint64 lowStockItemCount = 0;
    LatestLowStock latestLowStock;
};

// One page of nearby shops; no cursor on the last page.
struct ShopCardsPage {
    std::vector<ShopCard> shops;
    std::optional<QString> nextCursor;
};

struct LowStockItem {
    QString shopProductId;
    QString productName;
    QString categoryCode;
    QString unitType;
    qint64 availableMilli = 0;
    qint64 thresholdMilli = 0;
    QDateTime lowStockSince;
};

// One shop's low items; `truncated` when the server cut the list.
struct ShopLowStock {
    QString shopId;
    QString shopName;
    std::vector<LowStockItem> items;
    bool truncated = false;
};

enum class DigestKind { digest, vipAlert };

struct DigestNote {
    QString digestId;
    DigestKind kind = DigestKind::digest;
    QString shopId;
    QString shopName;
    QString productName;
    QString categoryCode;
    QString unitType;
    qint64 availableMilli = 0;
    QDateTime lowStockSince;
};

struct DigestPage {
    std::vector<DigestNote> notes;
    std::optional<QString> nextCursor;
};

// A shop inside the salesperson's coverage. It has a latest low item exactly when it has
// low items.
struct GreenPin {
    QString shopId;
    QString shopName;
    double latitude = 0;
    double longitude = 0;
    std::optional<qint64> distanceMeters;
    qint64 lowStockItemCount = 0;
    std::optional<LatestLowStock> latestLowStock;
    QStringList sellsCategoryCodes;
};

// A shop outside the coverage: a position and nothing else.
struct GreyPin {
    double latitude = 0;
    double longitude = 0;
};

// The coverage counts as set exactly when `radiusKm` is there.
struct MapPinsAnswer {
    std::optional<qint64> radiusKm;
    qint64 matchingShopCount = 0;
    qint64 lowStockShopCount = 0;
    std::vector<GreenPin> green;
    std::vector<GreyPin> grey;
    bool greenTruncated = false;
    bool greyTruncated = false;
    bool coverageSet() const { return radiusKm.has_value(); }
};

// Each takes any decoded value (nothing for an empty body) and gives nothing for a value
// that is not an object or breaks a rule of its record.
std::optional<ShopCardsPage> parseShopCardsPage(const std::optional<nlohmann::ordered_json>& value);
std::optional<ShopLowStock> parseShopLowStock(const std::optional<nlohmann::ordered_json>& value);
std::optional<DigestPage> parseDigestPage(const std::optional<nlohmann::ordered_json>& value);
std::optional<MapPinsAnswer> parseMapPins(const std::optional<nlohmann::ordered_json>& value);

}  // namespace tavelko
