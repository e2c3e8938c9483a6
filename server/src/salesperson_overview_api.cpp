// The salesperson's own figures, worked out from the quotes they sent (the table the shop's
// restock inbox reads): the overview of a period against the period before, the demand of
// the shops in their coverage, and why shops declined.
#include "api.h"
#include "quote_status.h"
#include "seller_area.h"

#include "domain/iso_instant.h"
#include "domain/money.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }
// Amounts leave this API as formatted text made from whole paise, so the sums stay in integers
// until the very last step.
std::string money(qint64 paise) { return utf8(formatPaise(paise)); }

// A day is a fixed 24 hours throughout: the end of a period, its length and the steps of the
// per-day rows all rest on that, so it needs a shop-local zone without clock changes.
constexpr qint64 kDayMs = 24 * 3600 * 1000LL;
constexpr qint64 kHourMs = 3600 * 1000LL;
constexpr qint64 kMaxPeriodDays = 92;
constexpr qint64 kMaxDeclineDays = 365;
constexpr qint64 kMaxAreaProducts = 50;
constexpr size_t kMaxShops = 50;
constexpr size_t kMaxFollowUps = 20;
constexpr size_t kMaxProducts = 10;
constexpr qint64 kFollowUpAfterMs = 3 * kDayMs;
// Fewer declines than this could name the shops behind them: the reasons are held back.
constexpr qint64 kMinDeclinesShown = 3;

// One quote of this salesperson as the figures read it; the status as the salesperson sees
// it (a sent quote past its expiry has expired).
struct Quote {
    QString id;
    QString shopId;
    QString shopName;
    QString status;
    qint64 createdMs = 0;
    // Empty while the row has no decision time; every reader tests it before taking the value.
    std::optional<qint64> decidedMs;
    qint64 totalPaise = 0;
    // Kept as raw text, because only the accepted quotes of the period ever get parsed.
    QString linesJson;

    bool accepted() const { return status == QLatin1String("ACCEPTED"); }
    bool open() const { return status == QLatin1String("SENT"); }
};

// Loads every quote of the user with no date limit, since last orders, open quotes and follow-ups
// look outside the asked period. The oldest comes first, and the follow-up list depends on that
// order.
std::vector<Quote> quotesOf(Store& store, const QString& userId, qint64 now) {
    std::vector<Quote> out;
    for (const Row& r :
         store.all("SELECT q.id, q.shop_id, s.name AS shop_name, q.status, q.created_at_ms, q.expires_at_ms, "
                   "q.decided_at_ms, q.total_paise, q.lines_json FROM seller_quotes o "
                   "JOIN restock_quotes q ON q.id = o.quote_id JOIN shops s ON s.id = q.shop_id "
                   "WHERE o.seller_user_id = ?1 ORDER BY q.created_at_ms, q.id",
                   {userId})) {
        // The values fill Quote by position, so their order must match the order of its fields.
        out.push_back({r.text("id"), r.text("shop_id"), r.text("shop_name"), effectiveQuoteStatus(r, now),
                       r.integer("created_at_ms"), r.optInteger("decided_at_ms"), r.integer("total_paise"),
                       r.text("lines_json")});
    }
    return out;
}

// Shop-local days [from, to], as instants [start, end).
struct Span {
    // Both dates are inclusive, while end is the first instant after the last day. Two spans that
    // touch therefore never share a quote.
    QString from, to;
    qint64 start = 0, end = 0;
    qint64 days() const { return (end - start) / kDayMs; }
    bool holds(qint64 ms) const { return ms >= start && ms < end; }
};

// The whole percentage, halves up; none of nothing.
Json percentJson(qint64 part, qint64 whole) {
    // A null tells the reader there was nothing to measure, which differs from 0 percent, and it
    // keeps the division away from zero. The product is widened to 128 bits before the
    // multiplication by 100 so that it cannot overflow. For example, 2 of 3 gives 200 / 3, rounded
    // to 67.
    if (whole <= 0) return nullptr;
    return money_detail::saturate64(money_detail::roundDiv(static_cast<__int128>(part) * 100, whole));
}

struct Figures {
    // replyMs is the sum over the replied quotes; the average is taken only when the answer is
    // built.
    qint64 sent = 0, accepted = 0, acceptedValue = 0, replied = 0, replyMs = 0;
    std::set<QString> shopsOrdered, shopsQuoted;
};

