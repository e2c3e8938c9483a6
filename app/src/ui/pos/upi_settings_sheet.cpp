/*
 * Opens the UPI settings page as a sheet and reports whether it ended in a save, either by a
 * direct call or through a port that the container hands out.
 */
#include "ui/pos/upi_settings_sheet.h"

#include "providers/checkout_providers.h"
#include "providers/page_stack.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace tavelko {

namespace {
class UpiSettingsSheetOpener : public UpiSettingsSheetPort {
public:
    explicit UpiSettingsSheetOpener(Container& container) : container_(container) {}
    QCoro::Task<bool> open() override { co_return co_await showUpiSettingsSheet(container_); }

private:
    // Held by reference, so the opener must not outlive its container.
    Container& container_;
};
}  // namespace

QCoro::Task<bool> showUpiSettingsSheet(Container& container) {
    const auto pages = container.readShared(pageStackProvider);
    const QVariant result =
        co_await pages->show(QStringLiteral("src/ui/pos/UpiSettingsSheet.qml"), QVariantMap(), PageKind::sheet);
    // The type is tested first because toBool() alone would also turn a non-zero number into true.
    co_return result.typeId() == QMetaType::Bool && result.toBool();
}

void installUpiSettingsSheetPort(Container& container) {
    container.overrideWith(upiSettingsSheetPortProvider, [](Container& c) -> std::shared_ptr<UpiSettingsSheetPort> {
        return std::make_shared<UpiSettingsSheetOpener>(c);
    });
}

}  // namespace tavelko
