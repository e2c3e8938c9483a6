#include "domain/split_bill.h"

#include "domain/json_read.h"

#include <limits>

namespace tavelko {

QString SplitParts::toString() const {
    return QStringLiteral("SplitParts(cash: %1, upi: %2)").arg(cash).arg(upi);
}

SplitResult computeSplit(std::optional<qint64> cashPaise, qint64 totalPaise) {
    const auto problem = [](SplitProblem p) { return SplitResult{std::nullopt, p}; };
    if (totalPaise < 1) return problem(SplitProblem::nothingToPay);
    if (!cashPaise || *cashPaise <= 0) return problem(SplitProblem::noCash);
    if (*cashPaise >= totalPaise) return problem(SplitProblem::cashCoversAll);
    const qint64 upi = totalPaise - *cashPaise;  // 0 < upi < total: cannot overflow
    if (upi > kUpiLimitPaise) return problem(SplitProblem::upiTooLarge);
    return SplitResult{SplitParts{*cashPaise, upi}, std::nullopt};
}

std::optional<PaymentMethod> splitPartMethod(QStringView text) {
    const auto method = fromWire<PaymentMethod>(text);
    if (!method) return std::nullopt;
    switch (*method) {
        case PaymentMethod::cash:
        case PaymentMethod::upiDirect: return method;
        case PaymentMethod::upiGateway:
        case PaymentMethod::pending:
        case PaymentMethod::split: return std::nullopt;
    }
    return std::nullopt;
}

nlohmann::ordered_json PaymentPart::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["m"] = wireName(method).toStdString();
    j["p"] = paise;
    return j;
}

std::optional<PaymentPart> PaymentPart::fromJson(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto m = json_read::text(value, "m");
    const auto paise = json_read::integer(value, "p");
    if (!m || !paise) return std::nullopt;
    const auto method = splitPartMethod(*m);
    if (!method || *paise <= 0) return std::nullopt;
    return PaymentPart{*method, *paise};
}

}  // namespace tavelko