// A quote belongs to the period in which it was sent, whenever it was answered. One sent on the
// last day and accepted a week later still counts here, so the figures of a past period can change
// afterwards.
Figures figuresOf(const std::vector<Quote>& quotes, const Span& span) {
    Figures f;
    for (const Quote& q : quotes) {
        if (!span.holds(q.createdMs)) continue;
        ++f.sent;
        f.shopsQuoted.insert(q.shopId);
        if (q.accepted()) {
            ++f.accepted;
            f.acceptedValue += q.totalPaise;
            f.shopsOrdered.insert(q.shopId);
        }
        // Only a shop's yes or no counts as a reply. A quote that expired or was cancelled is left
        // out even if it carries a decision time, and an accepted one without that time counts as
        // accepted but not towards the average.
        if (q.decidedMs && (q.accepted() || q.status == QLatin1String("DECLINED"))) {
            ++f.replied;
            f.replyMs += *q.decidedMs - q.createdMs;
        }
    }
    return f;
}

Json averageJson(qint64 total, qint64 count) {
    if (count <= 0) return nullptr;
    return money(money_detail::saturate64(money_detail::roundDiv(total, count)));
}

// The multiplications come first and there is one division, so rounding happens once. Two replies
// taking 19,440,000 ms together give 1,944,000,000 / 7,200,000 = 270 hundredths, sent as 2.7.
Json replyHoursJson(const Figures& f) {
    if (f.replied <= 0) return nullptr;
    // Hours with two decimals, as a number.
    const qint64 hundredths = money_detail::saturate64(
        money_detail::roundDiv(static_cast<__int128>(f.replyMs) * 100, static_cast<__int128>(f.replied) * kHourMs));
    return static_cast<double>(hundredths) / 100.0;
}

// The period a query names: both days real, in order, at most 92 days.
Span periodOf(const Call& c) {
    const auto from = c.queryValue("from");
    const auto to = c.queryValue("to");
    // The values are dereferenced right after each check, so this relies on refuse never returning
    // here.
    if (!from || !to) refuse(400, "INVALID_REQUEST", QStringLiteral("from and to: are required"));
    const auto start = shopLocalDayStart(*from);
    const auto last = shopLocalDayStart(*to);
    if (!start || !last) refuse(400, "INVALID_REQUEST", QStringLiteral("from and to: must be dates"));
    if (*last < *start) refuse(400, "INVALID_REQUEST", QStringLiteral("from: must not be after to"));
    // The added day makes the last date count in full; the same date twice gives a span of one
    // day.
    Span s{*from, *to, *start, *last + kDayMs};
    // Both end dates count: 1 July to 30 September is 92 days and passes, while 1 July to 1
    // October is 93 and is refused.
    if (s.days() > kMaxPeriodDays) refuse(400, "INVALID_REQUEST", QStringLiteral("from: at most 92 days before to"));
    return s;
}

// The same number of days just before.
Span previousOf(const Span& s) {
    const qint64 length = s.end - s.start;
    Span p;
    p.start = s.start - length;
    p.end = s.start;
    p.from = shopLocalDate(p.start);
    // The end is exclusive, so one millisecond is taken off to land on the last day; without it
    // the label would name the first day of the current period.
    p.to = shopLocalDate(p.end - 1);
    return p;
}

}  // namespace

