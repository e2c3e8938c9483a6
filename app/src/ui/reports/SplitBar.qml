import QtQuick
import QtQuick.Layouts
import Tavelko.App

// UPI against cash: one bar split in proportion, its outer ends rounded, and the words of
// both under it (splitBarOf gives segments, gap and words).
ColumnLayout {
    id: splitBar
    property var split: ({ segments: [], gap: 0, upiWords: "", cashWords: "" })
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property var segments: splitBar.split.segments || []
    readonly property real weights: {
        let w = 0
        for (let i = 0; i < segments.length; ++i) w += segments[i].weight
        return Math.max(1, w)
    }
    spacing: 10

    Item {
        id: bar
        objectName: "cash-upi-bar"
        Layout.fillWidth: true
        Layout.preferredHeight: 14
        readonly property real room: Math.max(0, width - (splitBar.segments.length > 1 ? splitBar.split.gap : 0))
        Repeater {
            model: splitBar.segments.length
            delegate: Rectangle {
                required property int index
                readonly property var seg: splitBar.segments[index] || ({ upi: false, weight: 1 })
                readonly property bool alone: splitBar.segments.length === 1
                objectName: seg.upi ? "cash-upi-upi" : "cash-upi-cash"
                x: index === 0 ? 0 : bar.width - width
                width: bar.room * seg.weight / splitBar.weights
                height: bar.height
                radius: 7
                color: seg.upi ? ReportKit.green : (splitBar.split.empty ? ReportKit.slate : ReportKit.slateDark)
                // The inner end is square.
                Rectangle {
                    visible: !parent.alone
                    width: Math.min(parent.width, 7)
                    height: parent.height
                    x: parent.index === 0 ? parent.width - width : 0
                    color: parent.color
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(upiWords.implicitHeight, cashWords.implicitHeight)
        LegendItem {
            id: upiWords
            objectName: "cash-upi-upi-words"
            color: ReportKit.green
            label: splitBar.split.upiWords || ""
            maxWidth: splitBar.wide ? parent.width / 2 - 8 : parent.width
        }
        LegendItem {
            id: cashWords
            objectName: "cash-upi-cash-words"
            color: ReportKit.slateDark
            label: splitBar.split.cashWords || ""
            x: splitBar.wide ? parent.width - width : upiWords.width + 16
            maxWidth: splitBar.wide ? parent.width / 2 - 8 : parent.width - upiWords.width - 16
        }
    }
}
