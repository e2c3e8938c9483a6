import QtQuick
import Tavelko.App

// Bills per two-hour block and weekday, darker for busier; the other hours under it.
Column {
    id: grid
    property var grid: ({ rows: [], other: "" })
    spacing: 4
    Repeater {
        model: (grid.grid.rows || []).length
        delegate: Row {
            id: dayRow
            required property int index
            readonly property var row: grid.grid.rows[index]
            width: grid.width
            spacing: 4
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
                    width: (grid.width - 36 - 8 * 4) / 8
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
