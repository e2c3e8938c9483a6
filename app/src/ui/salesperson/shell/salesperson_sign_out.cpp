/*
 * Reads whether this device holds a shop identity, asks the user if the caller or that identity
 * calls for it, then has the session controller sign out. The steps run in that order because the
 * stored identity decides both whether to ask and what the dialog is told.
 */
#include "ui/salesperson/shell/salesperson_sign_out.h"

#include "data/repositories/device_identity_repository.h"
#include "data/session/session_controller.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/session_providers.h"
#include "providers/session_repository_providers.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace tavelko {

QCoro::Task<SalespersonSignOutResult> signOutSalesperson(Container& container, SignOutQuestion question) {
    // Everything is taken from the container before the first wait: it may be gone after.
    std::shared_ptr<PageStack> pages = container.readShared(pageStackProvider);
    std::shared_ptr<SessionController> session = container.readShared(sessionControllerProvider);
    std::shared_ptr<DeviceIdentityRepository> ids = container.readShared(deviceIdentityRepositoryProvider);
    const std::optional<DeviceIdentity> shop = co_await ids->read();
    SalespersonSignOutResult result;
    // With whenShopStored and no identity on the device, the dialog is skipped and the sign-out
    // goes ahead at once.
    if (question == SignOutQuestion::always || shop) {
        QVariantMap properties{{QStringLiteral("wipesShop"), shop.has_value()}};
        const QVariant answer = co_await pages->show(views::salespersonSignOutDialog, std::move(properties));
        // A dismissed or declined dialog returns the untouched result: confirmed false and no
        // outcome, which blocked() reads as not refused.
        if (!answer.isValid() || !answer.toBool()) co_return result;
    }
    result.confirmed = true;
    result.outcome = co_await session->signOutSalesperson();
    co_return result;
}

}  // namespace tavelko
