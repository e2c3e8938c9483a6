#include "domain/salesperson/overview_records.h"

#include "domain/money.h"
#include "domain/salesperson/answer_members.h"

#include <stdexcept>
#include <utility>

namespace tavelko {

namespace {

using salesperson_read::eachOf;
using salesperson_read::Json;
using salesperson_read::Members;

constexpr double kMaxReplyHours = 1'000'000;

std::optional<qint64> paiseOrNull(Members& m, const char* key) {
    if (m.isNull(key)) return std::nullopt;
    return m.paise(key);
}

std::optional<double> numberOrNull(Members& m, const char* key) {
    if (m.isNull(key)) return std::nullopt;
    return m.coordinate(key, kMaxReplyHours);
}

// A "YYYY-MM-DD" text naming a real day.
QString day(Members& m, const char* key) {
    QString t = m.text(key);
    if (!m.bad && !parseLocalDate(t)) m.bad = true;
    return t;
}

std::optional<ShopOrderStatus> statusOf(const QString& wire) {
    for (auto s :
         {ShopOrderStatus::replyDue, ShopOrderStatus::active, ShopOrderStatus::stopped, ShopOrderStatus::noOrder}) {
        if (shopOrderStatusWire(s) == wire) return s;
    }
    return std::nullopt;
}

std::optional<OverviewSummary> readSummary(const Json& v) {
    Members m(v);
    OverviewSummary s;
    s.quotesSent = m.integer("quotesSent");
    s.previousQuotesSent = m.integer("previousQuotesSent");
    s.accepted = m.integer("accepted");
    m.integer("previousAccepted");
    s.acceptanceRatePercent = m.integerOrNull("acceptanceRatePercent");
    s.previousAcceptanceRatePercent = m.integerOrNull("previousAcceptanceRatePercent");
    s.acceptedValue = m.paise("acceptedValue");
    s.previousAcceptedValue = m.paise("previousAcceptedValue");
    s.averageAcceptedQuote = paiseOrNull(m, "averageAcceptedQuote");
    s.previousAverageAcceptedQuote = paiseOrNull(m, "previousAverageAcceptedQuote");
    s.averageReplyHours = numberOrNull(m, "averageReplyHours");
    s.previousAverageReplyHours = numberOrNull(m, "previousAverageReplyHours");
    s.shopsOrdered = m.integer("shopsOrdered");
    s.previousShopsOrdered = m.integer("previousShopsOrdered");
    s.shopsQuoted = m.integer("shopsQuoted");
    s.shopsStopped = m.integer("shopsStopped");
    if (m.bad) return std::nullopt;
    return s;
}

std::optional<OverviewDay> readDay(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    OverviewDay d;
    d.date = day(m, "date");
    d.sent = m.integer("sent");
    d.accepted = m.integer("accepted");
    d.waiting = m.integer("waiting");
    d.declined = m.integer("declined");
    d.expired = m.integer("expired");
    d.cancelled = m.integer("cancelled");
    if (m.bad) return std::nullopt;
    return d;
}

std::optional<OverviewShop> readShop(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    OverviewShop s;
    s.shopId = m.text("shopId");
    s.shopName = m.text("shopName");
    s.quotes = m.integer("quotes");
    s.accepted = m.integer("accepted");
    s.acceptanceRatePercent = m.integer("acceptanceRatePercent");
    s.orderValue = m.paise("orderValue");
    s.lastOrderAt = m.instantOrNull("lastOrderAt");
    const auto status = statusOf(m.text("status"));
    if (m.bad || !status) return std::nullopt;
    s.status = *status;
    return s;
}

std::optional<OverviewFollowUp> readFollowUp(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    OverviewFollowUp f;
    f.quoteId = m.text("quoteId");
    m.text("shopId");
    f.shopName = m.text("shopName");
    f.total = m.paise("total");
    f.sentAt = m.instant("sentAt");
    m.integer("daysWaiting");
    if (m.bad) return std::nullopt;
    return f;
}

std::optional<OverviewProduct> readProduct(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    OverviewProduct p{m.text("name"), m.text("unitType"), m.milli("quantity"), m.paise("value")};
    if (m.bad) return std::nullopt;
    return p;
}

std::optional<AreaDemandProduct> readDemand(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    AreaDemandProduct p{m.text("name"), m.text("unitType"), m.text("categoryCode"), m.integer("shopsShort", 1),
                        m.milli("quantityNeeded")};
    if (m.bad || p.quantityNeeded < 0) return std::nullopt;
    return p;
}

// "range" and "previousRange": checked, not kept.
bool rangesRead(Members& top) {
    const Json& range = top.object("range");
    const Json& previous = top.object("previousRange");
    if (top.bad) return false;
    Members r(range);
    day(r, "from");
    day(r, "to");
    r.integer("days", 1);
    Members p(previous);
    p.text("from");
    p.text("to");
    return !r.bad && !p.bad;
}

qint64 sumOf(const std::vector<OverviewDay>& days, qint64 OverviewDay::*field) {
    __int128 sum = 0;
    for (const auto& d : days) sum += d.*field;
    return money_detail::saturate64(sum);
}

}  // namespace

QString shopOrderStatusWire(ShopOrderStatus status) {
    switch (status) {
        case ShopOrderStatus::replyDue: return QStringLiteral("REPLY_DUE");
        case ShopOrderStatus::active: return QStringLiteral("ACTIVE");
        case ShopOrderStatus::stopped: return QStringLiteral("STOPPED");
        case ShopOrderStatus::noOrder: return QStringLiteral("NO_ORDER");
    }
    return {};
}

qint64 SalespersonOverview::acceptedTotal() const { return sumOf(perDay, &OverviewDay::accepted); }

qint64 SalespersonOverview::waitingTotal() const { return sumOf(perDay, &OverviewDay::waiting); }

qint64 SalespersonOverview::notAcceptedTotal() const {
    __int128 sum = 0;
    for (const auto& d : perDay) sum += static_cast<__int128>(d.declined) + d.expired + d.cancelled;
    return money_detail::saturate64(sum);
}

std::vector<OverviewShop> SalespersonOverview::stoppedShops() const {
    std::vector<OverviewShop> out;
    for (const auto& s : shops)
        if (s.status == ShopOrderStatus::stopped) out.push_back(s);
    return out;
}

QStringList AreaDemand::categories() const {
    QStringList out;
    for (const auto& p : products)
        if (!out.contains(p.categoryCode)) out.push_back(p.categoryCode);
    return out;
}

std::optional<SalespersonOverview> parseOverview(const std::optional<nlohmann::ordered_json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    SalespersonOverview o;
    o.asOf = m.instant("asOf");
    const Json& summary = m.object("summary");
    const Json& perDay = m.list("perDay");
    const Json& shops = m.list("shops");
    o.shopsTruncated = m.flag("shopsTruncated");
    const Json& followUp = m.list("followUp");
    const Json& sold = m.object("productsSold");
    if (m.bad || !rangesRead(m)) return std::nullopt;

    Members products(sold);
    const Json& items = products.list("items");
    const Json* other = products.at("other");
    if (products.bad || !other) return std::nullopt;
    if (!other->is_null()) {
        if (!other->is_object()) return std::nullopt;
        Members otherValue(*other);
        o.otherItemsValue = otherValue.paise("value");
        if (otherValue.bad) return std::nullopt;
    }

    auto s = readSummary(summary);
    auto days = eachOf<OverviewDay>(perDay, readDay);
    auto shopRows = eachOf<OverviewShop>(shops, readShop);
    auto follow = eachOf<OverviewFollowUp>(followUp, readFollowUp);
    auto productRows = eachOf<OverviewProduct>(items, readProduct);
    if (!s || !days || !shopRows || !follow || !productRows) return std::nullopt;
    o.summary = *s;
    o.perDay = std::move(*days);
    o.shops = std::move(*shopRows);
    o.followUp = std::move(*follow);
    o.productsSold = std::move(*productRows);
    return o;
}

std::optional<AreaDemand> parseAreaDemand(const std::optional<nlohmann::ordered_json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    AreaDemand a;
    a.productsTotal = m.integer("productsTotal");
    a.shopsTotal = m.integer("shopsTotal");
    a.truncated = m.flag("truncated");
    m.instant("asOf");
    const Json& products = m.list("products");
    if (m.bad) return std::nullopt;
    auto rows = eachOf<AreaDemandProduct>(products, readDemand);
    if (!rows) return std::nullopt;
    a.products = std::move(*rows);
    return a;
}

std::optional<DeclineReasonsAnswer> parseDeclineReasons(const std::optional<nlohmann::ordered_json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    const qint64 days = m.integer("days", 1);
    const bool available = m.flag("available");
    const Json* total = json_read::member(*value, "total");
    const Json* reasons = json_read::member(*value, "reasons");
    if (m.bad || !total || !reasons) return std::nullopt;
    if (!available) {
        // Held back: nothing but the four keys, both figures null.
        if (!total->is_null() || !reasons->is_null()) return std::nullopt;
        if (!json_read::hasExactly(*value, {"days", "available", "total", "reasons"})) return std::nullopt;
        return DeclineReasonsAnswer{};
    }
    const auto count = json_read::asInteger(*total);
    if (!count || *count < kMinDeclinesShown || !reasons->is_object()) return std::nullopt;
    Members r(*reasons);
    DeclineReasonCounts c;
    c.days = days;
    c.total = *count;
    c.priceTooHigh = r.integer("priceTooHigh");
    c.boughtElsewhere = r.integer("boughtElsewhere");
    c.outOfBudget = r.integer("outOfBudget");
    c.other = r.integer("other");
    c.noReason = r.integer("noReason");
    if (r.bad) return std::nullopt;
    const __int128 sum =
        static_cast<__int128>(c.priceTooHigh) + c.boughtElsewhere + c.outOfBudget + c.other + c.noReason;
    if (sum != c.total) return std::nullopt;
    return DeclineReasonsAnswer{c};
}

QString overviewPeriodKindName(OverviewPeriodKind kind) {
    switch (kind) {
        case OverviewPeriodKind::today: return QStringLiteral("today");
        case OverviewPeriodKind::days7: return QStringLiteral("days7");
        case OverviewPeriodKind::days30: return QStringLiteral("days30");
        case OverviewPeriodKind::thisMonth: return QStringLiteral("thisMonth");
        case OverviewPeriodKind::custom: return QStringLiteral("custom");
    }
    return {};
}

OverviewPeriod OverviewPeriod::of(OverviewPeriodKind kind, const QString& today) {
    const auto end = parseLocalDate(today);
    if (!end) throw std::invalid_argument("OverviewPeriod::of: today is not a date");
    LocalDate start = *end;
    switch (kind) {
        case OverviewPeriodKind::today: break;
        case OverviewPeriodKind::days7: start = addDays(*end, -6); break;
        case OverviewPeriodKind::days30: start = addDays(*end, -29); break;
        case OverviewPeriodKind::thisMonth: start = end->year() / end->month() / std::chrono::day{1}; break;
        case OverviewPeriodKind::custom:
            throw std::invalid_argument("OverviewPeriod::of: a custom period has no fixed days");
    }
    return OverviewPeriod{kind, formatLocalDate(start), today};
}

OverviewPeriod::Custom OverviewPeriod::custom(const LocalDate& start, const LocalDate& end) {
    LocalDate from = start;
    LocalDate to = end;
    if (daysBetween(from, to) < 0) std::swap(from, to);
    Custom out;
    if (daysBetween(from, to) + 1 > kMaxOverviewDays) {
        from = addDays(to, -(kMaxOverviewDays - 1));
        out.cut = true;
    }
    out.period = OverviewPeriod{OverviewPeriodKind::custom, formatLocalDate(from), formatLocalDate(to)};
    return out;
}

qint64 OverviewPeriod::days() const {
    const auto a = parseLocalDate(from);
    const auto b = parseLocalDate(to);
    if (!a || !b) throw std::invalid_argument("OverviewPeriod::days: a bound is not a date");
    return daysBetween(*a, *b) + 1;
}

QString OverviewPeriod::key() const { return overviewPeriodKindName(kind) + u' ' + from + u' ' + to; }

qint64 declineDaysFor(const OverviewPeriod& period) {
    const qint64 n = period.days();
    return n == 7 || n == 30 || n == 90 ? n : 30;
}

Movement movement(qint64 current, qint64 previous) {
    const __int128 change = static_cast<__int128>(current) - previous;
    Movement out{money_detail::saturate64(change), std::nullopt};
    if (previous == 0) return out;
    if (previous > 0) {
        out.percent = money_detail::saturate64(money_detail::roundDiv(change * 100, previous));
        return out;
    }
    // A negative base: the same rule written out, the half taken toward zero.
    const __int128 s = change * 100;
    const __int128 h = previous / 2;
    out.percent = money_detail::saturate64(s >= 0 ? (s + h) / previous : -((-s + h) / previous));
    return out;
}

}  // namespace tavelko
