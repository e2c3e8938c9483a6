#include "ui/pos/bill_actions.h"

#include "core/async.h"

#include <QPointer>
#include "l10n/app_localizations.h"
#include "l10n/language_controller.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/language_providers.h"
#include "providers/pos_providers.h"

namespace tavelko {

void launchBillAction(Container& container, QCoro::Task<void>&& task) {
    auto messages = container.readShared(posMessagesProvider);
    // The app's language when it has one (tests without it speak English).
    QPointer<LanguageController> language =
        container.isBuilt(languageControllerProvider) ? &container.read(languageControllerProvider) : nullptr;
    launchGuarded(std::move(task),
                  [messages, language] { messages->say(l10n(language.data()).billingState().posActionFailed()); });
}

}  // namespace tavelko
