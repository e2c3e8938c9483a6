import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One bar a day: its height the day's sales against the best day, a green part inside it
// the day's profit; a tip card for the day under the pointer or last tapped; the date axis
// under the bars. The bars are painted in one item, however many days there are.
Item {
    id: bars
    property var days
    property string today
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property real slotWidth: model.count > 0 ? width / model.count : 0

    implicitHeight: chart.height + (model.count > 0 ? 6 + axis.height : 0)

    DayBarsModel {
        id: model
        texts: L10n.texts
        days: bars.days
        today: bars.today
        wide: bars.wide
    }

    Item {
        id: chart
        objectName: "day-chart"
        width: parent.width
        height: model.chartHeight
        DayBarsPlot {
            anchors.fill: parent
            dayBars: model
            barColor: ReportKit.slate
            selectedColor: ReportKit.slateDark
            profitColor: ReportKit.green
        }
        Rectangle {
            id: tip
            objectName: "day-tip"
            visible: model.tipShown
            z: 2
            y: 0
            x: (model.tipAlignX + 1) / 2 * (chart.width - width)
            width: tipColumn.implicitWidth + 20
            height: tipColumn.implicitHeight + 14
            radius: 8
            color: ReportKit.tipGround
            // Four lines, each under the one before.
            Item {
                id: tipColumn
                x: 10
                y: 7
                implicitWidth: Math.max(line0.implicitWidth, line1.implicitWidth, line2.implicitWidth,
                                        line3.implicitWidth)
                implicitHeight: line3.y + line3.implicitHeight
                TipLine { id: line0; index: 0 }
                TipLine { id: line1; index: 1; anchors.top: line0.bottom }
                TipLine { id: line2; index: 2; anchors.top: line1.bottom }
                TipLine { id: line3; index: 3; anchors.top: line2.bottom }
            }
        }
    }

    Item {
        id: axis
        objectName: "day-axis"
        visible: model.count > 0
        y: chart.height + 6
        width: parent.width
        height: model.ticks ? Math.max(18, tickMetrics.height) : tickMetrics.height
        Text { id: tickMetrics; visible: false; text: "0"; font.pixelSize: Math.round(11 * TextScale.factor) }
        Repeater {
            model: model.axis
            delegate: Text {
                required property var modelData
                objectName: "day-axis-" + modelData.index
                readonly property real room: model.ticks ? axis.width - model.gap : bars.slotWidth
                x: model.ticks ? model.gap / 2 + (modelData.alignX + 1) / 2 * Math.max(0, room - width)
                               : modelData.index * bars.slotWidth
                width: model.ticks ? Math.min(implicitWidth, room) : bars.slotWidth
                text: modelData.text
                textFormat: Text.PlainText
                maximumLineCount: 1
                clip: true
                horizontalAlignment: model.ticks ? Text.AlignLeft : Text.AlignHCenter
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(11 * TextScale.factor)
                font.weight: modelData.bold ? Font.Bold : Font.Normal
                color: modelData.bold ? Theme.text : Theme.textSecondary
            }
        }
    }

    component TipLine: Text {
        property int index
        objectName: "day-tip-line-" + index
        text: model.tipLines.length > index ? model.tipLines[index] : ""
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        font.weight: index === 0 ? Font.Bold : Font.Normal
        color: "white"
    }
}
