#pragma once

// What every fuzz target shares: the input as a body, and a check that stops the run.

#include "data/lan/lan_wire.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tavelko::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input read as a hub body: strict UTF-8, then JSON.
inline std::optional<LanJson> bodyOf(const std::uint8_t* data, std::size_t size) {
    return decodeLanJson(bytesOf(data, size));
}

// A broken property is a finding: abort so libFuzzer keeps the input.
inline void require(bool holds) {
    if (!holds) std::abort();
}

// What a reader accepted must come back unchanged through its writer and the wire bytes.
template <typename T, typename Read, typename Write>
void requireRoundTrip(const T& value, Read read, Write write) {
    const QByteArray wire = encodeLanBody(write(value));
    const auto decoded = decodeLanJson(wire);
    require(decoded.has_value());
    const auto again = read(*decoded);
    require(again.has_value() && *again == value);
}

}  // namespace tavelko::fuzz
