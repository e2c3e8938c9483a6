#pragma once

#include "domain/device_identity.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace tavelko {

// The person's shopkeeper and salesperson profiles of an "/auth/me" answer.
struct Profiles {
    ProfileState shopkeeper = ProfileState::None;
    ProfileState seller = ProfileState::None;
    std::optional<QString> shopId;

    // Nothing unless "profiles" is an object whose two members both read.
    static std::optional<Profiles> parse(const nlohmann::ordered_json& profiles);
    // {"exists": false} is none; {"exists": true, "status": "ACTIVE" | "SUSPENDED"}.
    static std::optional<ProfileState> state(const nlohmann::ordered_json& member);
};

// Who is signed in, as "/auth/me" says. A member that is missing, not a text or empty is
// absent.
struct Me {
    std::optional<QString> shopId;
    std::optional<QString> role;
    std::optional<QString> counterCode;
    std::optional<QString> deviceId;
    std::optional<QString> activeRole;
    std::optional<Profiles> profiles;

    // Nothing when the body is not a JSON object.
    static std::optional<Me> parse(const std::optional<nlohmann::ordered_json>& body);
};

}  // namespace tavelko
