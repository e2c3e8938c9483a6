/*
 * Turns a note's tone name and a heat level into the colours that the report views paint, with a
 * fallback for unknown input.
 */
#include "ui/reports/report_kit.h"

#include "ui/theme/theme.h"

#include <algorithm>
#include <array>

namespace tavelko {

QColor ReportKit::noteColor(const QString& tone) const {
    if (tone == QLatin1String("up")) return QColor::fromRgba(0xFF15803D);
    if (tone == QLatin1String("down")) return red();
    return Theme::textSecondary();
}

QColor ReportKit::heatColor(int level) const {
    static constexpr std::array<QRgb, 6> kScale{0xFFF0FAF3, 0xFFC9EDD4, 0xFF96DBAE, 0xFF5CC285, 0xFF2E9E5E, 0xFF146B3A};
    // The level is clamped first, so -1 takes the first colour and 9 the last instead of reading
    // past the array.
    return QColor::fromRgba(kScale[static_cast<size_t>(std::clamp(level, 0, 5))]);
}

}  // namespace tavelko
