#include "main/app_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tavelko"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavelko"));

    QQmlApplicationEngine engine;
    // Assets shipped beside the executable.
    engine.addImportPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    tavelko::startApp(engine, [](bool ok) {
        // Queued: start-up may fail before the event loop runs.
        if (!ok) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    });
    return QGuiApplication::exec();
}
