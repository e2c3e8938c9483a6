#include "data/auth/token_pair.h"

#include "data/api/json_reader.h"

namespace tavelko {

std::optional<TokenPair> TokenPair::parse(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return std::nullopt;
    JsonReader r(value);
    auto access = r.string("accessToken");
    auto refresh = r.string("refreshToken");
    auto expires = r.integer("expiresIn", 1);
    if (r.failed()) return std::nullopt;
    return TokenPair{std::move(*access), std::move(*refresh), *expires};
}

}  // namespace tavelko
