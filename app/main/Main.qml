import QtQuick
import QtQuick.Window

Window {
    objectName: "root-window"
    width: 1280
    height: 800
    visible: true
    title: "Tavelko"
}
