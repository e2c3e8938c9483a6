#include "domain/days_left.h"

#include "domain/money.h"

namespace tavelko {

namespace {
// Tenths of a day; one decimal at most, no sign.
std::optional<qint64> tenthsOf(const QString& text) { return parseDecimal(text, 1); }
}  // namespace

QString daysLeftLookName(DaysLeftLook look) {
    switch (look) {
        case DaysLeftLook::none: return QStringLiteral("none");
        case DaysLeftLook::out: return QStringLiteral("out");
        case DaysLeftLook::underOne: return QStringLiteral("underOne");
        case DaysLeftLook::soon: return QStringLiteral("soon");
        case DaysLeftLook::fine: return QStringLiteral("fine");
    }
    return QStringLiteral("none");
}

std::optional<qint64> wholeDays(const QString& daysLeft) {
    const auto tenths = tenthsOf(daysLeft);
    if (!tenths) return std::nullopt;
    return *tenths / 10;
}

DaysLeftLook daysLeftLook(const std::optional<QString>& daysLeft, std::optional<qint64> localStock,
                          qint64 boardStock) {
    if (!daysLeft) return DaysLeftLook::none;
    // The forecast is out of date once the device's stock differs from the one it was made for.
    if (localStock && *localStock != boardStock) return DaysLeftLook::none;
    if (boardStock < 1) return DaysLeftLook::out;
    const auto tenths = tenthsOf(*daysLeft);
    if (!tenths) return DaysLeftLook::none;
    if (*tenths < 10) return DaysLeftLook::underOne;
    if (*tenths > 70) return DaysLeftLook::fine;
    return DaysLeftLook::soon;
}

}  // namespace tavelko
