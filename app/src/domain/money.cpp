#include "domain/money.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tavelko {

namespace money_detail {

bool fits64(__int128 v) {
    return v >= std::numeric_limits<qint64>::min() && v <= std::numeric_limits<qint64>::max();
}

__int128 roundDiv(__int128 numerator, __int128 denominator) {
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 q = magnitude / denominator;
    const __int128 r = magnitude % denominator;
    if (2 * r >= denominator) ++q;
    return negative ? -q : q;
}

qint64 saturate64(__int128 v) {
    constexpr __int128 lo = std::numeric_limits<qint64>::min();
    constexpr __int128 hi = std::numeric_limits<qint64>::max();
    return static_cast<qint64>(std::clamp(v, lo, hi));
}

QString formatMagnitude(unsigned long long magnitude, int places) {
    QString digits = QString::number(magnitude);
    if (digits.size() < places + 1) digits = QString(places + 1 - digits.size(), u'0') + digits;
    if (places <= 0) return digits;
    const qsizetype cut = digits.size() - places;
    return digits.left(cut) + u'.' + digits.mid(cut);
}

}  // namespace money_detail

using namespace money_detail;

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool appendDigit(qint64& value, int digit) {
    return !__builtin_mul_overflow(value, qint64{10}, &value) &&
           !__builtin_add_overflow(value, qint64{digit}, &value);
}

}  // namespace

unsigned long long magnitudeOf(qint64 v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

std::optional<qint64> parseDecimal(QStringView text, int places, bool allowNegative) {
    if (places < 0 || places > 18) return std::nullopt;
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    const bool negative = i < n && t[i] == u'-';
    if (negative) ++i;
    const qsizetype intStart = i;
    while (i < n && isAsciiDigit(t[i])) ++i;
    const qsizetype intEnd = i;
    if (intEnd == intStart) return std::nullopt;
    qsizetype fracStart = i, fracEnd = i;
    if (i < n && t[i] == u'.') {
        fracStart = ++i;
        while (i < n && isAsciiDigit(t[i])) ++i;
        fracEnd = i;
        if (fracEnd == fracStart) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    const qsizetype fracLen = fracEnd - fracStart;
    if (fracLen > places) return std::nullopt;
    if (negative && !allowNegative) return std::nullopt;

    qint64 value = 0;
    for (qsizetype k = intStart; k < intEnd; ++k)
        if (!appendDigit(value, t[k].unicode() - u'0')) return std::nullopt;
    for (qsizetype k = fracStart; k < fracEnd; ++k)
        if (!appendDigit(value, t[k].unicode() - u'0')) return std::nullopt;
    for (qsizetype k = fracLen; k < places; ++k)
        if (!appendDigit(value, 0)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<qint64> parsePaise(QStringView text, bool allowNegative) {
    return parseDecimal(text, 2, allowNegative);
}

std::optional<qint64> parseMilli(QStringView text, bool allowNegative) {
    return parseDecimal(text, 3, allowNegative);
}

std::optional<qint64> parseBasisPoints(QStringView text) {
    const auto v = parseDecimal(text, 2, false);
    if (!v || *v > 10000) return std::nullopt;
    return v;
}

QString formatDecimal(qint64 value, int places) {
    if (places < 0) throw std::invalid_argument("places: must not be negative");
    const QString body = formatMagnitude(magnitudeOf(value), places);
    return value < 0 ? u'-' + body : body;
}

QString formatPaise(qint64 paise) { return formatDecimal(paise, 2); }

QString formatMilli(qint64 milli) { return formatDecimal(milli, 3); }

QString formatQuantity(qint64 milli) {
    QString text = formatMilli(milli);
    const qsizetype point = text.indexOf(u'.');
    qsizetype end = text.size();
    while (end > point + 1 && text[end - 1] == u'0') --end;
    if (end == point + 1) end = point;  // only zeros followed the point
    text.truncate(end);
    return text;
}

qint64 roundHalfAwayFromZero(qint64 numerator, qint64 denominator) {
    if (denominator <= 0) throw std::invalid_argument("denominator: must be positive");
    return static_cast<qint64>(roundDiv(numerator, denominator));
}

qint64 lineTotalPaise(qint64 qtyMilli, qint64 unitPricePaise) {
    // Shop-sized products fit 64 bits; 128-bit division is only paid for the rest.
    if (qint64 product = 0; !__builtin_mul_overflow(qtyMilli, unitPricePaise, &product) &&
                            product != std::numeric_limits<qint64>::min()) {
        const qint64 magnitude = product < 0 ? -product : product;
        const qint64 q = magnitude / 1000 + (magnitude % 1000 >= 500 ? 1 : 0);
        return product < 0 ? -q : q;
    }
    const __int128 total = roundDiv(static_cast<__int128>(qtyMilli) * unitPricePaise, 1000);
    if (!fits64(total)) throw std::overflow_error("lineTotalPaise: the line total does not fit in 64 bits");
    return static_cast<qint64>(total);
}

qint64 percentDiscountPaise(qint64 subtotalPaise, qint64 basisPoints) {
    const __int128 discount = roundDiv(static_cast<__int128>(subtotalPaise) * basisPoints, 10000);
    if (!fits64(discount))
        throw std::overflow_error("percentDiscountPaise: the discount does not fit in 64 bits");
    return static_cast<qint64>(discount);
}

QString unitShortLabel(const QString& unitCode, std::optional<qint64> qtyMilli) {
    if (unitCode == u"KG") return QStringLiteral("kg");
    if (unitCode == u"GM") return QStringLiteral("g");
    if (unitCode == u"LTR") return QStringLiteral("L");
    if (unitCode == u"PCS") return qtyMilli == 1000 ? QStringLiteral("pc") : QStringLiteral("pcs");
    return unitCode.toLower();
}

QString unitLabel(const QString& unitCode) { return unitShortLabel(unitCode); }

QString formatQuantityIn(qint64 milli, const QString& unitCode) {
    return formatQuantity(milli) + u' ' + unitLabel(unitCode);
}

}  // namespace tavelko
