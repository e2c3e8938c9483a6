#pragma once

#include <QCoro/QCoroTask>

namespace tavelko {

class Container;

// Shows the owner's UPI settings as a bottom sheet through the page stack. True after a
// save; false when it was dismissed or no page host is on screen.
QCoro::Task<bool> showUpiSettingsSheet(Container& container);

// Makes upiSettingsSheetPortProvider open this sheet. Start-up runs it before any view
// reads the port; tests that want the real sheet behind the port run it on their container.
void installUpiSettingsSheetPort(Container& container);

}  // namespace tavelko
