#pragma once

namespace tavelko {

// Visitor built from lambdas, for std::visit over closed result families.
template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
overloaded(Ts...) -> overloaded<Ts...>;

}  // namespace tavelko
