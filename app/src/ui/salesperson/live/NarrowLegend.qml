import QtQuick
import Tavelko.App

// The narrow map's legend under the box: the saved point and the two kinds of pin, flowing
// left to right and wrapping. The radius stays on the map's own pill.
Flow {
    id: legend
    spacing: 14

    NarrowLegendEntry {
        objectName: "legend-you"
        text: L10n.texts.salespersonFeed.lmYou()
        mark: YouMark { size: 14 }
    }
    NarrowLegendEntry {
        objectName: "legend-inside"
        text: L10n.texts.salespersonFeed.lmInsideNarrow()
        mark: PinMark { color: "#15803D" }
    }
    NarrowLegendEntry {
        objectName: "legend-outside"
        text: L10n.texts.salespersonFeed.lmOutsideNarrow()
        mark: PinMark { color: "#9CA3AF" }
    }

    component NarrowLegendEntry: Row {
        id: item
        property alias text: label.text
        property Item mark
        // The widest the entry may grow: the legend's width.
        property real maxWidth: parent ? parent.width : 0
        spacing: 6
        onMarkChanged: if (mark) {
            mark.parent = markSlot;
            mark.anchors.centerIn = markSlot;
        }
        Item {
            id: markSlot
            width: 17
            height: 17
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, item.maxWidth - markSlot.width - item.spacing)
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
