#include "providers/checkout_providers.h"

#include <QVariant>
#include <QVariantMap>

namespace tavelko {

QCoro::Task<bool> showUpiSettingsSheetOn(std::shared_ptr<PageStack> pages) {
    const QVariant result = co_await pages->show(views::upiSettingsSheet);
    // Only the sheet's own close after a save answers true; Back and a tap outside answer nothing.
    co_return result.typeId() == QMetaType::Bool && result.toBool();
}

}  // namespace tavelko
