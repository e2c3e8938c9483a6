import QtQuick

// Shows its one child under the billing theme. The app has one light theme, which the whole
// tree already uses, so this only marks the pages that the billing screen opens.
Item {
    default property alias content: holder.data
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Item {
        id: holder
        anchors.fill: parent
    }
}
