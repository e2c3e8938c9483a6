import QtQuick
import QtQuick.Controls
import Tavelko.App

// A pill of the category chips row: dark green with white ink when chosen, else white with
// a soft shadow.
AbstractButton {
    id: chip
    property string label
    property string glyph
    property bool selected: false

    height: 40
    implicitHeight: 40
    implicitWidth: chipRow.implicitWidth + 28
    width: implicitWidth
    text: label
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    background: Item {
        Rectangle {
            visible: !chip.selected
            anchors { fill: parent; topMargin: 2; bottomMargin: -2 }
            radius: height / 2
            color: PosStyle.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: chip.selected ? Theme.brandDark : (chip.down ? Theme.selectedGround : Theme.surface)
            border.width: chip.selected ? 0 : 1
            border.color: Theme.divider
        }
    }
    contentItem: Item {
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                name: chip.glyph
                size: 18
                color: chip.selected ? "white" : Theme.chipText
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                font.family: TextScale.labelMedium.family
                font.pixelSize: Math.round(13 * TextScale.factor)
                font.weight: Font.Medium
                color: chip.selected ? "white" : Theme.chipText
            }
        }
    }
}
