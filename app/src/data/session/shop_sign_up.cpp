#include "data/session/shop_sign_up.h"

#include "data/session/session_host.h"
#include "data/shop/low_stock_sharing_service.h"
#include "domain/json_read.h"
#include "domain/salesperson/seller_rules.h"
#include "domain/shop_location.h"
#include "domain/upi_intent.h"

#include <variant>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

const QString kOwner = QStringLiteral("OWNER");

}  // namespace

ShopSignUp::ShopSignUp(SessionHost& host, std::shared_ptr<AuthService> auth,
                       std::shared_ptr<DeviceIdentityRepository> identities, std::shared_ptr<SessionPorts> ports,
                       std::shared_ptr<Observable<RoleAccess>> roleAccess)
    : host_(host),
      auth_(std::move(auth)),
      identities_(std::move(identities)),
      ports_(std::move(ports)),
      roleAccess_(std::move(roleAccess)) {}

void ShopSignUp::forgetReturns() {
    sellerSignupReturn_.reset();
    shopSignupReturn_.reset();
}

void ShopSignUp::startSellerSignup() {
    const auto current = host_.state();
    const auto* landing = current->as<SessionLanding>();
    if (!landing || (landing->kind != LandingKind::noSeller && landing->kind != LandingKind::shopOnly)) return;
    sellerSignupReturn_ = current;
    host_.publish(sessionNeedsSeller());
}

void ShopSignUp::startSellerSignupFromShop() {
    const auto current = host_.state();
    const auto* ready = current->as<SessionReady>();
    if (!ready || ready->identity.isPaired() || ready->identity.role != kOwner) return;
    sellerSignupReturn_ = current;
    host_.publish(sessionNeedsSeller());
}

void ShopSignUp::leaveSellerSignup() {
    if (!host_.state()->is<SessionNeedsSeller>()) return;
    SessionStatePtr back = sellerSignupReturn_ ? sellerSignupReturn_ : sessionLanding(LandingKind::noSeller);
    sellerSignupReturn_.reset();
    host_.publish(std::move(back));
}

void ShopSignUp::startShopSignup() {
    shopProfileChecked_ = false;
    const auto current = host_.state();
    const auto* landing = current->as<SessionLanding>();
    const bool fits = (landing && landing->kind == LandingKind::sellerOnly) || current->is<SessionSalesperson>();
    if (!fits || roleAccess_->get().ownerDevice) return;
    shopSignupReturn_ = current;
    host_.publish(sessionNeedsShop());
}

void ShopSignUp::leaveShopSignup() {
    if (!host_.state()->is<SessionNeedsShop>() || !shopSignupReturn_) return;
    SessionStatePtr back = std::move(shopSignupReturn_);
    shopSignupReturn_.reset();
    host_.publish(std::move(back));
}

std::optional<QString> ShopSignUp::cleanText(const QString& text) {
    QString cleaned = text.simplified();
    if (cleaned.isEmpty()) return std::nullopt;
    return cleaned;
}

QCoro::Task<CreateShopOutcome> ShopSignUp::createShop(NewShopForm form) {
    auto ports = ports_;
    const bool locationGiven = !form.locationText.trimmed().isEmpty();
    std::optional<ShopLocation> location;
    if (const auto parsed = parseShopLocation(form.locationText); locationGiven && parsed.location())
        location = *parsed.location();
    const bool upiGiven = !form.upiText.trimmed().isEmpty();
    const auto upi = upiGiven ? normalizeVpa(form.upiText) : std::nullopt;
    const QString name = form.shopName.simplified();
    if (name.isEmpty() || (upiGiven && !upi) || (locationGiven && !location))
        co_return CreateShopOutcome{CreateShopProblem::invalid};
    const auto area = cleanText(form.area);
    const auto address = cleanText(form.address);
    const auto install = co_await host_.installId();

    Json body{{"shopName", name.toStdString()}, {"installId", install.value_or(QString()).toStdString()}};
    if (upi) body["upiVpa"] = upi->toStdString();
    if (location)
        body["location"] = Json{{"lat", location->latitude().toDouble()}, {"lng", location->longitude().toDouble()}};
    body["discoverableByCustomers"] = form.discoverableByCustomers;
    if (area) body["area"] = area->toStdString();
    if (address) body["address"] = address->toStdString();
    if (location) body["locationSource"] = form.locationFromGps ? "GPS" : "TYPED";
    body.update(buildSharingChange(form.shareLowStock));
    if (form.shopPhotoFileId) body["shopPhotoFileId"] = form.shopPhotoFileId->toStdString();
    if (form.ownerSelfieFileId) body["ownerSelfieFileId"] = form.ownerSelfieFileId->toStdString();

    auto auth = auth_;
    const ApiResult r = co_await auth->authedPost(QStringLiteral("/shops"), body);
    if (std::holds_alternative<ApiOffline>(r)) co_return CreateShopOutcome{CreateShopProblem::offline};
    if (std::holds_alternative<ApiRateLimited>(r))
        co_return CreateShopOutcome{CreateShopProblem::tooManyRequests, retryAfterOf(r)};
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return CreateShopOutcome{CreateShopProblem::sessionEnded};
    if (const auto* j = std::get_if<ApiRejected>(&r)) {
        if (j->status == 409) {
            if (shopSignupReturn_ && shopSignupReturn_->is<SessionSalesperson>()) {
                co_await identities_->setHasShopProfile(true);
                co_await host_.refreshAccess();
                co_return CreateShopOutcome{CreateShopProblem::alreadyHasShop};
            }
            co_await auth->refresh();
            co_await host_.finishSignIn();
            co_return host_.state()->is<SessionReady>() ? CreateShopOutcome{}
                                                        : CreateShopOutcome{CreateShopProblem::unavailable};
        }
        co_return CreateShopOutcome{j->status == 403 ? CreateShopProblem::notAllowed : CreateShopProblem::invalid};
    }
    const auto* ok = std::get_if<ApiOk>(&r);
    const auto created = ok ? CreatedShop::parse(ok->value) : std::nullopt;
    if (!created) co_return CreateShopOutcome{CreateShopProblem::unavailable};
    auth->adoptAccessToken(created->accessToken, created->expiresIn);
    co_await identities_->save(created->identity);
    co_await ports->adoptDiscoverySettings(created->identity, created->discoverableByCustomers, location);
    co_await ports->adoptPaymentSettings(created->identity, name, upi.value_or(QString()));
    host_.enter(created->identity, false);
    co_return CreateShopOutcome{};
}

