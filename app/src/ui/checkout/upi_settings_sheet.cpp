#include "ui/checkout/upi_settings_sheet.h"

#include "providers/checkout_providers.h"
#include "providers/page_stack.h"

namespace tavelko {

QCoro::Task<bool> showUpiSettingsSheet(Container& container) {
    return showUpiSettingsSheetOn(container.readShared(pageStackProvider));
}

}  // namespace tavelko
