#pragma once

#include "domain/bill_math.h"
#include "domain/split_bill.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavelko {

// One sold line as the sale and handover events write it.
struct SaleLine {
    QString shopProductId;
    qint64 qtyMilli = 0;
    qint64 unitPricePaise = 0;
    bool operator==(const SaleLine&) const = default;
};

// One line of a sale as read back from its payload.
struct SaleLineSummary {
    QString shopProductId;
    qint64 qtySold = 0;           // milli-units, above 0
    qint64 unitSellingPrice = 0;  // paise, 0 or more
    qint64 totalPaise() const;
    bool operator==(const SaleLineSummary&) const = default;
};

// A local sale read back from its "SALE_DELTA" payload.
struct SaleSummary {
    QString billNumber;
    qint64 occurredAtMs = 0;
    std::optional<QString> paymentMethod;              // as stored, when it is a text
    std::optional<std::vector<PaymentPart>> payments;  // exactly two, for a split sale
    std::vector<SaleLineSummary> lines;                // at least one
    BillTotals totals;            // recomputed from the lines and the discount
    bool operator==(const SaleSummary&) const = default;
};

// Where a local sale stands: waiting in the outbox, taken by the shop hub, confirmed by the
// server, or refused by it.
enum class SaleSyncState { waiting, sentToHub, synced, rejected };

// From the outbox row's status and the channel that acknowledged it.
SaleSyncState saleSyncState(const QString& status, const std::optional<QString>& ackVia);

// Nothing for text that is not JSON and for any malformed shape: no bill id or number, no
// lines, a line without a positive quantity or a price, a bad discount. Split parts that do
// not read as exactly two positive cash and UPI parts are left out without failing it.
// `fallbackAtMs` is the sale's time when the payload has no readable "occurredAt".
std::optional<SaleSummary> parseSaleSummary(const QString& payloadJson, qint64 fallbackAtMs);

}  // namespace tavelko
