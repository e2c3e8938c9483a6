import QtQuick
import Tavelko.App

// Holds one bottom navigation bar and draws a thin border above it.
Item {
    id: bar
    default property alias content: holder.data
    implicitHeight: 65
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.divider
    }
    Item {
        id: holder
        anchors { fill: parent; topMargin: 1 }
    }
}
