import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// The narrow window's bottom sheet with the chosen pin's card: at most 40 % of the window's
// height, scrolling inside when the card is taller. It has no drag of its own; it goes when
// the selection is cleared.
Rectangle {
    id: sheet
    // The card shown under the handle.
    default property alias content: holder.data
    objectName: "map-sheet"
    radius: 16
    color: "white"
    height: Math.min(inner.contentHeight, Math.max(0, sheet.Window.height * 0.4))
    border.color: Theme.border
    border.width: 1

    // The raised look: a soft shadow line above the sheet.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.top; leftMargin: 12; rightMargin: 12 }
        height: 3
        radius: 2
        color: Qt.rgba(0, 0, 0, 0.06)
    }
    // Square lower corners: only the top is rounded.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: sheet.radius
        color: "white"
    }
    // Takes the taps that fall on the sheet, so the list under it does not get them.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        id: inner
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: inner.contentHeight > inner.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        Column {
            id: column
            width: inner.width
            topPadding: 8
            bottomPadding: 12
            spacing: 8
            Rectangle {
                objectName: "map-sheet-handle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 4
                radius: 2
                color: Theme.border
            }
            Item {
                id: holder
                x: 12
                width: parent.width - 24
                implicitHeight: childrenRect.height
                height: implicitHeight
            }
        }
    }
}
