import QtQuick
import QtQuick.Controls
import Tavelko.App

// A button of the billing actions row: icon (only on screens at least 360 wide), a label
// that may wrap to two lines, an optional count badge (keyed with the key + "-count") and a
// green selected look.
AbstractButton {
    id: control
    property string key
    property string glyph
    property string label
    property int count: 0
    property bool selected: false
    property string tooltip
    property bool showIcon: true

    objectName: key
    implicitHeight: Math.max(52, face.implicitHeight + 12)
    text: label
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: selected
    Accessible.checked: selected
    ToolTip.visible: tooltip !== "" && hovered
    ToolTip.delay: 700
    ToolTip.text: tooltip

    background: Rectangle {
        radius: 12
        color: control.selected ? Theme.brandLight : (control.down ? Theme.selectedGround : Theme.surface)
        border.width: control.selected ? 2 : 1
        border.color: control.selected ? Theme.brand : Theme.border
    }
    contentItem: Item {
        Row {
            id: face
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                id: actionIcon
                objectName: control.key + "-icon"
                visible: control.showIcon && Theme.iconsAvailable && name !== ""
                name: control.glyph
                size: 20
                color: control.selected ? Theme.brand : Theme.chipText
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: actionLabel
                width: Math.min(implicitWidth, control.width - 16 - (actionIcon.visible ? actionIcon.width + 6 : 0)
                                                - (badge.visible ? badge.width + 6 : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: TextScale.labelLarge.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                font.weight: Font.DemiBold
                color: control.selected ? Theme.brandDark : Theme.text
            }
            Rectangle {
                id: badge
                visible: control.count > 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(20, badgeText.implicitWidth + 10)
                height: 20
                radius: 10
                color: control.selected ? Theme.brand : Theme.pillGround("amber")
                Text {
                    id: badgeText
                    objectName: control.count > 0 ? control.key + "-count" : ""
                    anchors.centerIn: parent
                    text: String(control.count)
                    textFormat: Text.PlainText
                    font.family: TextScale.labelSmall.family
                    font.pixelSize: Math.round(11 * TextScale.factor)
                    font.bold: true
                    color: control.selected ? "white" : Theme.pillText("amber")
                }
            }
        }
    }
}
