#include "providers/shift_screens.h"

#include "providers/page_stack.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppShiftScreens::openSentCarts() {
    const std::shared_ptr<PageStack> pages = pages_;
    co_await pages->show(views::sentCartsScreen);
}

QCoro::Task<void> AppShiftScreens::showHandoverInbox(std::function<void()> onCart) {
    const std::shared_ptr<PageStack> pages = pages_;
    const QVariant billed = co_await pages->show(views::handoverInbox);
    // The sheet closes itself once a cart became the draft.
    if (billed.typeId() == QMetaType::Bool && billed.toBool() && onCart) onCart();
}

QCoro::Task<void> AppShiftScreens::showTokenDialog(QString billId) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("billId"), billId}};
    co_await pages->show(views::tokenDialog, std::move(properties));
}

}  // namespace tavelko
