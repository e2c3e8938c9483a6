import QtQuick
import QtQuick.Controls
import Tavelko.App

// The face of the top bar's buttons: a white box 46 high with the leading icon, then the
// label and the trailing icon when given.
AbstractButton {
    id: control
    property string leadingIcon
    property string label
    property string trailingIcon
    property string tooltip

    implicitHeight: 46
    height: 46
    implicitWidth: faceRow.implicitWidth + 24
    text: label
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: label !== "" ? label : tooltip
    ToolTip.visible: tooltip !== "" && hovered
    ToolTip.delay: 700
    ToolTip.text: tooltip

    background: Rectangle {
        radius: 12
        color: control.down ? Theme.selectedGround : Theme.surface
        border.width: 1
        border.color: Theme.border
    }
    contentItem: Item {
        Row {
            id: faceRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                name: control.leadingIcon
                size: 20
                color: Theme.chipText
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                visible: control.label !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                font.family: TextScale.labelLarge.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                font.weight: Font.DemiBold
                color: Theme.text
            }
            MaterialIcon {
                name: control.trailingIcon
                size: 20
                color: Theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
