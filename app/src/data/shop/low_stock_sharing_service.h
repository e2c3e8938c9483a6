#pragma once

#include "data/api/api_result.h"
#include "data/auth/auth_service.h"
#include "domain/low_stock_sharing.h"

#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace tavelko {

// {"shareLowStock": value}: the switch's change, also sent inside the create-shop request.
nlohmann::ordered_json buildSharingChange(bool value);
// Both booleans of an answer object, other keys ignored; nothing for anything else.
std::optional<LowStockSharing> parseLowStockSharing(const nlohmann::ordered_json& json);

// The low-stock sharing switch on the server: one GET to read it, one PUT to change it.
// Nothing of it is kept on the device.
class LowStockSharingService {
public:
    explicit LowStockSharingService(std::shared_ptr<AuthService> auth) : auth_(std::move(auth)) {}

    QCoro::Task<SharingResult> read();
    QCoro::Task<SharingResult> change(bool value);

    static SharingResult answer(const ApiResult& result);

    static inline const QString kPath = QStringLiteral("/shops/me/low-stock-sharing");

private:
    std::shared_ptr<AuthService> auth_;
};

}  // namespace tavelko
