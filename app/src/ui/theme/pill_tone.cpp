/*
 * Maps a tone to its colour pair and a name to its tone; an unknown name gives nullopt, which
 * leaves the fallback to the caller.
 */
#include "ui/theme/pill_tone.h"

namespace tavelko {

PillColors pillColors(PillTone tone) {
    switch (tone) {
        case PillTone::green: return {QColor::fromRgba(0xFFDCFCE7), QColor::fromRgba(0xFF166534)};
        case PillTone::amber: return {QColor::fromRgba(0xFFFEF3C7), QColor::fromRgba(0xFF92400E)};
        case PillTone::red: return {QColor::fromRgba(0xFFFEE2E2), QColor::fromRgba(0xFF991B1B)};
        // Grey shares the return below with values outside the enum; without a default label,
        // compilers can warn about an unhandled new tone.
        case PillTone::grey: break;
    }
    return {QColor::fromRgba(0xFFF3F4F6), QColor::fromRgba(0xFF4B5563)};
}

std::optional<PillTone> pillToneFromName(const QString& name) {
    if (name == QLatin1String("green")) return PillTone::green;
    if (name == QLatin1String("amber")) return PillTone::amber;
    if (name == QLatin1String("red")) return PillTone::red;
    if (name == QLatin1String("grey")) return PillTone::grey;
    return std::nullopt;
}

}  // namespace tavelko
