#pragma once

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// Whether salespeople of the shop's area may see its low stock, as the server holds it.
struct LowStockSharing {
    bool shareLowStock = false;
    bool locationSet = false;  // the server holds a location for the shop
    bool operator==(const LowStockSharing&) const = default;
};

enum class SharingProblemKind { sessionEnded, notAllowed, notFound, offline, tooManyRequests, unavailable };

struct SharingOk {
    LowStockSharing sharing;
    bool operator==(const SharingOk&) const = default;
};
struct SharingProblem {
    SharingProblemKind kind = SharingProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;  // only with tooManyRequests
    bool operator==(const SharingProblem&) const = default;
};
using SharingResult = std::variant<SharingOk, SharingProblem>;

// A value given to copyWith as "nothing" differs from a value not given.
template <class T>
using Replace = std::optional<std::optional<T>>;

// What the low-stock sharing sheet shows; replaced whole.
struct SharingState {
    std::optional<LowStockSharing> shown;  // the server's last answer
    bool loading = false;
    bool saving = false;
    std::optional<SharingProblem> problem;
    bool justSaved = false;

    struct Changes {
        Replace<LowStockSharing> shown;
        std::optional<bool> loading;
        std::optional<bool> saving;
        Replace<SharingProblem> problem;
        std::optional<bool> justSaved;
    };
    SharingState copyWith(const Changes& c) const;
    bool operator==(const SharingState&) const = default;
};

}  // namespace tavelko
