// The start-up benchmark's floor: a Qt Quick window built with Qt alone, the size of the app's
// window, with a root item that fills it and one line of text (fonts are loaded, as the app's
// first screen loads them). It prints the time of its first frame and ends.
#include "first_frame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        tavelko::bench::reportFirstFrame(window);
    });
    engine.loadData(
        "import QtQuick\n"
        "Window {\n"
        "    width: 1280; height: 800; visible: true; color: \"white\"\n"
        "    Item {\n"
        "        anchors.fill: parent\n"
        "        Rectangle { anchors.fill: parent; color: \"#f6f7f9\" }\n"
        "        Text { anchors.centerIn: parent; text: \"Tavelko\"; font.pixelSize: 20 }\n"
        "    }\n"
        "}\n");
    return QGuiApplication::exec();
}