Reply Api::salespersonOverview(Call& c) {
    const Span span = periodOf(c);
    const Span before = previousOf(span);
    // The clock is read once, so expiry, waiting times and the reported asOf all agree.
    const qint64 t = now();
    const auto quotes = quotesOf(store_, *c.who().userId, t);
    const Figures cur = figuresOf(quotes, span);
    const Figures prev = figuresOf(quotes, before);

    // Shops: every shop quoted in the period, and every shop that ordered in the period
    // before and not in this one (it stopped).
    struct ShopRow {
        QString id, name;
        qint64 quotes = 0, accepted = 0, orderValue = 0;
        std::optional<qint64> lastOrderMs;
        bool openNow = false;
        bool orderedBefore = false;
    };
    std::map<QString, ShopRow> shops;
    for (const Quote& q : quotes) {
        const bool inSpan = span.holds(q.createdMs);
        const bool orderedBefore = before.holds(q.createdMs) && q.accepted();
        // A quote outside the period creates no row unless it was an accepted one of the period
        // before. If the shop already has a row, such a quote falls through and only sets the id
        // and name again. The test must come before the lookup below, which creates missing rows.
        if (!inSpan && !orderedBefore && !shops.count(q.shopId)) continue;
        ShopRow& row = shops[q.shopId];
        row.id = q.shopId;
        row.name = q.shopName;
        if (orderedBefore) row.orderedBefore = true;
        if (inSpan) {
            ++row.quotes;
            if (q.accepted()) {
                ++row.accepted;
                row.orderValue += q.totalPaise;
            }
        }
    }
    // The last order and whether a quote waits for an answer, over every quote.
    for (const Quote& q : quotes) {
        auto it = shops.find(q.shopId);
        if (it == shops.end()) continue;
        // Orders from quotes sent after the period are ignored, though the decision itself may
        // fall later than its end. The maximum is needed because the quotes are sorted by sending
        // time, not by decision time.
        if (q.accepted() && q.decidedMs && q.createdMs < span.end)
            it->second.lastOrderMs = std::max(it->second.lastOrderMs.value_or(*q.decidedMs), *q.decidedMs);
        // No date limit applies here: a quote sent long before the period, or after it, still
        // marks the shop as waiting.
        if (q.open()) it->second.openNow = true;
    }
    std::vector<ShopRow> rows;
    for (auto& [id, row] : shops) rows.push_back(row);
    // The shop id settles the last ties, so the order, and with it the choice of shops that fit
    // the list, is the same on every call.
    std::sort(rows.begin(), rows.end(), [](const ShopRow& a, const ShopRow& b) {
        if (a.orderValue != b.orderValue) return a.orderValue > b.orderValue;
        if (a.quotes != b.quotes) return a.quotes > b.quotes;
        return a.name != b.name ? a.name < b.name : a.id < b.id;
    });
    // The order of the tests decides. A shop that accepted anything in the period is ACTIVE even
    // with another quote open, and a shop that ordered before but has an open quote is REPLY_DUE,
    // so it does not count as stopped.
    const auto statusOf = [](const ShopRow& r) {
        if (r.accepted > 0) return "ACTIVE";
        if (r.openNow) return "REPLY_DUE";
        if (r.orderedBefore) return "STOPPED";
        return "NO_ORDER";
    };
    qint64 stopped = 0;
    Json shopList = Json::array();
    for (const ShopRow& r : rows) {
        // Counted ahead of the size check, which skips rather than ends the loop, so the total
        // covers the shops that no longer fit the list. The std::string makes this a comparison of
        // text, not of pointers.
        if (std::string(statusOf(r)) == "STOPPED") ++stopped;
        if (shopList.size() >= kMaxShops) continue;
        // A shop listed only for its earlier order has no quotes in the period; its rate is sent
        // as 0, where percentJson would give null.
        shopList.push_back(
            Json{{"shopId", utf8(r.id)},
                 {"shopName", utf8(r.name)},
                 {"quotes", r.quotes},
                 {"accepted", r.accepted},
                 {"acceptanceRatePercent", r.quotes > 0 ? percentJson(r.accepted, r.quotes) : Json(0)},
                 {"orderValue", money(r.orderValue)},
                 {"lastOrderAt", r.lastOrderMs ? Json(utf8(isoUtcMillis(*r.lastOrderMs))) : Json(nullptr)},
                 {"status", statusOf(r)}});
    }

    // One row per day of the period, the quotes counted by the day they were sent.
    Json perDay = Json::array();
    // A day without quotes still gets its row of zeros, so the series has no holes.
    for (qint64 dayStart = span.start; dayStart < span.end; dayStart += kDayMs) {
        qint64 sent = 0, accepted = 0, waiting = 0, declined = 0, expired = 0, cancelled = 0;
        for (const Quote& q : quotes) {
            if (q.createdMs < dayStart || q.createdMs >= dayStart + kDayMs) continue;
            ++sent;
            if (q.accepted()) ++accepted;
            if (q.open()) ++waiting;
            if (q.status == QLatin1String("DECLINED")) ++declined;
            if (q.status == QLatin1String("EXPIRED")) ++expired;
            if (q.status == QLatin1String("CANCELLED")) ++cancelled;
        }
        perDay.push_back(Json{{"date", utf8(shopLocalDate(dayStart))},
                              {"sent", sent},
                              {"accepted", accepted},
                              {"waiting", waiting},
                              {"declined", declined},
                              {"expired", expired},
                              {"cancelled", cancelled}});
    }

    // Open quotes sent three or more days ago, the longest waiting first.
    Json followUp = Json::array();
    // Taken from all quotes, not just those of the period. As they come oldest first, no sorting
    // is needed and the cap keeps the longest waiting. Whole days are reported: 3 days and 20
    // hours shows as 3.
    for (const Quote& q : quotes) {
        if (!q.open() || t - q.createdMs < kFollowUpAfterMs || followUp.size() >= kMaxFollowUps) continue;
        followUp.push_back(Json{{"quoteId", utf8(q.id)},
                                {"shopId", utf8(q.shopId)},
                                {"shopName", utf8(q.shopName)},
                                {"total", money(q.totalPaise)},
                                {"sentAt", utf8(isoUtcMillis(q.createdMs))},
                                {"daysWaiting", (t - q.createdMs) / kDayMs}});
    }

    // What the accepted quotes of the period brought in, per product and unit; lines the
    // shop skipped did not come in.
    struct Sold {
        QString name, unit;
        qint64 quantity = 0, value = 0;
    };
    // The unit is part of the key because quantities in different units cannot be added up.
    std::map<std::pair<QString, QString>, Sold> sold;
    for (const Quote& q : quotes) {
        if (!q.accepted() || !span.holds(q.createdMs)) continue;
        // With exceptions off, unreadable text yields a discarded value, which is not an array, so
        // the quote is passed over here while its total stays in acceptedValue.
        const Json lines = Json::parse(utf8(q.linesJson), nullptr, false);
        if (!lines.is_array()) continue;
        for (const Json& l : lines) {
            // A line without an outcome counts as added.
            if (l.value("outcome", "ADDED") == "SKIPPED") continue;
            const QString name = QString::fromStdString(l.value("productName", ""));
            const QString unit = QString::fromStdString(l.value("unitType", ""));
            Sold& s = sold[{name, unit}];
            s.name = name;
            s.unit = unit;
            // The typed zero makes the value read as 64 bits; a plain 0 would make it an int.
            s.quantity += l.value("quantityMilli", qint64{0});
            s.value += l.value("linePaise", qint64{0});
        }
    }
    std::vector<Sold> products;
    for (auto& [key, s] : sold) products.push_back(s);
    std::sort(products.begin(), products.end(), [](const Sold& a, const Sold& b) {
        return a.value != b.value ? a.value > b.value : std::tie(a.name, a.unit) < std::tie(b.name, b.unit);
    });
    Json items = Json::array();
    qint64 otherValue = 0;
    for (size_t i = 0; i < products.size(); ++i) {
        // Products past the tenth only add their value to the remainder: with 12 products, ten are
        // listed and two are summed. Their quantities are not summed, as the units may differ.
        if (i >= kMaxProducts) {
            otherValue += products[i].value;
            continue;
        }
        items.push_back(Json{{"name", utf8(products[i].name)},
                             {"unitType", utf8(products[i].unit)},
                             {"quantity", utf8(formatMilli(products[i].quantity))},
                             {"value", money(products[i].value)}});
    }
    const Json other = products.size() > kMaxProducts ? Json{{"value", money(otherValue)}} : Json(nullptr);

    // The rates divide by all quotes sent, including those still open, so a recent period can rise
    // as answers arrive.
    Json summary{{"quotesSent", cur.sent},
                 {"previousQuotesSent", prev.sent},
                 {"accepted", cur.accepted},
                 {"previousAccepted", prev.accepted},
                 {"acceptanceRatePercent", percentJson(cur.accepted, cur.sent)},
                 {"previousAcceptanceRatePercent", percentJson(prev.accepted, prev.sent)},
                 {"acceptedValue", money(cur.acceptedValue)},
                 {"previousAcceptedValue", money(prev.acceptedValue)},
                 {"averageAcceptedQuote", averageJson(cur.acceptedValue, cur.accepted)},
                 {"previousAverageAcceptedQuote", averageJson(prev.acceptedValue, prev.accepted)},
                 {"averageReplyHours", replyHoursJson(cur)},
                 {"previousAverageReplyHours", replyHoursJson(prev)},
                 {"shopsOrdered", static_cast<qint64>(cur.shopsOrdered.size())},
                 {"previousShopsOrdered", static_cast<qint64>(prev.shopsOrdered.size())},
                 {"shopsQuoted", static_cast<qint64>(cur.shopsQuoted.size())},
                 {"shopsStopped", stopped}};
    return {200, Json{{"asOf", utf8(isoUtcMillis(t))},
                      {"range", {{"from", utf8(span.from)}, {"to", utf8(span.to)}, {"days", span.days()}}},
                      {"previousRange", {{"from", utf8(before.from)}, {"to", utf8(before.to)}}},
                      {"summary", summary},
                      {"perDay", perDay},
                      {"shops", shopList},
                      {"shopsTruncated", rows.size() > kMaxShops},
                      {"followUp", followUp},
                      {"productsSold", {{"items", items}, {"other", other}}}}};
}

