import QtQuick
import QtQuick.Controls
import Tavelko.App

// The period chips: the five presets and "Custom", in one row that scrolls sideways; at
// the start on the phone, at the end on the wide layout.
Flickable {
    id: chips
    objectName: "range-chips"
    property bool wide: false
    // {key, label, selected} of each chip.
    property var model: []
    signal choose(string key)

    implicitHeight: chipHeight
    readonly property int chipHeight: wide ? 34 : 36
    contentWidth: row.width + (wide ? 0 : 32)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    Row {
        id: row
        x: chips.wide ? Math.max(0, chips.width - width) : 16
        spacing: 8
        Repeater {
            model: chips.model
            delegate: PeriodChip {
                required property var modelData
                objectName: "range-" + modelData.key
                label: modelData.label
                selected: modelData.selected
                minHeight: chips.chipHeight
                onClicked: chips.choose(modelData.key)
            }
        }
    }
}
