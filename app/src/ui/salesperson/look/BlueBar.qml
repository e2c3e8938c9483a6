import QtQuick
import Tavelko.App

// A thin bar with round ends: a pale track, filled from the start edge over `value` of its
// width (held within 0 … 1).
Rectangle {
    id: bar
    property real value: 0
    property color fillColor: SalesLook.barColor
    readonly property real fraction: SalesLook.barFraction(value)

    implicitHeight: 8
    radius: height / 2
    color: Theme.progressTrack
    Rectangle {
        objectName: bar.objectName !== "" ? bar.objectName + "-fill" : ""
        visible: bar.fraction > 0
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: parent.width * bar.fraction
        radius: parent.radius
        color: bar.fillColor
    }
}
