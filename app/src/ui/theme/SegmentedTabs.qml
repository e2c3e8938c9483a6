import QtQuick
import QtQuick.Controls
import Tavelko.App

// Text segments on a grey track; the selected one is white. Tapping any segment, the
// selected one included, reports its index. `keys` names segments by position.
Rectangle {
    id: tabs
    property var labels: []
    property int selectedIndex: 0
    property bool expand: true
    property bool compact: false
    property var keys: []
    signal changed(int index)

    implicitHeight: compact ? 30 : 38
    // Expanding segments share the width they are given; the others take their text's width.
    implicitWidth: expand ? 8 : segments.implicitWidth + 8
    radius: compact ? 9 : 12
    color: Theme.disabledGround

    // A plain Row, not a RowLayout: the labels change with the language, and a Qt Quick layout
    // holding a Repeater reaches rebuilt segments after they are gone.
    Row {
        id: segments
        anchors { fill: parent; margins: 4 }
        spacing: 0
        Repeater {
            model: tabs.labels
            delegate: AbstractButton {
                id: seg
                required property string modelData
                required property int index
                readonly property bool selected: index === tabs.selectedIndex
                objectName: index < tabs.keys.length ? tabs.keys[index] : ""
                implicitWidth: segText.implicitWidth + 24
                width: tabs.expand ? segments.width / Math.max(1, tabs.labels.length) : implicitWidth
                height: segments.height
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: tabs.changed(index)
                background: Rectangle {
                    radius: tabs.compact ? 7 : 9
                    color: seg.selected ? Theme.surface : "transparent"
                    border.color: seg.selected ? Theme.divider : "transparent"
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                contentItem: Text {
                    id: segText
                    text: seg.modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.family: TextScale.bodyMedium.family
                    font.pixelSize: Math.round((tabs.compact ? 12 : 14) * TextScale.factor)
                    font.weight: seg.selected ? Font.DemiBold : Font.Medium
                    color: seg.selected ? Theme.text : Theme.textSecondary
                }
            }
        }
    }
}
