import QtQuick
import QtQuick.Controls
import Tavelko.App

// A pill-shaped chip of one period: dark green when selected, white otherwise.
AbstractButton {
    id: chip
    property string label
    property bool selected: false
    property real minHeight: 34
    implicitWidth: chipText.implicitWidth + 28
    implicitHeight: Math.max(minHeight, chipText.implicitHeight + 12)
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? ReportKit.chipSelected : Theme.surface
        border.color: chip.selected ? ReportKit.chipSelected : Theme.border
        border.width: 1
        opacity: chip.down ? 0.85 : 1
    }
    contentItem: Text {
        id: chipText
        text: chip.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(13 * TextScale.factor)
        color: chip.selected ? "white" : Theme.chipText
    }
}
