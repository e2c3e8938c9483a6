// The owner's reports, computed from the bills the server stores: profit per period and
// day, the products board, bills by hour with the payment totals, and the stock outlook.
// Costs are the products' present buying prices.
#include "api.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/report_range.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace tavelko::server {

namespace {

// Shop days are a fixed 24 hours, as the shop's offset is a constant without daylight saving. That
// is why the reports can find a day's index by plain division.
constexpr qint64 kDay = 24LL * 3600 * 1000;
// Enough for a whole leap year; it also bounds the per-day list in reportProfit.
constexpr qint64 kMaxReportDays = 366;
constexpr qint64 kOutlookDays = 30;      // the sale rate is taken over this many days
// Must not be shorter than kOutlookDays, because one query over this window also feeds the sale
// rate.
constexpr qint64 kSlowLookBackDays = 90;
constexpr int kTopCount = 5;
// Caps the two lists of the stock outlook, not the counts and sums beside them.
constexpr int kOutlookListCount = 50;

std::string utf8(const QString& s) { return s.toStdString(); }
std::string paiseText(qint64 p) { return formatPaise(p).toStdString(); }
std::string milliText(qint64 m) { return formatMilli(m).toStdString(); }

// A period given as "from" and "to" (both required, both inclusive shop-local dates).
struct Period {
    QString from, to;
    qint64 start = 0, end = 0;  // [start, end)
    qint64 days = 0;
};

// Reads and checks the period that three of the reports share. The code after each refuse() relies
// on it not returning, since the dates are then used without a further check.
Period periodOf(const Call& c) {
    Period p;
    const auto from = c.queryValue("from");
    const auto to = c.queryValue("to");
    const auto fromDate = from ? parseLocalDate(*from) : std::nullopt;
    const auto toDate = to ? parseLocalDate(*to) : std::nullopt;
    if (!fromDate) refuse(400, "INVALID_REQUEST", QStringLiteral("from: must be a date"));
    if (!toDate) refuse(400, "INVALID_REQUEST", QStringLiteral("to: must be a date"));
    // Both ends count, so the same date twice gives 1 day, and a "to" one day before "from" gives
    // 0 and is refused.
    p.days = daysBetween(*fromDate, *toDate) + 1;
    if (p.days < 1) refuse(400, "INVALID_REQUEST", QStringLiteral("to: must not be before from"));
    // The number in the message is written by hand and must follow kMaxReportDays.
    if (p.days > kMaxReportDays) refuse(400, "INVALID_REQUEST", QStringLiteral("to: at most 366 days"));
    p.from = *from;
    p.to = *to;
    p.start = *shopLocalDayStart(p.from);
    // The start of the day after "to", so end - start is days * kDay, and an instant in [start,
    // end) has a day index from 0 to days - 1.
    p.end = *shopLocalDayStart(p.to) + kDay;
    return p;
}

// One line of a stored bill.
struct Line {
    QString productId;
    qint64 qty = 0;
    qint64 total = 0;
};

// Reads the lines out of a bill's stored JSON without failing the report: text that is not an
// array gives no lines, and an item lacking a readable id, quantity or price is passed over. The
// total is worked out again from quantity and price.
std::vector<Line> linesOf(const Row& bill) {
    std::vector<Line> out;
    const Json items = Json::parse(bill.text("items_json").toStdString(), nullptr, false);
    if (!items.is_array()) return out;
    for (const Json& item : items) {
        if (!item.is_object()) continue;
        const auto id = json_read::text(item, "shopProductId");
        const auto q = json_read::milli(item, "qtySold");
        const auto p = json_read::paise(item, "unitSellingPrice");
        if (!id || !q || !p) continue;
        out.push_back(Line{*id, *q, lineTotalPaise(*q, *p)});
    }
    return out;
}

// One decimal, rounded, within what the app's six-digit shape can carry.
std::optional<std::string> tenthsTextOf(qint64 numerator, qint64 denominator, qint64 scale) {
    // No ratio exists here, as with the margin of a product whose revenue is 0; callers show null.
    if (denominator <= 0) return std::nullopt;
    // Widened to 128 bits because the product with scale may not fit in 64. For example 1 of 3
    // with scale 1000 gives 333, written "33.3".
    const __int128 tenths = money_detail::roundDiv(static_cast<__int128>(numerator) * scale, denominator);
    // The largest value let through, 9999999 tenths, is written "999999.9".
    if (tenths > 9999999 || tenths < -9999999) return std::nullopt;
    const qint64 t = static_cast<qint64>(tenths);
    const qint64 a = t < 0 ? -t : t;
    // The sign is written by hand because -5 / 10 is 0 and would lose it; -5 tenths must come out
    // as "-0.5".
    return (t < 0 ? std::string("-") : std::string()) + std::to_string(a / 10) + '.' + std::to_string(a % 10);
}

// Shop-local weekday (0 = Monday) and hour of an instant.
std::pair<int, int> weekdayAndHour(qint64 atMs) {
    const qint64 local = atMs + kShopOffsetMs;
    qint64 day = local / kDay;
    qint64 msOfDay = local % kDay;
    // Division truncates towards zero, so an instant before 1970 needs a step back: local -1 gives
    // day 0 and -1 ms, corrected to day -1 and 86399999 ms.
    if (msOfDay < 0) {
        msOfDay += kDay;
        --day;
    }
    const std::chrono::weekday w{std::chrono::sys_days{std::chrono::days{day}}};
    // iso_encoding runs from 1 for Monday to 7 for Sunday; less one it indexes the seven rows in
    // reportHoursAndPayments.
    return {static_cast<int>(w.iso_encoding()) - 1, static_cast<int>(msOfDay / 3600000)};
}

// The shop's products by id, used to price sold lines. A product that is not in the map costs 0,
// so in reportProfit its line adds nothing to the bill's cost; reportProducts leaves such lines
// out before asking.
struct Products {
    std::map<QString, Row> byId;
    qint64 costOf(const Line& l) const {
        const auto it = byId.find(l.productId);
        return it == byId.end() ? 0 : lineTotalPaise(l.qty, it->second.integer("buy_paise"));
    }
};

}  // namespace

