import QtQuick
import Tavelko.App

// The salesperson's saved point: a blue circle with a white person. On the map it is
// 30 px with a white border and a soft shadow; in legends a plain mark of its size.
Item {
    id: mark
    property real size: 16
    property bool elevated: false
    width: size
    height: size

    Rectangle {
        visible: mark.elevated
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        anchors.margins: -1
        radius: width / 2
        color: "#33000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#1D6FE0"
        border.color: "white"
        border.width: mark.elevated ? 3 : 0
    }
    MaterialIcon {
        anchors.centerIn: parent
        name: "person"
        size: mark.elevated ? 17 : Math.round(0.75 * mark.size)
        color: "white"
    }
}
