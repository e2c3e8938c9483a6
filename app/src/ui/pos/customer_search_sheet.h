#pragma once

#include <QCoro/QCoroTask>

namespace tavelko {

class Container;

// Shows the customer-search sheet as a bottom sheet; true after a save, false when it was
// dismissed (or no page host is on screen).
QCoro::Task<bool> showCustomerSearchSheet(Container& container);

}  // namespace tavelko
