#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// A shift of any counter of the shop as the server reports it. The tallies are all
// present on a closed shift and all absent on an open one.
struct ServerShift {
    QString id;
    QString counterCode;
    QString deviceName;
    QString status;  // "OPEN" or "CLOSED"
    qint64 openedAtMs = 0;
    std::optional<qint64> closedAtMs;
    qint64 openingPaise = 0;
    std::optional<qint64> cashSalesPaise;
    std::optional<qint64> upiSalesPaise;
    std::optional<qint64> billCount;
    std::optional<qint64> expectedCashPaise;
    std::optional<qint64> expectedUpiPaise;
    std::optional<qint64> declaredCashPaise;
    std::optional<qint64> declaredUpiPaise;
    std::optional<qint64> cashVariancePaise;  // may be negative
    std::optional<qint64> upiVariancePaise;   // may be negative

    bool isClosed() const { return status == QLatin1String("CLOSED"); }
    bool operator==(const ServerShift&) const = default;
};

// One page of GET "/shifts".
struct ServerShiftsPage {
    std::vector<ServerShift> items;
    std::optional<QString> nextCursor;
    bool operator==(const ServerShiftsPage&) const = default;
};

// The whole page, or nothing when it or any shift breaks a rule.
std::optional<ServerShiftsPage> parseServerShiftsPage(const nlohmann::ordered_json& body);

}  // namespace tavelko
