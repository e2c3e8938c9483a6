#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "data/devices/admin_result.h"
#include "domain/device_identity.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// The code sign-in screen's view of automatic sign-ins.
struct AutoSignInState {
    bool running = false;
    std::optional<SignInProblem> problem;
    std::optional<qint64> retryAfter;
    bool operator==(const AutoSignInState&) const = default;
};

enum class ContinueProblem { notAllowed, offline, sessionEnded, tooManyRequests, unavailable };
struct ContinueOutcome {
    std::optional<ContinueProblem> problem;
    std::optional<qint64> retryAfter;  // only with tooManyRequests
    bool operator==(const ContinueOutcome&) const = default;
};

enum class CreateShopProblem { invalid, notAllowed, sessionEnded, tooManyRequests, offline, unavailable, photoRejected, alreadyHasShop };
struct CreateShopOutcome {
    std::optional<CreateShopProblem> problem;
    std::optional<qint64> retryAfter;
    bool operator==(const CreateShopOutcome&) const = default;
};
struct CreateSellerOutcome {
    std::optional<CreateShopProblem> problem;
    std::optional<qint64> retryAfter;
    bool operator==(const CreateSellerOutcome&) const = default;
};
struct PhotoUploadOutcome {
    std::optional<CreateShopProblem> problem;
    std::optional<QString> fileId;
    std::optional<qint64> retryAfter;
    bool operator==(const PhotoUploadOutcome&) const = default;
};

enum class ShopPhotoPurpose { shopPhoto, ownerSelfie, sellerSelfie };
QString shopPhotoPurposeCode(ShopPhotoPurpose p);

// What the create-shop screens collect.
struct NewShopForm {
    QString shopName;
    QString upiText;
    QString locationText;
    bool discoverableByCustomers = false;
    QString area;
    QString address;
    bool locationFromGps = false;
    bool shareLowStock = false;
    std::optional<QString> shopPhotoFileId;
    std::optional<QString> ownerSelfieFileId;
};

// The answer of POST "/shops": the new shop's owner device and a fresh access token.
struct CreatedShop {
    DeviceIdentity identity;
    QString accessToken;
    qint64 expiresIn = 0;
    bool discoverableByCustomers = false;

    // Nothing unless every member is there with its type and the role is "OWNER".
    static std::optional<CreatedShop> parse(const std::optional<nlohmann::ordered_json>& body);
};

// What keeps a sign-out from wiping; all zero means it happened.
struct SignOutOutcome {
    qint64 unsentEvents = 0;
    qint64 unsentSettings = 0;  // 0 to 2
    qint64 needsAttention = 0;
    bool operator==(const SignOutOutcome&) const = default;
};

struct SignedOutEverywhere {};
struct SignedOutKeepingData {};
struct SignOutAllBlocked {
    SignOutOutcome block;
};
struct SignOutAllProblem {
    AdminProblemKind kind = AdminProblemKind::unavailable;
    std::optional<qint64> retryAfter;
    qint64 removedCounters = 0;
};
using SignOutAllOutcome = std::variant<SignedOutEverywhere, SignedOutKeepingData, SignOutAllBlocked, SignOutAllProblem>;

}  // namespace tavelko
