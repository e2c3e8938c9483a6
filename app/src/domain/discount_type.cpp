#include "domain/discount_type.h"

namespace tavelko {

QString wireName(DiscountType type) {
    switch (type) {
        case DiscountType::flat: return QStringLiteral("FLAT");
        case DiscountType::percent: return QStringLiteral("PERCENT");
    }
    return QString();
}

template <>
std::optional<DiscountType> fromWire<DiscountType>(QStringView text) {
    return readWireCode(kAllDiscountTypes, text);
}

}  // namespace tavelko
