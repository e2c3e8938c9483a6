/*
 * Turns the JSON of an "/auth/me" answer into a Me, with the two profile states nested inside.
 * Me::parse calls Profiles::parse, which calls state once for each side. A failure travels up only
 * as far as Profiles: a profile that does not read empties me.profiles but does not fail the whole
 * answer.
 */
#include "data/session/me.h"

#include "domain/json_read.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

using json_read::nonEmptyText;
}  // namespace

std::optional<ProfileState> Profiles::state(const Json& member) {
    if (!member.is_object()) return std::nullopt;
    const auto exists = member.find("exists");
    if (exists == member.end() || !exists->is_boolean()) return std::nullopt;
    if (!exists->get<bool>()) return ProfileState::None;
    // A missing or unknown status gives nothing instead of a default, so "exists": true alone is
    // not taken as active.
    const auto status = nonEmptyText(member, "status");
    if (status == QLatin1String("ACTIVE")) return ProfileState::Active;
    if (status == QLatin1String("SUSPENDED")) return ProfileState::Suspended;
    return std::nullopt;
}

std::optional<Profiles> Profiles::parse(const Json& profiles) {
    if (!profiles.is_object()) return std::nullopt;
    const auto shop = profiles.find("shopkeeper");
    const auto seller = profiles.find("seller");
    if (shop == profiles.end() || seller == profiles.end()) return std::nullopt;
    const auto shopState = state(*shop);
    const auto sellerState = state(*seller);
    if (!shopState || !sellerState) return std::nullopt;
    Profiles p{*shopState, *sellerState, std::nullopt};
    if (shop->is_object()) p.shopId = nonEmptyText(*shop, "shop_id");
    return p;
}

std::optional<Me> Me::parse(const std::optional<Json>& body) {
    if (!body || !body->is_object()) return std::nullopt;
    const Json& b = *body;
    Me me;
    me.shopId = nonEmptyText(b, "shop_id");
    me.role = nonEmptyText(b, "role");
    me.counterCode = nonEmptyText(b, "counter_code");
    me.deviceId = nonEmptyText(b, "device_id");
    me.activeRole = nonEmptyText(b, "active_role");
    // A missing "profiles" and one that does not read look the same afterwards.
    if (const auto p = b.find("profiles"); p != b.end()) me.profiles = Profiles::parse(*p);
    return me;
}

}  // namespace tavelko
