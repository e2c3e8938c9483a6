#pragma once

#include <QtGlobal>

class QQmlApplicationEngine;

#if defined(TAVELKO_APP_LIBRARY)
#define TAVELKO_APP_EXPORT Q_DECL_EXPORT
#else
#define TAVELKO_APP_EXPORT Q_DECL_IMPORT
#endif

namespace tavelko {

// The app's entry point: builds the container, brings up what the first screen needs,
// then loads the root view into `engine`. Returns false when the view could not load.
TAVELKO_APP_EXPORT bool startApp(QQmlApplicationEngine& engine);

}  // namespace tavelko
