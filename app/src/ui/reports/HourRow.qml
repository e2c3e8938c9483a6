import QtQuick
import Tavelko.App

// Bills per hour from 7 am to 10 pm over the week, darker for busier, with four hour marks.
Column {
    id: hourRow
    property var row: ({ cells: [], ticks: [] })
    spacing: 4
    Row {
        width: parent.width
        spacing: 2
        Repeater {
            model: (hourRow.row.cells || []).length
            delegate: Rectangle {
                required property int index
                readonly property var cell: hourRow.row.cells[index]
                objectName: "hour-row-" + index
                width: (hourRow.width - 14 * 2) / 15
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
        width: parent.width
        height: tickMetrics.implicitHeight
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
