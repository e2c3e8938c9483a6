#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// Money is paise, quantities milli-units, percentages basis points: all signed 64-bit.

// Reads "-?digits(.digits)?" after trimming, scaled to 10^-places. Never throws: anything
// else, more fraction digits than places, an unwanted sign or a value past 64 bits is nothing.
std::optional<qint64> parseDecimal(QStringView text, int places, bool allowNegative = false);
std::optional<qint64> parsePaise(QStringView text, bool allowNegative = false);
std::optional<qint64> parseMilli(QStringView text, bool allowNegative = false);
// 0..10000 basis points from a percent text with up to two decimals.
std::optional<qint64> parseBasisPoints(QStringView text);

QString formatDecimal(qint64 value, int places);
QString formatPaise(qint64 paise);
QString formatMilli(qint64 milli);
// formatMilli without trailing zeros or a bare point: 1500 -> "1.5", 2000 -> "2".
QString formatQuantity(qint64 milli);

// Throws std::invalid_argument("denominator: must be positive") for denominator <= 0.
qint64 roundHalfAwayFromZero(qint64 numerator, qint64 denominator);
// quantity x price / 1000, rounded half away from zero; the product is formed in 128 bits and
// a result past 64 bits throws std::overflow_error.
qint64 lineTotalPaise(qint64 qtyMilli, qint64 unitPricePaise);
// subtotal x basis points / 10000, rounded half away from zero; same overflow rule.
qint64 percentDiscountPaise(qint64 subtotalPaise, qint64 basisPoints);

// "kg", "g", "L", "pc"/"pcs"; other codes in lower case.
QString unitShortLabel(const QString& unitCode, std::optional<qint64> qtyMilli = std::nullopt);
// The product card's label: unitShortLabel without a quantity.
QString unitLabel(const QString& unitCode);
// An amount with that label after it: "2.5 kg", "1 pcs".
QString formatQuantityIn(qint64 milli, const QString& unitCode);

// The size of an amount without its sign, the most negative one included.
unsigned long long magnitudeOf(qint64 v);

namespace money_detail {
// Rounded quotient of 128-bit values; the denominator must be positive.
__int128 roundDiv(__int128 numerator, __int128 denominator);
bool fits64(__int128 v);
// The value held within 64 bits: past either end it is that end.
qint64 saturate64(__int128 v);
// Decimal text of a magnitude with a point before the last `places` digits.
QString formatMagnitude(unsigned long long magnitude, int places);
}  // namespace money_detail

}  // namespace tavelko
