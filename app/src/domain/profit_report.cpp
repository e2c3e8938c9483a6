#include "domain/profit_report.h"

#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/report_range.h"

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

const Json* member(const Json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// A JSON integer of at least 0 (1.0 and "3" are refused).
std::optional<qint64> count(const Json& obj, const char* key) {
    const auto* v = member(obj, key);
    if (!v || !(v->is_number_integer() || v->is_number_unsigned())) return std::nullopt;
    const auto n = json_read::integer(obj, key);
    if (!n || *n < 0) return std::nullopt;
    return n;
}

// Rupees as a string, a sign allowed, at most two decimals.
std::optional<qint64> money(const Json& obj, const char* key) {
    const auto t = json_read::text(obj, key);
    return t ? parsePaise(*t, true) : std::nullopt;
}

// Absent is fine; present must read. The outer optional is the verdict.
std::optional<std::optional<qint64>> optionalMoney(const Json& obj, const char* key) {
    if (!member(obj, key)) return std::optional<qint64>{};
    const auto v = money(obj, key);
    if (!v) return std::nullopt;
    return std::optional<qint64>{*v};
}

std::optional<QString> dateText(const Json& obj, const char* key) {
    auto t = json_read::text(obj, key);
    if (!t || !parseLocalDate(*t)) return std::nullopt;
    return t;
}

}  // namespace

ProfitFigures ProfitDayFigures::figures() const {
    return ProfitFigures{billCount, cancelledCount, netSales, billProfit, cancellationReversal,
                         reconciliationAdjustment, profit, stockLoss, profitFromSales};
}

std::optional<ProfitFigures> figures(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto bills = count(object, "billCount");
    const auto cancelled = count(object, "cancelledCount");
    const auto netSales = money(object, "netSales");
    const auto billProfit = money(object, "billProfit");
    const auto reversal = money(object, "cancellationReversal");
    const auto adjustment = money(object, "reconciliationAdjustment");
    const auto profit = money(object, "profit");
    const auto stockLoss = optionalMoney(object, "stockLoss");
    const auto fromSales = optionalMoney(object, "profitFromSales");
    if (!bills || !cancelled || !netSales || !billProfit || !reversal || !adjustment || !profit || !stockLoss ||
        !fromSales) {
        return std::nullopt;
    }
    return ProfitFigures{*bills, *cancelled, *netSales, *billProfit, *reversal, *adjustment, *profit, *stockLoss,
                         *fromSales};
}

std::optional<ProfitReportData> parseProfitReport(const Json& report) {
    if (!report.is_object()) return std::nullopt;
    const auto* from = member(report, "from");
    const auto* to = member(report, "to");
    const auto* zone = member(report, "timezone");
    const auto* totals = member(report, "totals");
    const auto* days = member(report, "days");
    if (!from || !from->is_string() || !to || !to->is_string() || !zone || !zone->is_string() || !totals ||
        !totals->is_object() || !days || !days->is_array()) {
        return std::nullopt;
    }
    ProfitReportData out;
    const auto fromText = dateText(report, "from");
    const auto toText = dateText(report, "to");
    if (!fromText || !toText) return std::nullopt;
    out.from = *fromText;
    out.to = *toText;
    const auto total = figures(*totals);
    if (!total) return std::nullopt;
    out.totals = *total;
    out.days.reserve(days->size());
    for (const Json& element : *days) {
        if (!element.is_object()) return std::nullopt;
        const auto date = dateText(element, "date");
        const auto f = figures(element);
        if (!date || !f) return std::nullopt;
        out.days.push_back(ProfitDayFigures{f->billCount, f->cancelledCount, f->netSales, f->billProfit,
                                            f->cancellationReversal, f->reconciliationAdjustment, f->profit,
                                            f->stockLoss, f->profitFromSales, *date});
    }
    return out;
}

std::optional<ProfitReportData> parseProfitReport(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Only the JSON syntax failure is expected; it reads as nothing.
    const Json report = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (report.is_discarded()) return std::nullopt;
    return parseProfitReport(report);
}

}  // namespace tavelko
