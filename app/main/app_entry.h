#pragma once

#include <QtGlobal>

#include <functional>

class QQmlApplicationEngine;

#if defined(TAVELKO_APP_LIBRARY)
#define TAVELKO_APP_EXPORT Q_DECL_EXPORT
#else
#define TAVELKO_APP_EXPORT Q_DECL_IMPORT
#endif

namespace tavelko {

// The app's entry point. In order: binds the view tree to the process's container, prepares
// the UI (fonts, theme, module path), starts the session, loads the saved language, and only
// then loads the root view into `engine` and shows its window. `done` hears whether the
// root view came up; the caller runs the event loop meanwhile.
TAVELKO_APP_EXPORT void startApp(QQmlApplicationEngine& engine, std::function<void(bool)> done);

}  // namespace tavelko
