#pragma once

#include "domain/report_range.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

namespace tavelko {

// The three boards of the owner's Reports screen, read exactly as the server sends them,
// and the small figures the report views derive from them. Money is paise, quantities
// milli-units; percentages and day counts arrive as texts with one decimal and are handled
// as integer tenths (12.5 % is 125).

enum class ProductMeasure { quantity, revenue, profit };

struct BoardProduct {
    QString shopProductId;
    QString productName;
    QString unitType;
    bool isActive = true;
    qint64 quantity = 0;  // sold in the range, not negative
    qint64 revenue = 0;   // not negative
    qint64 profit = 0;    // may be negative
    std::optional<QString> margin;    // percent text as received
    qint64 stock = 0;                 // may be negative
    std::optional<QString> daysLeft;  // tenths text as received

    bool operator==(const BoardProduct&) const = default;
};

struct ProductDiscounts {
    qint64 discount = 0;
    qint64 netSales = 0;
    qint64 profitBeforeDiscounts = 0;
    qint64 profitAfterDiscounts = 0;

    bool operator==(const ProductDiscounts&) const = default;
};

struct ProductsBoard {
    qint64 total = 0;  // products with sales in the range; `items` may be shorter
    std::map<ProductMeasure, std::vector<BoardProduct>> top;
    std::vector<BoardProduct> items;  // server order
    std::optional<ProductDiscounts> discounts;  // only when all four figures read

    bool operator==(const ProductsBoard&) const = default;
};

struct RunningOutItem {
    QString shopProductId;
    QString productName;
    qint64 stock = 0;   // may be negative
    qint64 perDay = 0;  // not negative
    QString daysLeft;   // tenths text

    bool operator==(const RunningOutItem&) const = default;
};

struct SlowStockItem {
    QString shopProductId;
    QString productName;
    QString unitType;
    qint64 stock = 0;
    std::optional<qint64> lastSoldDaysAgo;  // nothing: no sale in the last 90 days
    qint64 tiedUpAtCost = 0;

    bool operator==(const SlowStockItem&) const = default;
};

struct OutlookBoard {
    std::vector<RunningOutItem> running;
    qint64 slowCount = 0;
    qint64 slowTiedUpAtCost = 0;
    std::vector<SlowStockItem> slowItems;  // may hold fewer than slowCount
    qint64 stockValueAtCost = 0;

    bool operator==(const OutlookBoard&) const = default;
};

// Bills per hour: [weekday 0 = Monday .. 6 = Sunday][hour 0..23 of the shop's day]. The
// reader gives exactly 7 x 24; the figures below count a missing day or hour as 0.
using HourGrid = std::vector<std::vector<qint64>>;

struct HoursBoard {
    qint64 billCount = 0;
    HourGrid hours;
    qint64 cashPaise = 0;
    qint64 upiPaise = 0;

    bool operator==(const HoursBoard&) const = default;
};

// A two-hour block starting at `startHour`.
struct HourBlock {
    int startHour = 0;
    bool operator==(const HourBlock&) const = default;
};

enum class WeekdayGroup { weekdays, weekend };

struct BusyTimes {
    WeekdayGroup group = WeekdayGroup::weekdays;
    HourBlock peak;
    HourBlock quiet;
    bool operator==(const BusyTimes&) const = default;
};

struct BusyHours {
    // [weekday][block b], block b covering hours 6 + 2b and 7 + 2b (6-8 ... 20-22).
    std::vector<std::vector<qint64>> blocks;
    qint64 otherBills = 0;     // hours 0-5 and 22-23 of every day
    qint64 maxBlockBills = 0;  // 0 when every block is 0
    bool operator==(const BusyHours&) const = default;
};

enum class DaysLeftLook { none, out, underOne, soon, fine };
QString daysLeftLookName(DaysLeftLook look);

// --- readers: the stored answer, or nothing for any broken rule at any depth ---
std::optional<ProductsBoard> parseProductsBoard(const QString& json);
std::optional<OutlookBoard> parseOutlookBoard(const QString& json);
std::optional<HoursBoard> parseHoursBoard(const QString& json);

// --- figures: total functions; every product and sum is formed in 128 bits and a result
// past 64 bits is held at the nearest end ---

// The best sellers (top fifth by quantity, at least one) that earn under 5.0 %.
std::vector<BoardProduct> sellsALotEarnsLittle(const std::vector<BoardProduct>& items);
// The margin is present, reads with one decimal and is below 5.0 %.
bool isLowMargin(const std::optional<QString>& margin);
// The range of equal length just before; nothing for today and this month.
std::optional<ReportRange> previousPeriodOf(const ReportRange& range);
// |tenths| with one decimal and no sign: 125 gives "12.5", -25 gives "2.5".
QString tenthsText(qint64 tenths);
std::optional<qint64> percentTenthsOf(qint64 part, qint64 whole);
std::optional<qint64> percentOf(qint64 part, qint64 whole);
std::optional<qint64> changeTenths(qint64 now, qint64 before);
std::optional<qint64> averageBillPaise(qint64 totalPaise, qint64 billCount);
// A tenths text to whole days, the fraction dropped.
std::optional<qint64> wholeDays(const QString& daysLeft);
// Bills of each hour 7 to 21 over the week: 15 values.
std::vector<qint64> hourRowOf(const HourGrid& hours);
std::optional<BusyTimes> busyTimesOf(const HourGrid& hours);
BusyHours busyHoursOf(const HourGrid& hours);
DaysLeftLook daysLeftLook(const std::optional<QString>& daysLeft, std::optional<qint64> localStock,
                          qint64 boardStock);

}  // namespace tavelko
