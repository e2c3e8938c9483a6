#pragma once

#include "domain/discount_type.h"
#include "domain/refusal_code.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace tavelko {

struct BillLine {
    qint64 qtyMilli = 0;
    qint64 unitPricePaise = 0;
};

// A bill's figures. With `error` set the discount was refused: discount 0, total = subtotal.
struct BillTotals {
    qint64 subtotalPaise = 0;
    qint64 discountPaise = 0;
    qint64 totalPaise = 0;
    std::optional<RefusalCode> error;
    bool operator==(const BillTotals&) const = default;
};

// A bill's discount: a flat value in paise, or a percent in basis points.
struct BillDiscount {
    DiscountType type = DiscountType::flat;
    qint64 value = 0;
};

// Each line is rounded on its own, then summed; a value of 0 is no discount. A subtotal past
// 64 bits throws std::overflow_error.
BillTotals computeBillTotals(std::span<const BillLine> lines, std::optional<BillDiscount> discount);
// The same for a discount as a draft stores it: "FLAT", "PERCENT" or nothing, and its value.
// Any other type with a value other than 0 is refused.
BillTotals computeBillTotals(std::span<const BillLine> lines, const std::optional<QString>& discountType,
                             qint64 discountValue);

}  // namespace tavelko
