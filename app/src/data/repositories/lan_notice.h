#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tavelko {

// One stock change of a product in a stock notice: the counters send a sale as a negative
// delta in milli-units.
struct LanNoticeItem {
    QString shopProductId;
    qint64 deltaMilli = 0;
    bool operator==(const LanNoticeItem&) const = default;
};

// A stock notice as the shop hub hands it out: the sale (its outbox event id) of another
// counter and what it took off.
struct LanNotice {
    qint64 seq = 0;
    QString eventId;
    QString fromCounterCode;
    qint64 createdAtMs = 0;
    std::vector<LanNoticeItem> items;
    bool operator==(const LanNotice&) const = default;
};

}  // namespace tavelko
