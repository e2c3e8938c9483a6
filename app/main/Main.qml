import QtQuick
import QtQuick.Window
import Tavelko.App

// The one window; start-up shows it once the root view is built.
Window {
    id: window
    objectName: "root-window"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: false
    title: "Tavelko"
    color: Theme.page

    PosApp {
        anchors.fill: parent
    }
}
