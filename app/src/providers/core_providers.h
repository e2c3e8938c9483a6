#pragma once

#include "core/clock.h"
#include "core/timer_service.h"
#include "data/db/app_database.h"
#include "platform/app_support_folder.h"
#include "platform/clipboard.h"
#include "platform/encrypted_file_key_store.h"
#include "platform/secure_key_store.h"
#include "platform/text_scale.h"
#ifdef _WIN32
#include "platform/windows/roaming_app_support_folder.h"
#endif
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The per-user folder of the database and secure-storage files.
inline const Provider<AppSupportFolder> appSupportFolderProvider{
    "appSupportFolderProvider", [](Container&) -> std::shared_ptr<AppSupportFolder> {
#ifdef _WIN32
        return std::make_shared<RoamingAppSupportFolder>();
#else
        return std::make_shared<XdgAppSupportFolder>();
#endif
    }};

// The wall clock, in milliseconds since the epoch.
inline const Provider<NowMillis> nowMillisProvider{
    "nowMillisProvider", [](Container&) { return std::make_shared<NowMillis>(systemNowMillis()); }};

// The system clipboard; tests override it with a fake.
inline const Provider<ClipboardPort> clipboardPortProvider{
    "clipboardPortProvider",
    [](Container&) -> std::shared_ptr<ClipboardPort> { return std::make_shared<SystemClipboard>(); }};

// The desktop's text size; tests override it with a fake.
inline const Provider<TextScalePort> textScalePortProvider{
    "textScalePortProvider",
    [](Container&) -> std::shared_ptr<TextScalePort> { return std::make_shared<DesktopTextScale>(); }};

// The app's one text scale: the desktop's, read once at start; tests set it. Views draw
// their text at this factor held to their screen's cap (ui/theme/text_scale.h).
inline const Provider<Observable<qreal>> textScaleProvider{
    "textScaleProvider", [](Container& c) {
        return std::make_shared<Observable<qreal>>(sanitizedTextScale(c.read(textScalePortProvider).textScale()));
    }};

// The one source of timers.
inline const Provider<TimerService> timerServiceProvider{
    "timerServiceProvider", [](Container&) { return std::make_shared<QtTimerService>(); }};

// The one database handle; the file opens with the first statement. Dropping the entry
// ends the worker and closes the file.
inline const Provider<db::AppDatabase> appDatabaseProvider{
    "appDatabaseProvider", [](Container& c) {
        return std::make_shared<db::AppDatabase>(db::openAppConnection(c.readShared(appSupportFolderProvider)));
    }};

// The platform's secure key storage, one protected file in the application-support folder;
// its operations give up after a deadline on the shared timers.
inline const Provider<SecureKeyStore> secureKeyStoreProvider{
    "secureKeyStoreProvider", [](Container& c) {
        return makePlatformSecureKeyStore(c.readShared(appSupportFolderProvider), c.readShared(timerServiceProvider));
    }};

}  // namespace tavelko
