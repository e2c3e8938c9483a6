#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace tavelko {

// A link could not be built; `field` names the input: "upiVpa", "payeeName", "amount" or
// "transactionRef".
class UpiIntentError : public std::runtime_error {
public:
    explicit UpiIntentError(const QString& field);
    QString field() const { return m_field; }
    QString toString() const { return QString::fromUtf8(what()); }

private:
    QString m_field;
};

// Trimmed, lower-cased UPI ID when it is one; nothing for anything else.
std::optional<QString> normalizeVpa(const QString& value);
std::optional<QString> normalizeVpa(const QVariant& value);
std::optional<QString> normalizeVpa(const nlohmann::ordered_json& value);

// "upi://pay?pa=…&pn=…&am=…&cu=INR&tr=…"; throws UpiIntentError for the first unusable input.
QString buildUpiIntentUri(qint64 amountPaise, const QString& payeeName, const QString& transactionRef,
                          const QString& upiVpa);

// The bill id without hyphens, in lower case.
QString upiReferenceForBill(const QString& billId);

}  // namespace tavelko
