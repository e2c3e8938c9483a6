#pragma once

#include "domain/report_range.h"
#include "domain/restock_offer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// The salesperson's own figures for a period, as the server works them out: the server picks
// the previous period and sends its figures too; the app only checks the shape and compares.
// Money is paise, quantities milli-units, instants UTC, dates shop-local "YYYY-MM-DD" texts.
// Every answer is read strictly: one bad value anywhere, a list element included, is no answer.

enum class ShopOrderStatus { replyDue, active, stopped, noOrder };
// "REPLY_DUE", "ACTIVE", "STOPPED", "NO_ORDER".
QString shopOrderStatusWire(ShopOrderStatus status);

// The reasons a shop gives for declining a quote (DeclineReason) on the wire:
// "PRICE_TOO_HIGH", "BOUGHT_ELSEWHERE", "OUT_OF_BUDGET", "OTHER".
QString declineReasonWire(DeclineReason reason);

struct OverviewSummary {
    qint64 quotesSent = 0;
    qint64 previousQuotesSent = 0;
    qint64 accepted = 0;
    std::optional<qint64> acceptanceRatePercent;
    std::optional<qint64> previousAcceptanceRatePercent;
    qint64 acceptedValue = 0;
    qint64 previousAcceptedValue = 0;
    std::optional<qint64> averageAcceptedQuote;
    std::optional<qint64> previousAverageAcceptedQuote;
    std::optional<double> averageReplyHours;
    std::optional<double> previousAverageReplyHours;
    qint64 shopsOrdered = 0;
    qint64 previousShopsOrdered = 0;
    qint64 shopsQuoted = 0;
    qint64 shopsStopped = 0;
};

struct OverviewDay {
    QString date;
    qint64 sent = 0;
    qint64 accepted = 0;
    qint64 waiting = 0;
    qint64 declined = 0;
    qint64 expired = 0;
    qint64 cancelled = 0;
};

struct OverviewShop {
    QString shopId;
    QString shopName;
    qint64 quotes = 0;
    qint64 accepted = 0;
    qint64 acceptanceRatePercent = 0;
    qint64 orderValue = 0;
    std::optional<QDateTime> lastOrderAt;
    ShopOrderStatus status = ShopOrderStatus::noOrder;
};

struct OverviewFollowUp {
    QString quoteId;
    QString shopName;
    qint64 total = 0;
    QDateTime sentAt;
};

struct OverviewProduct {
    QString name;
    QString unitType;
    qint64 quantity = 0;  // may be negative
    qint64 value = 0;
};

struct SalespersonOverview {
    QDateTime asOf;
    OverviewSummary summary;
    std::vector<OverviewDay> perDay;
    std::vector<OverviewShop> shops;
    bool shopsTruncated = false;
    std::vector<OverviewFollowUp> followUp;
    std::vector<OverviewProduct> productsSold;
    std::optional<qint64> otherItemsValue;

    // Sums over perDay, formed in 128 bits and held within 64.
    qint64 acceptedTotal() const;
    qint64 waitingTotal() const;
    // Declined, expired and cancelled.
    qint64 notAcceptedTotal() const;
    // In the server's order.
    std::vector<OverviewShop> stoppedShops() const;
};

struct AreaDemandProduct {
    QString name;
    QString unitType;
    QString categoryCode;
    qint64 shopsShort = 0;      // at least 1
    qint64 quantityNeeded = 0;  // not negative
};

struct AreaDemand {
    qint64 productsTotal = 0;
    qint64 shopsTotal = 0;
    bool truncated = false;
    std::vector<AreaDemandProduct> products;

    // Each category code once, in the order of first appearance.
    QStringList categories() const;
};

// Declines of a window: `total` is at least 3 and is the sum of the five counts.
struct DeclineReasonCounts {
    qint64 days = 0;
    qint64 total = 0;
    qint64 priceTooHigh = 0;
    qint64 boughtElsewhere = 0;
    qint64 outOfBudget = 0;
    qint64 other = 0;
    qint64 noReason = 0;
    bool operator==(const DeclineReasonCounts&) const = default;
};

// No counts: the server holds the figures back (too few declines to show without naming shops).
struct DeclineReasonsAnswer {
    std::optional<DeclineReasonCounts> counts;
    bool operator==(const DeclineReasonsAnswer&) const = default;
};

// The fewest declines the figures are shown for.
inline constexpr qint64 kMinDeclinesShown = 3;

// Each takes the decoded body of a successful answer (nothing for an empty one).
std::optional<SalespersonOverview> parseOverview(const std::optional<nlohmann::ordered_json>& value);
std::optional<AreaDemand> parseAreaDemand(const std::optional<nlohmann::ordered_json>& value);
std::optional<DeclineReasonsAnswer> parseDeclineReasons(const std::optional<nlohmann::ordered_json>& value);

enum class OverviewPeriodKind { today, days7, days30, thisMonth, custom };
// "today", "days7", "days30", "thisMonth", "custom": as the screen's keys carry them.
QString overviewPeriodKindName(OverviewPeriodKind kind);

// The longest custom period, both ends counted.
inline constexpr qint64 kMaxOverviewDays = 92;

// A reporting period of shop-local days, both ends included; `from` is never after `to`.
// A value: the key under which a period's overview is loaded and cached.
struct OverviewPeriod {
    OverviewPeriodKind kind = OverviewPeriodKind::days7;
    QString from;
    QString to;

    bool operator==(const OverviewPeriod&) const = default;

    // One of the fixed kinds ending on `today` (a "YYYY-MM-DD" text). A custom kind, or a
    // today that is no date, throws std::invalid_argument.
    static OverviewPeriod of(OverviewPeriodKind kind, const QString& today);

    struct Custom;
    // The picked days, the later one the end; a span past 92 days keeps the 92 up to the end.
    static Custom custom(const LocalDate& start, const LocalDate& end);

    // Days covered, both ends counted.
    qint64 days() const;
    // One text per distinct period, for keyed entries.
    QString key() const;
};

struct OverviewPeriod::Custom {
    bool cut = false;
    OverviewPeriod period;
};

// The window of the decline reasons shown beside a period: its length when that is 7, 30 or
// 90 days, else 30.
qint64 declineDaysFor(const OverviewPeriod& period);

// A figure against the previous period: the change, and the change in whole percent (half
// away from zero) unless the previous value is 0. Worked in 128 bits and held within 64.
struct Movement {
    qint64 change = 0;
    std::optional<qint64> percent;
    bool operator==(const Movement&) const = default;
};
Movement movement(qint64 current, qint64 previous);

}  // namespace tavelko
