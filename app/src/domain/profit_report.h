#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// The server's profit figures of one period or one day; money in paise. Profit is the
// server's to compute: the app never derives one figure from the others.
struct ProfitFigures {
    qint64 billCount = 0;
    qint64 cancelledCount = 0;
    qint64 netSales = 0;
    qint64 billProfit = 0;
    qint64 cancellationReversal = 0;
    qint64 reconciliationAdjustment = 0;
    qint64 profit = 0;
    std::optional<qint64> stockLoss;        // absent: no stock taken off
    std::optional<qint64> profitFromSales;  // present: `profit` is after the stock taken off

    bool operator==(const ProfitFigures&) const = default;
};

struct ProfitDayFigures {
    qint64 billCount = 0;
    qint64 cancelledCount = 0;
    qint64 netSales = 0;
    qint64 billProfit = 0;
    qint64 cancellationReversal = 0;
    qint64 reconciliationAdjustment = 0;
    qint64 profit = 0;
    std::optional<qint64> stockLoss;
    std::optional<qint64> profitFromSales;
    QString date;  // shop-local date text, as sent

    ProfitFigures figures() const;
    bool operator==(const ProfitDayFigures&) const = default;
};

struct ProfitReportData {
    QString from;  // as sent
    QString to;
    ProfitFigures totals;
    std::vector<ProfitDayFigures> days;  // as sent: unsorted, possibly incomplete or repeated

    bool operator==(const ProfitReportData&) const = default;
};

// One figures object, or nothing when any member breaks its rule.
std::optional<ProfitFigures> figures(const nlohmann::ordered_json& object);
// The stored answer of GET "/reports/profit", or nothing for any malformed part.
std::optional<ProfitReportData> parseProfitReport(const QString& text);
std::optional<ProfitReportData> parseProfitReport(const nlohmann::ordered_json& report);

}  // namespace tavelko
