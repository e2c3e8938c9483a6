import QtQuick
import Tavelko.App

// The face of the wide top bar's menu: the device's counter code in a circle, then a down
// arrow.
Row {
    id: chip
    objectName: "profile-chip"
    property string counterCode
    spacing: 2
    Rectangle {
        width: 44
        height: 44
        radius: 22
        color: Theme.brandLight
        anchors.verticalCenter: parent.verticalCenter
        Text {
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            text: chip.counterCode
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: TextScale.labelLarge
            color: Theme.brand
        }
    }
    MaterialIcon {
        name: "arrow_drop_down"
        size: 20
        anchors.verticalCenter: parent.verticalCenter
    }
}
