#include "data/inventory/product_admin_service.h"

#include "data/api/api_config.h"
#include "data/auth/auth_service.h"
#include "domain/uuid7_generator.h"

namespace tavelko {

namespace {

const QString kProductsPath = QStringLiteral("/inventory/products/");

ProductAdminResult productProblem(const ApiResult& r) {
    const auto p = adminCallProblemOf(r, false);
    return ProductProblem{p.kind, p.retryAfterSeconds};
}

}  // namespace

ProductFields productFieldsOf(const db::ShopProductRow& product) {
    return ProductFields{product.productName,          product.barcodeEan,
                         product.categoryCode,         product.categoryOtherText,
                         product.currentSellingPricePaise, product.lowStockThresholdMilli};
}

AdminCallProblem adminCallProblemOf(const ApiResult& result, bool readServerQuantity) {
    if (std::holds_alternative<ApiUnauthorized>(result)) return {ProductProblemKind::sessionEnded};
    if (const auto* l = std::get_if<ApiRateLimited>(&result)) return {ProductProblemKind::tooManyRequests, l->retryAfter};
    if (std::holds_alternative<ApiOffline>(result)) return {ProductProblemKind::offline};
    if (const auto* j = std::get_if<ApiRejected>(&result)) {
        const auto kind = productProblemOf(j->status, j->code);
        if (kind != ProductProblemKind::countAboveStock || !readServerQuantity) return {kind};
        // Without the server's figure the difference to add cannot be known.
        if (!j->serverQuantity) return {ProductProblemKind::unavailable};
        const nlohmann::ordered_json holder{{"serverQuantity", j->serverQuantity->toStdString()}};
        const auto quantity = parseServerQuantity(holder);
        if (!quantity) return {ProductProblemKind::unavailable};
        return {kind, std::nullopt, quantity};
    }
    // An answer that reached here unread (ApiOk is read by the caller) or ApiFailed.
    return {ProductProblemKind::unavailable};
}

QCoro::Task<ProductAdminResult> ProductAdminService::edit(DeviceIdentity identity, db::ShopProductRow product,
                                                          ProductFields fields) {
    if (!isPathSegment(product.id)) co_return ProductProblem{ProductProblemKind::invalid};
    auto body = buildProductUpdateEvent(fields, productFieldsOf(product), identity.deviceId, ids_->next(),
                                        clock_(), identity.shopId);
    if (!body) co_return ProductProblem{ProductProblemKind::invalid};
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPatch(kProductsPath + pathSegment(product.id), std::move(*body));
    if (const auto* ok = std::get_if<ApiOk>(&r)) {
        auto edited = ok->value ? parseEditedProduct(*ok->value) : std::nullopt;
        if (!edited) co_return ProductProblem{ProductProblemKind::unavailable};
        co_return ProductEditedOk{std::move(*edited)};
    }
    co_return productProblem(r);
}

QCoro::Task<ProductAdminResult> ProductAdminService::deactivate(DeviceIdentity identity, QString productId) {
    return setState(std::move(identity), std::move(productId), QStringLiteral("deactivate"));
}

QCoro::Task<ProductAdminResult> ProductAdminService::reactivate(DeviceIdentity identity, QString productId) {
    return setState(std::move(identity), std::move(productId), QStringLiteral("reactivate"));
}

QCoro::Task<ProductAdminResult> ProductAdminService::setState(DeviceIdentity identity, QString productId,
                                                              QString action) {
    if (!isPathSegment(productId)) co_return ProductProblem{ProductProblemKind::invalid};
    auto body = buildProductStateEvent(identity.deviceId, ids_->next(), clock_(), identity.shopId);
    auto auth = auth_;
    const ApiResult r =
        co_await auth->authedPost(kProductsPath + pathSegment(productId) + u'/' + action, std::move(body));
    if (const auto* ok = std::get_if<ApiOk>(&r)) {
        if (!ok->value || !parseProductState(*ok->value)) co_return ProductProblem{ProductProblemKind::unavailable};
        co_return ProductStateOk{};
    }
    co_return productProblem(r);
}

}  // namespace tavelko
