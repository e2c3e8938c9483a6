import QtQuick
import QtQuick.Controls
import Tavelko.App

// The overview's five period chips in one row that scrolls sideways: in the wide page header,
// or across the page under the narrow section switch.
Flickable {
    id: chips
    objectName: "overview-chips"
    property bool inHeader: false
    // {key, label, selected} of each chip, in the order of the kinds.
    property var model: []
    signal choose(int kind)

    readonly property int chipHeight: inHeader ? 34 : 36
    implicitWidth: row.width + (inHeader ? 0 : 32)
    implicitHeight: chipHeight
    contentWidth: row.width + (inHeader ? 0 : 32)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    Row {
        id: row
        x: chips.inHeader ? 0 : 16
        spacing: 8
        Repeater {
            model: chips.model
            delegate: PeriodChip {
                required property var modelData
                required property int index
                objectName: modelData.key
                label: modelData.label
                selected: modelData.selected
                minHeight: chips.chipHeight
                onClicked: chips.choose(index)
            }
        }
    }
}
