/*
 * Wraps parsed overviews and shop lists in shared, read-only storage for passing through QML, and
 * picks out the shops each card lists.
 */
#include "ui/salesperson/overview/overview_values.h"

#include <utility>

namespace tavelko {

OverviewValue::OverviewValue(SalespersonOverview overview)
    : overview_(std::make_shared<const SalespersonOverview>(std::move(overview))) {}

OverviewValue::OverviewValue(std::shared_ptr<const SalespersonOverview> overview) : overview_(std::move(overview)) {}

OverviewShopsValue::OverviewShopsValue(std::vector<OverviewShop> shops)
    : shops_(std::make_shared<const std::vector<OverviewShop>>(std::move(shops))) {}

// An empty value has no list to refer to, so the returned reference points to one static empty
// list.
const std::vector<OverviewShop>& OverviewShopsValue::shops() const {
    static const std::vector<OverviewShop> none;
    return shops_ ? *shops_ : none;
}

// Converted before dividing, since whole-number division would give 0 for most shares: 30 of 120
// gives 0.25.
double barShare(qint64 value, qint64 top) { return top == 0 ? 0.0 : double(value) / double(top); }

std::vector<OverviewShop> topShopsOf(const SalespersonOverview& overview) {
    std::vector<OverviewShop> out;
    for (const auto& shop : overview.shops)
        if (shop.orderValue > 0) out.push_back(shop);
    return out;
}

// An empty overview gives an empty list value, so a card needs no null check.
OverviewShopsValue OverviewCards::topShops(const OverviewValue& overview) {
    return overview.get() ? OverviewShopsValue(topShopsOf(*overview.get())) : OverviewShopsValue();
}

OverviewShopsValue OverviewCards::stoppedShops(const OverviewValue& overview) {
    return overview.get() ? OverviewShopsValue(overview.get()->stoppedShops()) : OverviewShopsValue();
}

}  // namespace tavelko
