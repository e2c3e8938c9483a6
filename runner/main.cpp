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
    if (!tavelko::startApp(engine)) return 1;
    return QGuiApplication::exec();
}
