/*
 * Picks the colour for a trend and works out tile widths and bar fractions, bringing out-of-range
 * input to a usable value.
 */
#include "ui/salesperson/look/sales_look.h"

#include <algorithm>
#include <cmath>

namespace tavelko {

QColor SalesLook::trendColor(int way) {
    // Relies on Good being the first enumerator and Flat the last; a new one belongs between them.
    if (way < static_cast<int>(TrendWay::Good) || way > static_cast<int>(TrendWay::Flat)) return noteColor();
    return colorOf(static_cast<TrendWay>(way));
}

QColor SalesLook::colorOf(TrendWay way) {
    switch (way) {
        case TrendWay::Good: return QColor::fromRgb(0x166534);
        case TrendWay::Bad: return QColor::fromRgb(0x991B1B);
        case TrendWay::Warn: return QColor::fromRgb(0x92400E);
        case TrendWay::Flat: break;
    }
    return noteColor();
}

qreal SalesLook::tileWidth(qreal width, int columns, qreal spacing) {
    const int n = std::max(1, columns);
    // Three tiles across 320 with spacing 10 are (320 - 20) / 3 = 100 wide. Zero columns count as
    // one.
    return std::max<qreal>(0, (width - (n - 1) * spacing) / n);
}

qreal SalesLook::barFraction(qreal value) {
    // std::clamp would let a not-a-number through; an infinite value gives 0 too, not 1.
    if (!std::isfinite(value)) return 0;
    return std::clamp<qreal>(value, 0, 1);
}

}  // namespace tavelko
