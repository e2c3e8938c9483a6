#pragma once

#include "domain/wire_code.h"

#include <QString>

namespace tavelko {

// How a bill's discount is counted; in draft rows and on the wire "FLAT" (a value in
// paise) or "PERCENT" (basis points).
enum class DiscountType { flat, percent };
inline constexpr DiscountType kAllDiscountTypes[] = {DiscountType::flat, DiscountType::percent};

QString wireName(DiscountType type);
template <>
std::optional<DiscountType> fromWire<DiscountType>(QStringView text);

}  // namespace tavelko
