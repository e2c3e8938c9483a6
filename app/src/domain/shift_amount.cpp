#include "domain/shift_amount.h"

#include "domain/money.h"

namespace tavelko {

std::optional<qint64> parseShiftAmount(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const std::optional<qint64> paise = parsePaise(trimmed);
    if (!paise || *paise > kMaxShiftAmountPaise) return std::nullopt;
    return paise;
}

}  // namespace tavelko
