#include "data/repositories/sale_event.h"

#include "data/repositories/refusals.h"
#include "domain/discount_type.h"
#include "domain/iso_instant.h"
#include "domain/money.h"

namespace tavelko {

namespace {
std::string s(const QString& v) { return v.toStdString(); }
}  // namespace

nlohmann::ordered_json buildSaleDeltaEvent(const SaleDeltaEventArgs& a) {
    nlohmann::ordered_json discount;
    if (a.discountType && a.discountValue > 0) {
        const auto type = fromWire<DiscountType>(*a.discountType);
        if (!type) throwArgument("discountType", "must be FLAT or PERCENT");
        switch (*type) {
            case DiscountType::flat:
                discount = {{"type", s(wireName(*type))}, {"amount", s(formatPaise(a.discountValue))}};
                break;
            case DiscountType::percent:
                discount = {{"type", s(wireName(*type))}, {"percent", s(formatDecimal(a.discountValue, 2))}};
                break;
        }
    }
    nlohmann::ordered_json j;
    j["eventId"] = s(a.eventId);
    j["shopId"] = s(a.shopId);
    j["deviceId"] = s(a.deviceId);
    j["billId"] = s(a.billId);
    j["billNumber"] = s(a.billNumber);
    j["occurredAt"] = s(isoUtcMillis(a.occurredAt));
    j["paymentMethod"] = s(wireName(a.paymentMethod));
    if (a.payments) {
        auto parts = nlohmann::ordered_json::array();
        for (const auto& p : *a.payments) {
            parts.push_back({{"method", s(wireName(p.method))}, {"amount", s(formatPaise(p.paise))}});
        }
        j["payments"] = std::move(parts);
    }
    if (a.customerPhone) j["customerPhone"] = s(*a.customerPhone);
    if (a.shiftId) j["shiftId"] = s(*a.shiftId);
    if (!discount.is_null()) j["discount"] = std::move(discount);
    auto items = nlohmann::ordered_json::array();
    for (const auto& l : a.items) {
        items.push_back({{"shopProductId", s(l.shopProductId)},
                         {"qtySold", s(formatMilli(l.qtyMilli))},
                         {"unitSellingPrice", s(formatPaise(l.unitPricePaise))}});
    }
    j["items"] = std::move(items);
    return j;
}

QString compactJson(const nlohmann::ordered_json& value) { return QString::fromStdString(value.dump()); }

}  // namespace tavelko
