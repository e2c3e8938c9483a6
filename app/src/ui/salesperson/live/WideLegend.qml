import QtQuick
import Tavelko.App

// The wide map's legend: the saved point, the coverage, and the two kinds of pin, each
// mark followed by its text, wrapping inside the panel.
Rectangle {
    id: legend
    property real radiusKm: 0
    height: rows.height + 16
    radius: 10
    color: "#F2FFFFFF"
    border.color: Theme.border
    border.width: 1

    Column {
        id: rows
        x: 10
        y: 8
        width: legend.width - 20
        spacing: 6

        WideLegendRow {
            objectName: "legend-you"
            text: L10n.texts.salespersonFeed.lmYou()
            mark: YouMark { size: 16 }
        }
        WideLegendRow {
            objectName: "legend-coverage"
            text: L10n.texts.salespersonFeed.lmCoverage(legend.radiusKm)
            mark: CircleMark {}
        }
        WideLegendRow {
            objectName: "legend-inside"
            text: L10n.texts.salespersonFeed.lmInsideWide()
            mark: PinMark { color: "#15803D" }
        }
        WideLegendRow {
            objectName: "legend-outside"
            text: L10n.texts.salespersonFeed.lmOutsideWide()
            mark: PinMark { color: "#9CA3AF" }
        }
    }

    component WideLegendRow: Item {
        id: row
        property alias text: label.text
        property Item mark
        width: parent ? parent.width : 0
        height: Math.max(label.implicitHeight, 17)
        onMarkChanged: if (mark) {
            mark.parent = markSlot;
            mark.anchors.centerIn = markSlot;
        }
        Item {
            id: markSlot
            width: 18
            height: 18
            y: 0
        }
        Text {
            id: label
            x: 26
            width: row.width - 26
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
