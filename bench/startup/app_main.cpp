// The start-up benchmark's app side: the runner's start (see runner/main.cpp) on the
// database of the folder it is given through XDG_DATA_HOME. It prints the time of the root
// window's first frame and ends; 1 when the root view did not come up.
#include "first_frame.h"
#include "main/app_entry.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tavelko"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavelko"));
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root, const QUrl&) {
        if (auto* window = qobject_cast<QQuickWindow*>(root)) tavelko::bench::reportFirstFrame(window);
    });
    tavelko::startApp(engine, [](bool ok) {
        if (!ok)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    });
    return QGuiApplication::exec();
}
