#pragma once

#include "domain/payment_method.h"

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>

namespace tavelko {

// The most one UPI payment may carry: ₹1,00,000.00.
inline constexpr qint64 kUpiLimitPaise = 10'000'000;

enum class SplitProblem { nothingToPay, noCash, cashCoversAll, upiTooLarge };

struct SplitParts {
    qint64 cash = 0;
    qint64 upi = 0;
    bool operator==(const SplitParts&) const = default;
    QString toString() const;
};

// Exactly one of the two is set.
struct SplitResult {
    std::optional<SplitParts> parts;
    std::optional<SplitProblem> problem;
};

// The cash part is taken as typed; UPI is always the remainder.
SplitResult computeSplit(std::optional<qint64> cashPaise, qint64 totalPaise);

// The method of a split payment's part read from its wire text: cash or direct UPI, nothing
// for any other text.
std::optional<PaymentMethod> splitPartMethod(QStringView text);

// One part of a split payment: cash or direct UPI. Stored locally as {"m": method, "p": paise}.
struct PaymentPart {
    PaymentMethod method = PaymentMethod::cash;
    qint64 paise = 0;

    nlohmann::ordered_json toJson() const;
    // Nothing unless "m" is one of the two methods and "p" a JSON integer above 0.
    static std::optional<PaymentPart> fromJson(const nlohmann::ordered_json& value);
    bool operator==(const PaymentPart&) const = default;
};

}  // namespace tavelko

template <>
struct std::hash<tavelko::SplitParts> {
    std::size_t operator()(const tavelko::SplitParts& p) const noexcept {
        const std::size_t a = std::hash<qint64>{}(p.cash);
        return a ^ (std::hash<qint64>{}(p.upi) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