// Fills one Figures per shop day from the bills and the stock-out events, then sums the days into
// the totals, so the totals agree with the list. A cancelled bill is counted on the day it was
// made, not the day it was cancelled.
Reply Api::reportProfit(Call& c) {
    const Period p = periodOf(c);
    const QString shop = c.who().shopId;
    Products products;
    // Inactive products are loaded too, so that older bills still find their cost.
    for (Row& r : store_.all("SELECT * FROM products WHERE shop_id = ?1", {shop})) products.byId.emplace(r.text("id"), r);

    // Two counts, then amounts in paise. reversal holds the negated profit of cancelled bills, so
    // it is added to billProfit, while stockLoss is a positive amount to take away.
    struct Figures {
        qint64 bills = 0, cancelled = 0, net = 0, billProfit = 0, reversal = 0, stockLoss = 0;
    };
    std::vector<Figures> days(static_cast<size_t>(p.days));
    for (const Row& b : store_.all("SELECT * FROM bills WHERE shop_id = ?1 AND created_at_ms >= ?2 AND created_at_ms < ?3",
                                   {shop, p.start, p.end})) {
        // The query keeps the instant within [start, end), which keeps the index within the
        // vector: a bill 25 hours after start falls in day 1.
        Figures& f = days[static_cast<size_t>((b.integer("created_at_ms") - p.start) / kDay)];
        qint64 cost = 0;
        for (const Line& l : linesOf(b)) cost += products.costOf(l);
        const qint64 profit = b.integer("net_paise") - cost;
        f.billProfit += profit;
        // A cancelled bill stays in billProfit and is taken back through reversal. With net 10000
        // and cost 7000, billProfit gains 3000 and reversal loses 3000, so it adds nothing to
        // profit from sales, and its net is not counted.
        if (b.text("status") == QLatin1String("CANCELLED")) {
            ++f.cancelled;
            f.reversal -= profit;
        } else {
            ++f.bills;
            f.net += b.integer("net_paise");
        }
    }
    // Losses come from the stored answers of events that succeeded, and are placed by the time the
    // server received them.
    for (const Row& e : store_.all(
             "SELECT answer_json, received_at_ms FROM events WHERE shop_id = ?1 AND event_type = ?4 "
             "AND status = 200 AND received_at_ms >= ?2 AND received_at_ms < ?3",
             {shop, p.start, p.end, wireName(OutboxEventType::stockOutAdjustment)})) {
        const Json answer = Json::parse(e.text("answer_json").toStdString(), nullptr, false);
        const auto loss = json_read::paise(answer, "lossAmount");
        // An answer without a readable lossAmount adds nothing.
        if (loss) days[static_cast<size_t>((e.integer("received_at_ms") - p.start) / kDay)].stockLoss += *loss;
    }
    // Shared by the totals and each day, so both carry the same keys. With billProfit 5000,
    // reversal -1000 and stockLoss 500, profitFromSales is 4000 paise and profit is 3500.
    const auto figuresJson = [](const Figures& f) {
        const qint64 fromSales = f.billProfit + f.reversal;
        return Json{{"billCount", f.bills},
                    {"cancelledCount", f.cancelled},
                    {"netSales", paiseText(f.net)},
                    {"billProfit", paiseText(f.billProfit)},
                    {"cancellationReversal", paiseText(f.reversal)},
                    {"reconciliationAdjustment", "0.00"},
                    {"profit", paiseText(fromSales - f.stockLoss)},
                    {"stockLoss", paiseText(f.stockLoss)},
                    {"profitFromSales", paiseText(fromSales)}};
    };
    Figures total;
    Json dayList = Json::array();
    const LocalDate first = *parseLocalDate(p.from);
    // Walks every day of the period, so a day without bills still appears, with zeros; the index
    // is the distance from the first date.
    for (size_t i = 0; i < days.size(); ++i) {
        const Figures& f = days[i];
        total.bills += f.bills;
        total.cancelled += f.cancelled;
        total.net += f.net;
        total.billProfit += f.billProfit;
        total.reversal += f.reversal;
        total.stockLoss += f.stockLoss;
        Json day = figuresJson(f);
        day["date"] = utf8(formatLocalDate(addDays(first, static_cast<qint64>(i))));
        dayList.push_back(std::move(day));
    }
    return {200, Json{{"from", utf8(p.from)},
                      {"to", utf8(p.to)},
                      {"timezone", "Asia/Kolkata"},
                      {"totals", figuresJson(total)},
                      {"days", dayList}}};
}

