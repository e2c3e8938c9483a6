#include "domain/bill_math.h"

#include "domain/money.h"

#include <stdexcept>

namespace tavelko {

BillTotals computeBillTotals(std::span<const BillLine> lines, std::optional<BillDiscount> billDiscount) {
    __int128 sum = 0;
    for (const BillLine& line : lines) sum += lineTotalPaise(line.qtyMilli, line.unitPricePaise);
    if (!money_detail::fits64(sum))
        throw std::overflow_error("computeBillTotals: the subtotal does not fit in 64 bits");
    const auto subtotal = static_cast<qint64>(sum);

    const auto refused = [subtotal](RefusalCode code) { return BillTotals{subtotal, 0, subtotal, code}; };
    if (!billDiscount || billDiscount->value == 0) return BillTotals{subtotal, 0, subtotal, std::nullopt};
    const qint64 value = billDiscount->value;
    if (value < 0) return refused(RefusalCode::discountNegative);

    qint64 discount = 0;
    switch (billDiscount->type) {
        case DiscountType::flat: discount = value; break;
        case DiscountType::percent:
            if (value > 10000) return refused(RefusalCode::discountOver100);
            discount = percentDiscountPaise(subtotal, value);
            break;
    }
    if (discount > subtotal) return refused(RefusalCode::discountOverBill);
    return BillTotals{subtotal, discount, subtotal - discount, std::nullopt};
}

BillTotals computeBillTotals(std::span<const BillLine> lines, const std::optional<QString>& discountType,
                             qint64 discountValue) {
    const auto type = discountType ? fromWire<DiscountType>(*discountType) : std::nullopt;
    BillTotals totals =
        computeBillTotals(lines, type ? std::optional<BillDiscount>({*type, discountValue}) : std::nullopt);
    // A type this bill does not know counts as no discount, and is refused once it has a value.
    if (discountType && !type && discountValue != 0)
        totals.error = discountValue < 0 ? RefusalCode::discountNegative : RefusalCode::discountType;
    return totals;
}

}  // namespace tavelko