// Built from the low stock of the covered shops, not from quotes: the items are grouped by
// product, ranked, then cut to the limit.
Reply Api::salespersonAreaDemand(Call& c) {
    const qint64 limit = c.queryInteger("limit", 1, kMaxAreaProducts, kMaxAreaProducts, "must be 1 to 50");
    const qint64 t = now();
    struct Demand {
        QString name, unit, category;
        std::set<QString> shops;
        qint64 needed = 0;
    };
    // The category is part of the key, so the same name and unit under two categories makes two
    // products.
    std::map<std::tuple<QString, QString, QString>, Demand> byProduct;
    std::set<QString> shortShops;
    for (const CoveredLowItem& i : coveredLowItems(store_, *c.who().userId, t)) {
        Demand& d = byProduct[{i.name, i.unitType, i.categoryCode}];
        d.name = i.name;
        d.unit = i.unitType;
        d.category = i.categoryCode;
        // A set, so a shop with two low items of one product counts once, while both add to the
        // amount needed.
        d.shops.insert(i.shopId);
        // Without the floor at zero, one shop's surplus would hide another's need. A threshold of
        // 5000 with 2000 available adds 3000; with 6000 available it adds 0, not -1000.
        d.needed += std::max<qint64>(0, i.thresholdMilli - i.availableMilli);
        shortShops.insert(i.shopId);
    }
    std::vector<Demand> rows;
    for (auto& [key, d] : byProduct) rows.push_back(d);
    // The biggest shortage first: the most shops, then the most needed.
    std::sort(rows.begin(), rows.end(), [](const Demand& a, const Demand& b) {
        if (a.shops.size() != b.shops.size()) return a.shops.size() > b.shops.size();
        if (a.needed != b.needed) return a.needed > b.needed;
        return std::tie(a.name, a.unit) < std::tie(b.name, b.unit);
    });
    Json products = Json::array();
    for (const Demand& d : rows) {
        // Stopping early loses nothing, as the totals come from rows and shortShops.
        if (static_cast<qint64>(products.size()) >= limit) break;
        products.push_back(Json{{"name", utf8(d.name)},
                                {"unitType", utf8(d.unit)},
                                {"categoryCode", utf8(d.category)},
                                {"shopsShort", static_cast<qint64>(d.shops.size())},
                                {"quantityNeeded", utf8(formatMilli(d.needed))}});
    }
    return {200, Json{{"asOf", utf8(isoUtcMillis(t))},
                      {"productsTotal", static_cast<qint64>(rows.size())},
                      {"shopsTotal", static_cast<qint64>(shortShops.size())},
                      {"truncated", static_cast<qint64>(rows.size()) > limit},
                      {"products", products}}};
}

