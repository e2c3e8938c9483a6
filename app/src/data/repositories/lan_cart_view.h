#pragma once

#include "data/repositories/handover_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

// A cart as the shop hub lists it.
struct LanCartView {
    QString billId;
    QString billNumber;
    qint64 token = 0;
    QString fromCounterCode;
    QString state;  // "WAITING", "CLAIMED" or another state
    qint64 createdAtMs = 0;
    qint64 grossPaise = 0;
    std::optional<QString> claimedByCounterCode;
    std::vector<CartLine> lines;
    bool operator==(const LanCartView&) const = default;
};

}  // namespace tavelko
