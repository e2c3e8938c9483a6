import QtQuick
import Tavelko.App

// At most six date labels under the bars of a longer period, the first and the last day
// always among them.
Item {
    id: ticks
    property var days: []
    height: 16

    Repeater {
        model: OverviewLook.dateTicks(ticks.days.length, ticks.width)
        delegate: Text {
            required property var modelData
            readonly property var day: ticks.days[modelData.index]
            objectName: day ? "qday-tick-" + day.date : ""
            x: modelData.x
            width: 64
            horizontalAlignment: modelData.align < 0 ? Text.AlignLeft
                               : modelData.align > 0 ? Text.AlignRight : Text.AlignHCenter
            text: day ? day.dayMonth : ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            clip: true
            font.family: TextScale.labelSmall.family
            font.pixelSize: Math.round(11 * TextScale.factor)
            color: Theme.textSecondary
        }
    }
}
