#pragma once

#include "data/db/tables/product_tables.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tavelko {

// A product row as views and the page stack carry it (the sheets' input and their answer).
QVariantMap productRowToVariant(const db::ShopProductRow& row);
// Nothing unless the value is such a map with an id.
std::optional<db::ShopProductRow> productRowFromVariant(const QVariant& value);

}  // namespace tavelko
