#pragma once

#include "core/clock.h"
#include "data/api/api_result.h"
#include "data/db/tables/product_tables.h"
#include "data/inventory/catalogue_admin_results.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace tavelko {

class AuthService;
class Uuid7Generator;

// The item's editable fields as the row holds them.
ProductFields productFieldsOf(const db::ShopProductRow& product);

// The same problem mapping for both admin services: the server's code first, then the
// status. `serverQuantity` is read only for countAboveStock.
struct AdminCallProblem {
    ProductProblemKind kind = ProductProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;
    std::optional<qint64> serverQuantity;
};
AdminCallProblem adminCallProblemOf(const ApiResult& result, bool readServerQuantity);

// The owner's online item changes: edit, deactivate (what the screens call deleting) and
// reactivate. One request per call, no retry, nothing written locally: the caller applies
// a success. Never throws for a server or network outcome.
class ProductAdminService {
public:
    ProductAdminService(std::shared_ptr<AuthService> auth, std::shared_ptr<Uuid7Generator> ids, NowMillis clock)
        : auth_(std::move(auth)), ids_(std::move(ids)), clock_(std::move(clock)) {}

    // Sends only the fields that differ from the row; equal fields are `invalid` without a request.
    QCoro::Task<ProductAdminResult> edit(DeviceIdentity identity, db::ShopProductRow product, ProductFields fields);
    QCoro::Task<ProductAdminResult> deactivate(DeviceIdentity identity, QString productId);
    QCoro::Task<ProductAdminResult> reactivate(DeviceIdentity identity, QString productId);

private:
    QCoro::Task<ProductAdminResult> setState(DeviceIdentity identity, QString productId, QString action);

    std::shared_ptr<AuthService> auth_;
    std::shared_ptr<Uuid7Generator> ids_;
    NowMillis clock_;
};

}  // namespace tavelko
