import QtQuick

// A 44 pixel round of white at 16 % on the green band, its child in the centre.
Rectangle {
    default property alias content: holder.data
    width: 44
    height: 44
    radius: 22
    color: Qt.rgba(1, 1, 1, 0.16)
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
