/*
 * Makes three owner requests to the server about stock and turns each answer into a typed value or
 * a problem. Each call checks its id, sends one request through AuthService and passes the raw
 * answer to stockResultOf, which tells a parsed value from a failure. The two calls that change
 * something first build an event body from the device identity, a fresh id and the clock. No
 * result is kept between calls.
 */
#include "data/inventory/stock_admin_service.h"

#include "data/api/api_config.h"
#include "data/auth/auth_service.h"
#include "data/inventory/product_admin_service.h"
#include "domain/uuid7_generator.h"

namespace tavelko {

namespace {

template <class T>
StockCallResult<T> stockResultOf(const ApiResult& r,
                                 std::optional<T> (*parse)(const nlohmann::ordered_json&), bool readServerQuantity) {
    if (const auto* ok = std::get_if<ApiOk>(&r)) {
        auto value = ok->value ? parse(*ok->value) : std::nullopt;
        // A success with no body, or with one the parser rejects, becomes unavailable, so
        // StockCallOk never lacks its value.
        if (!value) return StockCallProblem{ProductProblemKind::unavailable};
        return StockCallOk<T>{std::move(*value)};
    }
    const auto p = adminCallProblemOf(r, readServerQuantity);
    return StockCallProblem{p.kind, p.retryAfterSeconds, p.serverQuantity};
}

}  // namespace

QCoro::Task<StockCallResult<BatchList>> StockAdminService::batches(QString productId, bool finished, int limit) {
    if (!isPathSegment(productId)) co_return StockCallProblem{ProductProblemKind::invalid};
    const ApiQuery query{{QStringLiteral("finished"), finished ? QStringLiteral("true") : QStringLiteral("false")},
                         {QStringLiteral("limit"), QString::number(limit)}};
    // The local copy keeps AuthService alive while the coroutine is suspended, and nothing after
    // the await touches a member of this service.
    auto auth = auth_;
    const ApiResult r = co_await auth->authedGet(
        QStringLiteral("/inventory/products/") + pathSegment(productId) + QStringLiteral("/batches"), query);
    co_return stockResultOf<BatchList>(r, &parseBatchList, false);
}

QCoro::Task<StockCallResult<BatchPriceAnswer>> StockAdminService::editBatchPrice(DeviceIdentity identity,
                                                                                 QString batchId,
                                                                                 qint64 purchasePricePaise) {
    // A negative price is the caller's fault and throws here, before any request.
    auto body = buildBatchPriceEvent(identity.deviceId, ids_->next(), clock_(), purchasePricePaise, identity.shopId);
    // Checked after the body is built, so a negative price throws even when the batch id is bad
    // too.
    if (!isPathSegment(batchId)) co_return StockCallProblem{ProductProblemKind::invalid};
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPatch(
        QStringLiteral("/inventory/batches/") + pathSegment(batchId) + QStringLiteral("/purchase-price"),
        std::move(body));
    co_return stockResultOf<BatchPriceAnswer>(r, &parseBatchPriceAnswer, false);
}

QCoro::Task<StockCallResult<StockCountAnswer>> StockAdminService::countStock(DeviceIdentity identity,
                                                                             QString productId, qint64 countedMilli) {
    // The count is in thousandths: 2.5 units are passed as 2500.
    auto body = buildStockCountEvent(countedMilli, identity.deviceId, ids_->next(), clock_(), identity.shopId);
    if (!isPathSegment(productId)) co_return StockCallProblem{ProductProblemKind::invalid};
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPost(
        QStringLiteral("/inventory/products/") + pathSegment(productId) + QStringLiteral("/stock-count"),
        std::move(body));
    // Only this call asks for the server's quantity, which a count above the books needs.
    co_return stockResultOf<StockCountAnswer>(r, &parseStockCountAnswer, true);
}

}  // namespace tavelko
