#pragma once

#include "domain/product_edit.h"
#include "domain/stock_adjust.h"

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// --- the owner's item calls ---
struct ProductProblem {
    ProductProblemKind kind = ProductProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;  // only with tooManyRequests
    bool operator==(const ProductProblem&) const = default;
};
// A deactivate or reactivate the server accepted.
struct ProductStateOk {
    bool operator==(const ProductStateOk&) const = default;
};
// An accepted edit, with the item as the server now holds it.
struct ProductEditedOk {
    EditedProduct product;
    bool operator==(const ProductEditedOk&) const = default;
};
using ProductAdminResult = std::variant<ProductProblem, ProductStateOk, ProductEditedOk>;

// --- the owner's stock calls ---
template <class T>
struct StockCallOk {
    T value;
    bool operator==(const StockCallOk&) const = default;
};
struct StockCallProblem {
    ProductProblemKind kind = ProductProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;  // only with tooManyRequests
    std::optional<qint64> serverQuantity;     // milli-units, may be negative; only with countAboveStock
    bool operator==(const StockCallProblem&) const = default;
};
template <class T>
using StockCallResult = std::variant<StockCallOk<T>, StockCallProblem>;

}  // namespace tavelko
