#include "domain/upi_intent.h"

#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/split_bill.h"

namespace tavelko {

namespace {

bool isLowerAlnum(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

bool isVpa(QStringView t) {
    const qsizetype at = t.indexOf(u'@');
    if (at < 0) return false;
    const QStringView handle = t.left(at);
    const QStringView provider = t.mid(at + 1);
    if (handle.size() < 2 || handle.size() > 256 || !isLowerAlnum(handle[0])) return false;
    for (QChar c : handle.mid(1))
        if (!isLowerAlnum(c) && c != u'.' && c != u'_' && c != u'-') return false;
    if (provider.size() < 2 || provider.size() > 64 || provider[0] < u'a' || provider[0] > u'z') return false;
    for (QChar c : provider)
        if (!isLowerAlnum(c)) return false;
    return true;
}

QString cleanPayeeName(const QString& name) {
    QString spaced;
    spaced.reserve(name.size());
    for (QChar c : name) spaced.append(c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c);
    const QString simple = spaced.simplified();
    QString out;
    int codePoints = 0;
    for (qsizetype i = 0; i < simple.size() && codePoints < 99; ++i, ++codePoints) {
        out.append(simple[i]);
        if (simple[i].isHighSurrogate() && i + 1 < simple.size() && simple[i + 1].isLowSurrogate())
            out.append(simple[++i]);
    }
    return out;
}

QString percentEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(ch);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out.append(QChar(b));
        } else {
            out.append(u'%');
            out.append(QChar(hex[b >> 4]));
            out.append(QChar(hex[b & 0xF]));
        }
    }
    return out;
}

bool isTransactionRef(const QString& ref) {
    if (ref.isEmpty() || ref.size() > 35) return false;
    for (QChar c : ref)
        if (!((c >= u'A' && c <= u'Z') || isLowerAlnum(c))) return false;
    return true;
}

}  // namespace

UpiIntentError::UpiIntentError(const QString& field)
    : std::runtime_error(("Invalid or missing \"" + field + "\"").toStdString()), m_field(field) {}

std::optional<QString> normalizeVpa(const QString& value) {
    // The longest UPI ID is 321 characters; longer text is refused before any work.
    if (value.size() > 1024) return std::nullopt;
    const QString t = value.trimmed().toLower();
    if (!isVpa(t)) return std::nullopt;
    return t;
}

std::optional<QString> normalizeVpa(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return normalizeVpa(value.toString());
}

std::optional<QString> normalizeVpa(const nlohmann::ordered_json& value) {
    const auto text = json_read::asText(value);
    return text ? normalizeVpa(*text) : std::nullopt;
}

QString buildUpiIntentUri(qint64 amountPaise, const QString& payeeName, const QString& transactionRef,
                          const QString& upiVpa) {
    const auto vpa = normalizeVpa(upiVpa);
    if (!vpa) throw UpiIntentError(QStringLiteral("upiVpa"));
    const QString name = cleanPayeeName(payeeName);
    if (name.isEmpty()) throw UpiIntentError(QStringLiteral("payeeName"));
    if (amountPaise < 1 || amountPaise > kUpiLimitPaise) throw UpiIntentError(QStringLiteral("amount"));
    if (!isTransactionRef(transactionRef)) throw UpiIntentError(QStringLiteral("transactionRef"));
    return QStringLiteral("upi://pay?pa=") + *vpa + QStringLiteral("&pn=") + percentEncode(name) +
           QStringLiteral("&am=") + formatPaise(amountPaise) + QStringLiteral("&cu=INR&tr=") + transactionRef;
}

QString upiReferenceForBill(const QString& billId) {
    QString ref = billId;
    ref.remove(u'-');
    return ref.toLower();
}

}  // namespace tavelko
