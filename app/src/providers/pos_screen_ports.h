#pragma once

#include "data/db/tables/handover_tables.h"
#include "providers/container.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tavelko {

// What the billing screen hands to flows that are not built into it: the item page. An
// empty action means the flow is not there: the screen then offers no control for it.
struct PosScreenPorts {
    std::function<void(const QString& productId)> openProductPage;
};

inline const Provider<PosScreenPorts> posScreenPortsProvider{
    "posScreenPortsProvider", [](Container&) { return std::make_shared<PosScreenPorts>(); }};

}  // namespace tavelko
