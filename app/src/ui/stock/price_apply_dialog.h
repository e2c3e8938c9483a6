#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace tavelko {

class Container;

// Asks when a new selling price applies while stock is on hand: "IMMEDIATE",
// "AFTER_EXISTING_BATCH", or nothing for Cancel, Back or no page host on screen.
QCoro::Task<std::optional<QString>> askPriceApplyMode(Container& container);

}  // namespace tavelko
