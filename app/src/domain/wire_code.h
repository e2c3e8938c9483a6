#pragma once

#include <QStringView>

#include <cstddef>
#include <optional>

namespace tavelko {

// A wire code read into its enumeration, compared exactly; nothing for any other text.
// Each enumeration of wire codes specialises this and gives wireName for the way back.
template <typename E>
std::optional<E> fromWire(QStringView text);

// The member of `all` whose wireName is `text`: the one way the specialisations read.
template <typename E, std::size_t N>
std::optional<E> readWireCode(const E (&all)[N], QStringView text) {
    for (E value : all) {
        if (text == wireName(value)) return value;
    }
    return std::nullopt;
}

}  // namespace tavelko
