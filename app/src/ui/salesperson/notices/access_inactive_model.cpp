/*
 * Runs the sign-out of the inactive-access view and keeps busy set while it is under way. signOut
 * starts the coroutine signOutAsync, and both return at once when busy, so a second tap starts
 * nothing. The model may be destroyed during the wait, so the code after it goes through a
 * QPointer.
 */
#include "ui/salesperson/notices/access_inactive_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/shell/salesperson_sign_out.h"

#include <QPointer>

#include <memory>

namespace tavelko {

AccessInactiveModel::AccessInactiveModel(QObject* parent) : AccessInactiveModel(uiContainer(), parent) {}

AccessInactiveModel::AccessInactiveModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

void AccessInactiveModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void AccessInactiveModel::signOut() {
    if (busy_) return;
    QPointer<AccessInactiveModel> self(this);
    launchGuarded(signOutAsync(), [self] {
        if (self) self->setBusy(false);
    });
}

QCoro::Task<void> AccessInactiveModel::signOutAsync() {
    if (busy_) co_return;
    setBusy(true);
    QPointer<AccessInactiveModel> self(this);
    std::shared_ptr<PosMessages> messages = container().readShared(posMessagesProvider);
    SalespersonSignOutResult result;
    try {
        result = co_await signOutSalesperson(container(), SignOutQuestion::whenShopStored);
    } catch (...) {
        // Busy is cleared before the error goes on to the caller, so the action can be tried
        // again.
        if (self) self->setBusy(false);
        throw;
    }
    // From here on `this` may be dangling; a model that is gone ends the coroutine without a
    // message.
    if (!self) co_return;
    self->setBusy(false);
    // A refused sign-out changes nothing here; the menu's sentence says why, while the view
    // is still shown.
    if (result.blocked()) messages->say(self->t().shell().spSignOutBlocked());
}

}  // namespace tavelko