// Adds up completed bills per product and ranks the products. Quantities, revenue and profit come
// from the lines, while the discount and net sales come from the bills themselves.
Reply Api::reportProducts(Call& c) {
    const Period p = periodOf(c);
    const QString sort = c.queryValue("sort").value_or(QStringLiteral("profit"));
    // Checked here because the choice of byKey further down takes anything it does not know as
    // profit.
    if (sort != QLatin1String("profit") && sort != QLatin1String("revenue") && sort != QLatin1String("quantity"))
        refuse(400, "INVALID_REQUEST", QStringLiteral("sort: is not a ranking"));
    const qint64 limit = c.queryInteger("limit", 1, 200, 50);
    const QString shop = c.who().shopId;
    Products products;
    for (Row& r : store_.all("SELECT * FROM products WHERE shop_id = ?1", {shop})) products.byId.emplace(r.text("id"), r);

    struct Sold {
        QString id;
        qint64 qty = 0, revenue = 0, profit = 0;
    };
    std::map<QString, Sold> sold;
    qint64 discount = 0, net = 0, before = 0;
    for (const Row& b : store_.all("SELECT * FROM bills WHERE shop_id = ?1 AND status = 'COMPLETED' "
                                   "AND created_at_ms >= ?2 AND created_at_ms < ?3",
                                   {shop, p.start, p.end})) {
        discount += b.integer("discount_paise");
        net += b.integer("net_paise");
        for (const Line& l : linesOf(b)) {
            // Skipping these lines lets productJson look up its row with at(), which would throw
            // for an id that is not there. The bill's net and discount are already counted by now.
            if (!products.byId.count(l.productId)) continue;
            Sold& s = sold[l.productId];
            s.id = l.productId;
            s.qty += l.qty;
            s.revenue += l.total;
            // Taken from the line total, before the bill's discount; the discounts come off once,
            // as a sum, in profitAfterDiscounts.
            const qint64 profit = l.total - products.costOf(l);
            s.profit += profit;
            before += profit;
        }
    }
    std::vector<Sold> list;
    for (auto& [id, s] : sold) list.push_back(s);
    const auto productJson = [&](const Sold& s) {
        const Row& r = products.byId.at(s.id);
        const qint64 stock = r.integer("available_milli");
        // Scale 1000 gives tenths of a percent: profit 2500 on revenue 10000 is 250, written
        // "25.0".
        const auto margin = tenthsTextOf(s.profit, s.revenue, 1000);
        // Days of stock left at the period's rate of sale.
        const auto daysLeft = stock > 0 ? tenthsTextOf(stock, s.qty, 10 * p.days) : std::optional<std::string>("0.0");
        // daysLeft uses scale 10 * days: stock 6000 with 3000 sold in 10 days gives 200 tenths,
        // "20.0". It is "0.0" when stock is gone, and null when the quantity sold is not above 0
        // or the figure is too large to write.
        return Json{{"shopProductId", utf8(s.id)},
                    {"shopItemCode", r.integer("item_code")},
                    {"productName", utf8(r.text("name"))},
                    {"unitType", utf8(r.text("unit_type"))},
                    {"isActive", r.integer("active") == 1},
                    {"quantity", milliText(s.qty)},
                    {"revenue", paiseText(s.revenue)},
                    {"profit", paiseText(s.profit)},
                    {"margin", margin ? Json(*margin) : Json(nullptr)},
                    {"stock", milliText(stock)},
                    {"daysLeft", daysLeft && s.qty > 0 ? Json(*daysLeft) : Json(nullptr)}};
    };
    // Sorts a fresh copy from highest to lowest by the chosen member. The list comes from a map in
    // id order and the sort is stable, so equal products stay in id order and repeated calls
    // agree.
    const auto ranked = [&](qint64 Sold::*measure, size_t count) {
        std::vector<Sold> copy = list;
        std::stable_sort(copy.begin(), copy.end(), [&](const Sold& a, const Sold& b) { return a.*measure > b.*measure; });
        Json out = Json::array();
        for (size_t i = 0; i < copy.size() && i < count; ++i) out.push_back(productJson(copy[i]));
        return out;
    };
    qint64 Sold::*byKey = sort == QLatin1String("quantity") ? &Sold::qty
                          : sort == QLatin1String("revenue") ? &Sold::revenue
                                                             : &Sold::profit;
    // "total" counts all the products sold, even when "items" is cut at the limit.
    return {200, Json{{"from", utf8(p.from)},
                      {"to", utf8(p.to)},
                      {"total", static_cast<qint64>(list.size())},
                      {"top", Json{{"quantity", ranked(&Sold::qty, kTopCount)},
                                   {"revenue", ranked(&Sold::revenue, kTopCount)},
                                   {"profit", ranked(&Sold::profit, kTopCount)}}},
                      {"items", ranked(byKey, static_cast<size_t>(limit))},
                      {"discount", paiseText(discount)},
                      {"netSales", paiseText(net)},
                      {"profitBeforeDiscounts", paiseText(before)},
                      {"profitAfterDiscounts", paiseText(before - discount)}}};
}

