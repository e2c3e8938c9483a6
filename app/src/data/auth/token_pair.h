#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

namespace tavelko {

// The tokens granted by a sign-in, pairing or refresh answer.
struct TokenPair {
    QString accessToken;
    QString refreshToken;
    qint64 expiresIn = 0;  // seconds

    // The three fields, or nothing unless the value is an object with two non-empty texts
    // and a lifetime above 0. Other keys are left to the caller.
    static std::optional<TokenPair> parse(const nlohmann::ordered_json& value);
};

// Never shows the tokens.
inline std::ostream& operator<<(std::ostream& os, const TokenPair& p) {
    return os << "TokenPair(expiresIn: " << p.expiresIn << ")";
}

}  // namespace tavelko
