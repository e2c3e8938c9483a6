#pragma once

#include "domain/split_bill.h"

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// A bill as the server holds it, from any device of the shop.
struct ServerBill {
    QString billId;
    QString billNumber;
    qint64 createdAtMs = 0;
    QString status;  // "COMPLETED" or "CANCELLED"
    std::optional<QString> paymentMethod;
    QString counterCode;
    qint64 itemCount = 0;
    qint64 grossPaise = 0;
    qint64 discountPaise = 0;
    qint64 netPaise = 0;
    // The cash and UPI parts of a split bill, in the server's order.
    std::optional<std::vector<PaymentPart>> payments;

    bool isCancelled() const { return status == QLatin1String("CANCELLED"); }
    bool operator==(const ServerBill&) const = default;
};

// One page of GET "/bills".
struct ServerBillsPage {
    std::vector<ServerBill> items;
    std::optional<QString> nextCursor;
    bool operator==(const ServerBillsPage&) const = default;
};

// The whole page, or nothing when it or any bill breaks a rule.
std::optional<ServerBillsPage> parseServerBillsPage(const nlohmann::ordered_json& body);

// The stored payment parts: a JSON array of exactly two {"m", "p"} objects; nothing for
// no text, an empty text, or anything else.
std::optional<std::vector<PaymentPart>> decodePaymentParts(const std::optional<QString>& text);
// The stored form of the parts that decodePaymentParts reads back.
QString encodePaymentParts(const std::vector<PaymentPart>& parts);

// An ISO-8601 date and time (a bare date is not one), as milliseconds since the epoch.
std::optional<qint64> parseAnswerTimestamp(const nlohmann::ordered_json& value);

}  // namespace tavelko