Reply Api::reportHoursAndPayments(Call& c) {
    const Period p = periodOf(c);
    // Seven rows from Monday, each with 24 shop-local hours; a bill adds one to a single cell, so
    // the cells sum to billCount.
    std::vector<std::vector<qint64>> hours(7, std::vector<qint64>(24, 0));
    qint64 bills = 0, cash = 0, upi = 0;
    for (const Row& b : store_.all("SELECT created_at_ms, cash_paise, upi_paise FROM bills WHERE shop_id = ?1 "
                                   "AND status = 'COMPLETED' AND created_at_ms >= ?2 AND created_at_ms < ?3",
                                   {c.who().shopId, p.start, p.end})) {
        const auto [day, hour] = weekdayAndHour(b.integer("created_at_ms"));
        ++hours[static_cast<size_t>(day)][static_cast<size_t>(hour)];
        ++bills;
        cash += b.integer("cash_paise");
        upi += b.integer("upi_paise");
    }
    Json grid = Json::array();
    for (const auto& row : hours) grid.push_back(row);
    return {200, Json{{"from", utf8(p.from)},
                      {"to", utf8(p.to)},
                      {"billCount", bills},
                      {"hours", grid},
                      {"payments", Json{{"cash", paiseText(cash)}, {"upi", paiseText(upi)}}}}};
}

