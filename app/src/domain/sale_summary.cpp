#include "domain/sale_summary.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;
namespace jr = json_read;

// The sale's discount, when it has one.
struct Discount {
    std::optional<BillDiscount> given;
};

// Absent or null is no discount; a value that does not read fails.
std::optional<Discount> discountOf(const Json& sale) {
    const auto it = sale.find("discount");
    if (it == sale.end() || it->is_null()) return Discount{};
    if (!it->is_object()) return std::nullopt;
    const auto typeText = jr::text(*it, "type");
    const auto type = typeText ? fromWire<DiscountType>(*typeText) : std::nullopt;
    if (!type) return std::nullopt;
    std::optional<qint64> value;
    switch (*type) {
        case DiscountType::flat: {
            const auto amount = jr::text(*it, "amount");
            value = amount ? parsePaise(*amount) : std::nullopt;
            break;
        }
        case DiscountType::percent: {
            const auto percent = jr::text(*it, "percent");
            value = percent ? parseBasisPoints(*percent) : std::nullopt;
            break;
        }
    }
    if (!value || *value < 0) return std::nullopt;
    return Discount{BillDiscount{*type, *value}};
}

// Exactly two positive cash or UPI parts, or nothing; the first bad part spoils them all.
std::optional<std::vector<PaymentPart>> splitPartsOf(const Json& payments) {
    std::vector<PaymentPart> parts;
    for (const Json& p : payments) {
        if (!p.is_object()) return std::nullopt;
        const auto amount = jr::text(p, "amount");
        const auto paise = amount ? parsePaise(*amount) : std::nullopt;
        const auto method = jr::text(p, "method");
        const auto m = method ? splitPartMethod(*method) : std::nullopt;
        if (!paise || *paise <= 0 || !m) return std::nullopt;
        parts.push_back({*m, *paise});
    }
    if (parts.size() != 2) return std::nullopt;
    return parts;
}

std::optional<SaleLineSummary> lineOf(const Json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto id = jr::text(item, "shopProductId");
    const auto qtyText = jr::text(item, "qtySold");
    const auto priceText = jr::text(item, "unitSellingPrice");
    if (!id || !qtyText || !priceText) return std::nullopt;
    const auto qty = parseDecimal(*qtyText, 3);
    const auto price = parsePaise(*priceText);
    if (!qty || *qty <= 0 || !price) return std::nullopt;
    return SaleLineSummary{*id, *qty, *price};
}

}  // namespace

SaleSyncState saleSyncState(const QString& status, const std::optional<QString>& ackVia) {
    if (status == QLatin1String("ACKED")) {
        return ackVia == QLatin1String("LAN_HUB") ? SaleSyncState::sentToHub : SaleSyncState::synced;
    }
    if (status == QLatin1String("REJECTED")) return SaleSyncState::rejected;
    return SaleSyncState::waiting;
}

qint64 SaleLineSummary::totalPaise() const { return lineTotalPaise(qtySold, unitSellingPrice); }

std::optional<SaleSummary> parseSaleSummary(const QString& payloadJson, qint64 fallbackAtMs) {
    const Json j = Json::parse(payloadJson.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return std::nullopt;
    const auto billId = jr::text(j, "billId");
    const auto number = jr::text(j, "billNumber");
    const auto items = j.find("items");
    if (!billId || !number || items == j.end() || !items->is_array() || items->empty()) return std::nullopt;

    SaleSummary s;
    s.billNumber = *number;
    std::vector<BillLine> billLines;
    for (const Json& i : *items) {
        auto line = lineOf(i);
        if (!line) return std::nullopt;
        billLines.push_back({line->qtySold, line->unitSellingPrice});
        s.lines.push_back(std::move(*line));
    }
    const auto discount = discountOf(j);
    if (!discount) return std::nullopt;

    s.occurredAtMs = fallbackAtMs;
    if (const auto at = jr::text(j, "occurredAt")) {
        if (const auto ms = parseIsoInstant(*at)) s.occurredAtMs = *ms;
    }
    s.paymentMethod = jr::text(j, "paymentMethod");
    const auto method = s.paymentMethod ? fromWire<PaymentMethod>(*s.paymentMethod) : std::nullopt;
    if (method == PaymentMethod::split && jr::isArray(j, "payments")) {
        s.payments = splitPartsOf(j.at("payments"));
    }
    try {
        s.totals = computeBillTotals(billLines, discount->given);
    } catch (const std::overflow_error&) {
        // Lines past 64 bits are no sale this device could have made.
        return std::nullopt;
    }
    return s;
}

}  // namespace tavelko
