#include "domain/payment_method.h"

namespace tavelko {

QString wireName(PaymentMethod method) {
    switch (method) {
        case PaymentMethod::cash: return QStringLiteral("CASH");
        case PaymentMethod::upiDirect: return QStringLiteral("UPI_DIRECT");
        case PaymentMethod::upiGateway: return QStringLiteral("UPI_GATEWAY");
        case PaymentMethod::pending: return QStringLiteral("PENDING");
        case PaymentMethod::split: return QStringLiteral("SPLIT");
    }
    return QString();
}

template <>
std::optional<PaymentMethod> fromWire<PaymentMethod>(QStringView text) {
    return readWireCode(kAllPaymentMethods, text);
}

}  // namespace tavelko