QCoro::Task<PhotoUploadOutcome> ShopSignUp::uploadShopPhoto(ShopPhotoPurpose purpose, QByteArray jpeg) {
    if (shopSignupReturn_ && shopSignupReturn_->is<SessionSalesperson>() && !shopProfileChecked_) {
        const auto hasShop = co_await host_.refreshRoleFlags();
        if (hasShop == true) co_return PhotoUploadOutcome{CreateShopProblem::alreadyHasShop};
        if (hasShop == false) shopProfileChecked_ = true;
    }
    auto auth = auth_;
    auto upload =
        auth->authedPostBytes(std::move(jpeg), ApiQuery{{QStringLiteral("purpose"), shopPhotoPurposeCode(purpose)}});
    const ApiResult r = co_await std::move(upload);
    if (std::holds_alternative<ApiFailed>(r)) co_return PhotoUploadOutcome{CreateShopProblem::unavailable};
    if (std::holds_alternative<ApiOffline>(r)) co_return PhotoUploadOutcome{CreateShopProblem::offline};
    if (std::holds_alternative<ApiRateLimited>(r))
        co_return PhotoUploadOutcome{CreateShopProblem::tooManyRequests, std::nullopt, retryAfterOf(r)};
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return PhotoUploadOutcome{CreateShopProblem::sessionEnded};
    if (const auto* j = std::get_if<ApiRejected>(&r)) {
        if (j->status == 400 || j->status == 413 || j->status == 415)
            co_return PhotoUploadOutcome{CreateShopProblem::photoRejected};
        co_return PhotoUploadOutcome{j->status == 403 ? CreateShopProblem::notAllowed : CreateShopProblem::unavailable};
    }
    const auto* ok = std::get_if<ApiOk>(&r);
    const auto id = ok && ok->value ? json_read::text(*ok->value, "id") : std::nullopt;
    if (!id || id->isEmpty()) co_return PhotoUploadOutcome{CreateShopProblem::unavailable};
    co_return PhotoUploadOutcome{std::nullopt, *id};
}

QCoro::Task<CreateSellerOutcome> ShopSignUp::createSeller(NewSellerForm form) {
    auto ports = ports_;
    const QString name = cleanSellerLine(form.name);
    const QString company = cleanSellerLine(form.company);
    if (sellerTextProblem(form.name, kSellerNameLimit, true) ||
        sellerTextProblem(form.company, kSellerCompanyLimit, false) || form.categories.empty())
        co_return CreateSellerOutcome{CreateShopProblem::invalid};
    Json body{{"name", name.toStdString()}};
    if (!company.isEmpty()) body["company"] = company.toStdString();
    body["selfieFileId"] = form.selfieFileId.toStdString();
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPost(QStringLiteral("/sellers"), body);
    if (std::holds_alternative<ApiOffline>(r)) co_return CreateSellerOutcome{CreateShopProblem::offline};
    if (std::holds_alternative<ApiRateLimited>(r))
        co_return CreateSellerOutcome{CreateShopProblem::tooManyRequests, retryAfterOf(r)};
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return CreateSellerOutcome{CreateShopProblem::sessionEnded};
    if (const auto* j = std::get_if<ApiRejected>(&r)) {
        if (j->status == 409) {
            co_await auth->refresh();
            co_await host_.finishSignIn();
            co_return host_.state()->is<SessionSalesperson>() ? CreateSellerOutcome{}
                                                              : CreateSellerOutcome{CreateShopProblem::unavailable};
        }
        co_return CreateSellerOutcome{j->status == 403 ? CreateShopProblem::notAllowed : CreateShopProblem::invalid};
    }
    const auto* ok = std::get_if<ApiOk>(&r);
    const auto token = ok && ok->value ? json_read::text(*ok->value, "accessToken") : std::nullopt;
    const auto expires = ok && ok->value ? json_read::integer(*ok->value, "expiresIn") : std::nullopt;
    const bool seller = ok && ok->value && json_read::text(*ok->value, "active_role") == QLatin1String("SELLER");
    if (!token || !expires || !seller) co_return CreateSellerOutcome{CreateShopProblem::unavailable};
    auth->adoptAccessToken(*token, *expires);
    try {
        co_await ports->saveCoverage(form.categories, form.point, form.radiusKm);
    } catch (...) {
        // The account exists; the coverage can be saved again from the profile.
    }
    co_await host_.enterSeller();
    co_return CreateSellerOutcome{};
}

}  // namespace tavelko