Reply Api::salespersonDeclineReasons(Call& c) {
    const qint64 days = c.queryInteger("days", 1, kMaxDeclineDays, 30, "must be 1 to 365");
    // The window runs back from this moment, not from midnight, and goes by the time of the
    // decision, whereas the overview goes by the time of sending.
    const qint64 since = now() - days * kDayMs;
    qint64 total = 0;
    std::map<QString, qint64> counts;
    for (const Row& r :
         store_.all("SELECT q.decline_reason FROM seller_quotes o JOIN restock_quotes q ON q.id = o.quote_id "
                    "WHERE o.seller_user_id = ?1 AND q.status = 'DECLINED' AND q.decided_at_ms >= ?2",
                    {*c.who().userId, since})) {
        ++total;
        // Declines without a reason are gathered under the empty key.
        ++counts[r.optText("decline_reason").value_or(QString())];
    }
    // The total is withheld along with the reasons, so the answer does not tell whether there were
    // none, one or two.
    if (total < kMinDeclinesShown)
        return {200, Json{{"days", days}, {"available", false}, {"total", nullptr}, {"reasons", nullptr}}};
    // Every decline is counted once: under its reason, or under no reason.
    const qint64 price = counts[QStringLiteral("PRICE_TOO_HIGH")];
    const qint64 elsewhere = counts[QStringLiteral("BOUGHT_ELSEWHERE")];
    const qint64 budget = counts[QStringLiteral("OUT_OF_BUDGET")];
    const qint64 other = counts[QStringLiteral("OTHER")];
    // noReason is what remains, so the five numbers add up to the total and a code outside the
    // four lands there too. With 10 declines split 4, 2, 1 and 1, it is 2.
    return {200, Json{{"days", days},
                      {"available", true},
                      {"total", total},
                      {"reasons",
                       {{"priceTooHigh", price},
                        {"boughtElsewhere", elsewhere},
                        {"outOfBudget", budget},
                        {"other", other},
                        {"noReason", total - price - elsewhere - budget - other}}}}};
}

}  // namespace tavelko::server
