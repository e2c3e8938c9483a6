import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Bills per hour from 7 am to 10 pm over the week, darker for busier, with four hour marks.
ColumnLayout {
    id: hourRow
    property var row: ({ cells: [], ticks: [] })
    spacing: 4
    Item {
        id: cellsRow
        readonly property real cellWidth: (width - 14 * 2) / 15
        Layout.fillWidth: true
        Layout.preferredHeight: 26
        Repeater {
            model: (hourRow.row.cells || []).length
            delegate: Rectangle {
                required property int index
                readonly property var cell: hourRow.row.cells[index]
                objectName: "hour-row-" + index
                x: index * (cellsRow.cellWidth + 2)
                width: cellsRow.cellWidth
                height: 26
                radius: 5
                color: ReportKit.heatColor(cell.level)
                Accessible.role: Accessible.StaticText
                Accessible.name: cell.label
                property int level: cell.level
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: tickMetrics.implicitHeight
        Text { id: tickMetrics; visible: false; text: "7 am"; font.pixelSize: Math.round(11 * TextScale.factor) }
        Repeater {
            model: (hourRow.row.ticks || []).length
            delegate: Text {
                required property int index
                objectName: "hour-row-tick-" + index
                x: index / 3 * (hourRow.width - width)
                text: hourRow.row.ticks[index]
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(11 * TextScale.factor)
                color: Theme.textSecondary
            }
        }
    }
}
