#include "main/app_entry.h"

#include "providers/app_container.h"

#include <QQmlApplicationEngine>
#include <QUrl>

namespace tavelko {

bool startApp(QQmlApplicationEngine& engine) {
    appContainer();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tavelko/App/main/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

}  // namespace tavelko
