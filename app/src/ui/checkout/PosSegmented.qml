import QtQuick
import QtQuick.Controls
import Tavelko.App

// A row of segments ({value, label, icon}); the selected one is filled dark green. Tapping an
// unselected segment reports its value; the selected one, or any while not interactive, does
// nothing. Segments are keyed by the control's objectName + "-" + value.
Item {
    id: control
    property var segments: []
    property string selected
    property bool interactive: true
    property real segmentHeight: 44
    property real gap: 8
    property bool expand: true
    signal chosen(string value)

    implicitHeight: segmentHeight
    implicitWidth: row.implicitWidth

    Row {
        id: row
        spacing: control.gap
        height: control.segmentHeight
        Repeater {
            model: control.segments
            delegate: AbstractButton {
                id: seg
                required property var modelData
                readonly property bool isSelected: String(modelData.value) === control.selected
                readonly property string iconName: modelData.icon !== undefined ? String(modelData.icon) : ""
                objectName: control.objectName + "-" + modelData.value
                implicitWidth: segLabel.implicitWidth + (segIcon.visible ? segIcon.width + 6 : 0) + 28
                width: control.expand
                    ? Math.max(0, (control.width - control.gap * (control.segments.length - 1))
                                  / Math.max(1, control.segments.length))
                    : implicitWidth
                height: control.segmentHeight
                text: String(modelData.label)
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: if (control.interactive && !isSelected) control.chosen(String(modelData.value))
                background: Rectangle {
                    radius: 10
                    color: seg.isSelected ? Theme.brandDark : Theme.surface
                    border.width: seg.isSelected ? 0 : 1
                    border.color: Theme.border
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 6
                        MaterialIcon {
                            id: segIcon
                            name: seg.iconName
                            size: 18
                            color: seg.isSelected ? "white" : Theme.textSecondary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            id: segLabel
                            width: Math.min(implicitWidth, seg.width - 16 - (segIcon.visible ? segIcon.width + 6 : 0))
                            anchors.verticalCenter: parent.verticalCenter
                            text: seg.text
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.family: TextScale.labelLarge.family
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            font.weight: Font.DemiBold
                            color: seg.isSelected ? "white" : Theme.chipText
                        }
                    }
                }
            }
        }
    }
}
