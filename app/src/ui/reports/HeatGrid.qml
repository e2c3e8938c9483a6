import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Bills per two-hour block and weekday, darker for busier; the other hours under it.
ColumnLayout {
    id: grid
    property var grid: ({ rows: [], other: "" })
    spacing: 4
    Repeater {
        model: (grid.grid.rows || []).length
        delegate: Item {
            id: dayRow
            required property int index
            readonly property var row: grid.grid.rows[index]
            readonly property real cellWidth: (width - 36 - 8 * 4) / 8
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            Text {
                width: 36
                anchors.verticalCenter: parent.verticalCenter
                text: dayRow.row.label
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(12 * TextScale.factor)
                color: Theme.textSecondary
            }
            Repeater {
                model: dayRow.row.cells.length
                delegate: Rectangle {
                    required property int index
                    readonly property var cell: dayRow.row.cells[index]
                    objectName: "hour-cell-" + dayRow.index + "-" + index
                    x: 36 + 4 + index * (dayRow.cellWidth + 4)
                    width: dayRow.cellWidth
                    height: 24
                    radius: 5
                    color: ReportKit.heatColor(cell.level)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: cell.label
                    property int level: cell.level
                }
            }
        }
    }
    Text {
        objectName: "hours-other"
        visible: (grid.grid.other || "") !== ""
        topPadding: 4
        text: grid.grid.other || ""
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
}