// Splits the active products in two: those that sold within the rate window, listed if their stock
// runs out soon, and those with stock but no such sale, reported as slow. A product with neither
// stock nor sales is in neither group. One pass over the recent bills serves both.
Reply Api::reportStockOutlook(Call& c) {
    const QString shop = c.who().shopId;
    const qint64 t = now();
    // The windows count from the start of today and include today, hence the "- 1" in both: 30
    // days are today and the 29 before it.
    const qint64 today = *shopLocalDayStart(tavelko::shopLocalDate(t));
    // Sales per product over the rate window, and each product's last sale in the look-back.
    std::map<QString, qint64> soldMilli;
    std::map<QString, qint64> lastSoldAt;
    for (const Row& b : store_.all("SELECT created_at_ms, items_json FROM bills WHERE shop_id = ?1 AND status = 'COMPLETED' "
                                   "AND created_at_ms >= ?2",
                                   {shop, today - (kSlowLookBackDays - 1) * kDay})) {
        const qint64 at = b.integer("created_at_ms");
        for (const Line& l : linesOf(b)) {
            if (at >= today - (kOutlookDays - 1) * kDay) soldMilli[l.productId] += l.qty;
            // The query sets no order, so the latest sale is kept by max; a product seen for the
            // first time starts from 0.
            lastSoldAt[l.productId] = std::max(lastSoldAt[l.productId], at);
        }
    }
    struct Running {
        Json item;
        qint64 tenths;
    };
    std::vector<Running> running;
    Json slowItems = Json::array();
    qint64 slowCount = 0, slowTied = 0, stockValue = 0;
    for (const Row& r : store_.all("SELECT * FROM products WHERE shop_id = ?1 AND active = 1 ORDER BY item_code", {shop})) {
        const QString id = r.text("id");
        const qint64 stock = r.integer("available_milli");
        // Stock at or below zero is worth 0, so a negative count does not lower the shop's stock
        // value.
        const qint64 atCost = stock > 0 ? lineTotalPaise(stock, r.integer("buy_paise")) : 0;
        stockValue += atCost;
        const qint64 sold = soldMilli.count(id) ? soldMilli[id] : 0;
        if (sold > 0) {
            // At least 1, as a small sale can round to 0 and the next step divides by this: 10
            // sold over 30 days gives 0, raised to 1.
            const qint64 perDay = money_detail::roundDiv(sold, kOutlookDays) > 0
                                      ? static_cast<qint64>(money_detail::roundDiv(sold, kOutlookDays))
                                      : 1;
            // Tenths of a day: 60000 sold in 30 days is 2000 a day, so a stock of 9000 gives 45,
            // shown as "4.5". Sold-out products get 0 and so come first in the list.
            const qint64 tenths =
                stock <= 0 ? 0 : static_cast<qint64>(money_detail::roundDiv(static_cast<__int128>(stock) * 10, perDay));
            // Up to 7.0 days of stock. The bound also keeps the value within what tenthsTextOf can
            // write, which the unchecked dereference below needs.
            if (tenths <= 70) {
                running.push_back({Json{{"shopProductId", utf8(id)},
                                        {"shopItemCode", r.integer("item_code")},
                                        {"productName", utf8(r.text("name"))},
                                        {"unitType", utf8(r.text("unit_type"))},
                                        {"stock", milliText(stock)},
                                        {"perDay", milliText(perDay)},
                                        {"daysLeft", *tenthsTextOf(tenths, 1, 1)}},
                                   tenths});
            }
        } else if (stock > 0) {
            // The count and the tied-up sum take in every slow product; the list stops at the
            // first 50 by item code, the order of the query.
            ++slowCount;
            slowTied += atCost;
            if (slowItems.size() < static_cast<size_t>(kOutlookListCount)) {
                Json item{{"shopProductId", utf8(id)},       {"shopItemCode", r.integer("item_code")},
                          {"productName", utf8(r.text("name"))}, {"unitType", utf8(r.text("unit_type"))},
                          {"stock", milliText(stock)},        {"lastSoldDaysAgo", nullptr},
                          {"tiedUpAtCost", paiseText(atCost)}};
                // Counts shop days, not spans of 24 hours: a sale in the last millisecond of
                // yesterday gives kDay / kDay, which is 1. It stays null when no sale falls within
                // the 90-day look-back.
                if (lastSoldAt.count(id)) item["lastSoldDaysAgo"] = (today + kDay - 1 - lastSoldAt[id]) / kDay;
                slowItems.push_back(std::move(item));
            }
        }
    }
    // Sorted before the cut below, so the products that run out first are the ones kept. Equal
    // ones stay in item code order.
    std::stable_sort(running.begin(), running.end(), [](const Running& a, const Running& b) { return a.tenths < b.tenths; });
    Json runningList = Json::array();
    for (size_t i = 0; i < running.size() && i < static_cast<size_t>(kOutlookListCount); ++i)
        runningList.push_back(running[i].item);
    return {200, Json{{"asOf", utf8(isoUtcMillis(t))},
                      {"running", runningList},
                      {"slow", Json{{"count", slowCount}, {"tiedUpAtCost", paiseText(slowTied)}, {"items", slowItems}}},
                      {"stockValueAtCost", paiseText(stockValue)}}};
}

}  // namespace tavelko::server
