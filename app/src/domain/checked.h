#pragma once

#include <QString>

#include <optional>

namespace tavelko {

// The verdict of a rule that reads typed text: an English sentence for the user, or the
// accepted value. Optional fields left blank carry neither.
template <typename T>
struct Checked {
    std::optional<QString> error;
    std::optional<T> value;

    static Checked fail(QString sentence) { return Checked{std::move(sentence), std::nullopt}; }
    static Checked ok(T v) { return Checked{std::nullopt, std::move(v)}; }
    static Checked blank() { return Checked{}; }
    bool operator==(const Checked&) const = default;
};

}  // namespace tavelko
