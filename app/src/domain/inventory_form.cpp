#include "domain/inventory_form.h"

#include "domain/money.h"
#include "domain/omni_query.h"

#include <limits>

namespace tavelko {

namespace {

// ".5" reads as "0.5"; a trailing point or a sign still fails later.
QString leadingZero(const QString& trimmed) {
    return trimmed.startsWith(u'.') ? u'0' + trimmed : trimmed;
}

Checked<qint64> price(const QString& text, bool zeroAllowed, const QString& fieldWords) {
    const auto paise = parsePaise(leadingZero(text.trimmed()));
    if (!paise) return Checked<qint64>::fail(QStringLiteral("Enter ") + fieldWords + QStringLiteral(" like 50 or 12.50"));
    if (*paise > kMaxFormAmount) return Checked<qint64>::fail(QStringLiteral("That price is too large"));
    if (*paise == 0 && !zeroAllowed)
        return Checked<qint64>::fail(QStringLiteral("The selling price must be more than 0"));
    return Checked<qint64>::ok(*paise);
}

}  // namespace

Checked<QString> validateProductName(const QString& text) {
    const QString name = text.simplified();
    if (name.isEmpty()) return Checked<QString>::fail(QStringLiteral("Enter the product name"));
    if (name.size() > 255)
        return Checked<QString>::fail(QStringLiteral("The name is too long (255 characters at most)"));
    return Checked<QString>::ok(name);
}

Checked<QString> validateBarcode(const QString& text) {
    const QString code = text.trimmed();
    if (code.isEmpty()) return Checked<QString>::blank();
    if (code.size() < 8 || code.size() > 14 || !digitsOnly(code))
        return Checked<QString>::fail(QStringLiteral("A barcode has 8 to 14 digits (or leave it blank)"));
    return Checked<QString>::ok(code);
}

Checked<qint64> validatePlu(const QString& text) {
    const QString digits = text.trimmed();
    if (!digitsOnly(digits)) return Checked<qint64>::fail(QStringLiteral("Enter the item number, for example 14"));
    const auto number = parseDecimal(digits, 0);
    if (!number || *number < 1 || *number > std::numeric_limits<qint32>::max())
        return Checked<qint64>::fail(QStringLiteral("The item number must be 1 or more"));
    return Checked<qint64>::ok(*number);
}

Checked<qint64> validateSellingPrice(const QString& text) {
    return price(text, false, QStringLiteral("the selling price"));
}

Checked<qint64> validatePurchasePrice(const QString& text) {
    return price(text, true, QStringLiteral("the purchase price"));
}

Checked<qint64> validateThreshold(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return Checked<qint64>::ok(kDefaultThresholdMilli);
    const auto milli = parseMilli(leadingZero(t));
    if (!milli) return Checked<qint64>::fail(QStringLiteral("Enter a number with at most 3 decimals"));
    if (*milli > kMaxFormAmount) return Checked<qint64>::fail(QStringLiteral("That is too large"));
    return Checked<qint64>::ok(*milli);
}

Checked<qint64> validateOpeningQuantity(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || parseMilli(leadingZero(t)) == 0) return Checked<qint64>::blank();
    return validateQuantity(t);
}

Checked<qint64> validateQuantity(const QString& text) { return parseQuantityText(text); }

Checked<qint64> validateCountedQuantity(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return Checked<qint64>::fail(QStringLiteral("Enter the quantity you counted"));
    const auto milli = parseMilli(leadingZero(t));
    if (!milli) return Checked<qint64>::fail(QStringLiteral("Enter a number with at most 3 decimals"));
    if (*milli > kMaxFormAmount) return Checked<qint64>::fail(QStringLiteral("That is too large"));
    return Checked<qint64>::ok(*milli);
}

Checked<QString> validateCategoryOtherText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return Checked<QString>::blank();
    if (t.size() > 60) return Checked<QString>::fail(QStringLiteral("At most 60 characters"));
    return Checked<QString>::ok(t);
}

}  // namespace tavelko
