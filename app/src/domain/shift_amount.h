#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// The largest drawer count a shift takes: one hundred crore rupees, in paise.
inline constexpr qint64 kMaxShiftAmountPaise = 100'000'000'000;

// An amount typed on the shift screen (opening cash, counted cash, UPI received): rupees with
// at most two decimals, no sign, from 0 up to kMaxShiftAmountPaise; nothing otherwise,
// blank text included.
std::optional<qint64> parseShiftAmount(QStringView text);

}  // namespace tavelko
