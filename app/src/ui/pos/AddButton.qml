import QtQuick
import QtQuick.Controls
import Tavelko.App

// The one-touch add of a product card. `disabledLook` only draws it grey: it stays pressable
// (the add action explains a shortage itself).
AbstractButton {
    id: control
    property string label
    property bool disabledLook: false
    property bool fill: false
    signal triggered()

    implicitHeight: 40
    implicitWidth: Math.max(64, addText.implicitWidth + addIcon.width + 30)
    text: label
    Accessible.role: Accessible.Button
    Accessible.name: label
    onClicked: control.triggered()

    background: Rectangle {
        radius: 10
        color: control.disabledLook ? Theme.disabledGround : (control.down ? Theme.brandDark : Theme.brand)
        border.width: control.disabledLook ? 1 : 0
        border.color: Theme.border
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 4
            MaterialIcon {
                id: addIcon
                name: "add"
                size: 18
                color: control.disabledLook ? Theme.textSecondary : "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: addText
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: TextScale.labelLarge.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                font.weight: Font.DemiBold
                color: control.disabledLook ? Theme.textSecondary : "white"
            }
        }
    }
}
