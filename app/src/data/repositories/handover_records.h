#pragma once

#include "data/repositories/sale_event.h"
#include "l10n/app_localizations.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// One line of a cart handed from a helper to a counter.
struct CartLine {
    QString shopProductId;
    QString productName;
    QString unitType;
    qint64 qtyMilli = 0;
    qint64 unitPricePaise = 0;
    qint64 lineTotalPaise = 0;

    nlohmann::ordered_json toJson() const;
    // Nothing unless the six keys hold values of the right kinds and ranges.
    static std::optional<CartLine> fromJson(const nlohmann::ordered_json& value);
    bool operator==(const CartLine&) const = default;
};

// The stored cart JSON: an array of CartLine objects.
QString cartLinesJson(const std::vector<CartLine>& lines);
std::optional<std::vector<CartLine>> parseCartLinesJson(const QString& text);

// A cart waiting at this counter as the server lists it.
struct WaitingCart {
    QString billId;
    QString billNumber;
    qint64 handoverToken = 0;
    QString fromCounterCode;
    qint64 createdAtMs = 0;
    qint64 grossPaise = 0;
    std::vector<CartLine> lines;
    bool operator==(const WaitingCart&) const = default;
};

// The answer of GET "/handovers"; nothing when it or any cart does not read.
std::optional<std::vector<WaitingCart>> parseWaitingCarts(const nlohmann::ordered_json& body);

nlohmann::ordered_json buildHandoverEvent(const QString& billId, const QString& billNumber, const QString& deviceId,
                                          const QString& eventId, const std::vector<SaleLine>& lines,
                                          qint64 occurredAt, const QString& shopId);
nlohmann::ordered_json buildHandoverCancelEvent(const QString& billId, const QString& deviceId,
                                                const QString& eventId, qint64 occurredAt, const QString& shopId);

// "Token #7", or "Wi-Fi Token #7" for a cart that the shop hub delivered.
QString handoverTokenLabel(qint64 token, const AppLocalizations* l10n = nullptr, bool viaWifi = false);
// "Being billed at C2" when another counter claimed the cart; nothing otherwise.
std::optional<QString> beingBilledElsewhere(const std::optional<QString>& claimedBy, const QString& ownCounterCode,
                                            const AppLocalizations& l10n);

}  // namespace tavelko
