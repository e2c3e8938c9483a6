/*
 * Sends a pair of coordinates to a launcher as a link and, when that does not open, falls back to
 * the clipboard and a message. RouteOpener is the thin QML side: it passes itself and its texts on
 * as QPointers. The coroutine owns its services through shared pointers and tests the QPointers
 * after the wait, so it can outlast both the button and the container.
 */
#include "ui/salesperson/notices/route_opener.h"

#include "core/async.h"
#include "domain/salesperson/feed_coordinates.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_pages_texts.h"
#include "providers/core_providers.h"
#include "providers/location_providers.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"

#include <memory>

namespace tavelko {

QCoro::Task<void> openRouteTo(Container& container, QPointer<QObject> view, QPointer<const AppLocalizations> texts,
                              double lat, double lng) {
    // Everything is taken before the wait: the container may be gone after it.
    std::shared_ptr<RouteLauncher> launcher = container.readShared(routeLauncherProvider);
    std::shared_ptr<ClipboardPort> clipboard = container.readShared(clipboardPortProvider);
    std::shared_ptr<PosMessages> messages = container.readShared(posMessagesProvider);
    const QUrl link = routeUri(lat, lng);
    bool opened = false;
    try {
        opened = co_await launcher->open(link);
    } catch (...) {
        // A launcher that fails has opened nothing.
    }
    // Without a view the clipboard is left as it was; the second test below stops the message if
    // the view goes during the write.
    if (opened || !view) co_return;
    const QString coordinates = coordinatesText(lat, lng);
    clipboard->setText(coordinates);
    if (!view) co_return;
    // The texts may be gone after the wait, which leaves the pointer null; the message is then in
    // English.
    const AppLocalizations& t = texts ? *texts : lookupAppLocalizations(AppLanguage::En);
    messages->say(t.salespersonPages().spgRouteCopied(coordinates));
}

RouteOpener::RouteOpener(QObject* parent) : RouteOpener(uiContainer(), parent) {}

RouteOpener::RouteOpener(Container& container, QObject* parent) : ViewModel(container, parent) {}

void RouteOpener::open(double lat, double lng) {
    launchGuarded(
        openRouteTo(container(), QPointer<QObject>(this), QPointer<const AppLocalizations>(texts()), lat, lng), [] {});
}

}  // namespace tavelko
