import QtQuick

// A body at the top centre, at most 720 pixels wide.
Item {
    default property alias content: holder.data
    Item {
        id: holder
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, 720)
    }
}
