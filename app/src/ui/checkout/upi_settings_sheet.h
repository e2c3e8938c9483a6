#pragma once

#include <QCoro/QCoroTask>

namespace tavelko {

class Container;

// Shows the owner's UPI settings as a bottom sheet through the page stack. True after a
// save; false when it was dismissed or no page host is on screen. The checkout form's
// port (upiSettingsSheetPortProvider) opens the same sheet.
QCoro::Task<bool> showUpiSettingsSheet(Container& container);

}  // namespace tavelko
