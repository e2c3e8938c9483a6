import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Bills per two-hour block and weekday, darker for busier; the other hours under it. A list
// view that does not scroll lays the rows out also when the grid is shown after it was built.
ColumnLayout {
    id: heat
    property var grid: ({ rows: [], other: "" })
    spacing: 0
    ListView {
        id: rowsView
        Layout.fillWidth: true
        spacing: 4
        interactive: false
        implicitHeight: contentHeight
        model: (heat.grid.rows || []).length
        delegate: Item {
            id: dayRow
            required property int index
            readonly property var row: heat.grid.rows[index]
            readonly property real cellWidth: (width - 36 - 8 * 4) / 8
            width: rowsView.width
            height: 24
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
        visible: (heat.grid.other || "") !== ""
        topPadding: 4
        text: heat.grid.other || ""
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
}
