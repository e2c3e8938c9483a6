import QtQuick
import QtQuick.Controls
import Tavelko.App

// The chart of quotes per day: an equal slot per day across the width, each day's bar as
// high as its quotes sent against the busiest day, split into not accepted (top), waiting
// and accepted; under the base line the weekdays (a week or less) or a few dates.
Item {
    id: chart
    property var days: []
    property real maxSent: 0
    // The height of the bar area.
    property real barArea: 110
    property bool wide: false
    readonly property int count: days.length
    readonly property real slot: count > 0 ? width / count : 0
    readonly property real gap: OverviewLook.dayGap(slot, wide)

    implicitHeight: barArea + 1 + 6 + (count > 0 ? labelHeight.height : 0)

    TextMetrics {
        id: labelHeight
        font: TextScale.labelSmall
        text: "Ag"
    }

    Repeater {
        model: chart.days
        delegate: AbstractButton {
            id: daySlot
            required property var modelData
            required property int index
            objectName: "qday-" + modelData.date
            x: index * chart.slot
            width: chart.slot
            height: chart.barArea
            readonly property real barHeight: OverviewLook.barHeight(chart.barArea, modelData.sent, chart.maxSent)
            Accessible.name: modelData.tip
            ToolTip.text: modelData.tip
            ToolTip.delay: 0
            ToolTip.timeout: 4000
            onClicked: ToolTip.visible = true
            background: Item {}
            contentItem: Item {}

            Item {
                objectName: "qday-bar-" + daySlot.modelData.date
                visible: daySlot.barHeight > 0
                x: chart.gap / 2
                width: Math.max(0, daySlot.width - chart.gap)
                height: daySlot.barHeight
                anchors.bottom: parent.bottom
                readonly property real notHeight: part(daySlot.modelData.notAccepted)
                readonly property real waitingHeight: part(daySlot.modelData.waiting)
                readonly property real acceptedHeight: part(daySlot.modelData.accepted)
                function part(count) {
                    return OverviewLook.partHeight(height, count, daySlot.modelData.accepted,
                                                   daySlot.modelData.waiting, daySlot.modelData.notAccepted)
                }

                // Top corners round: the top part carries the radius, a patch squares its foot.
                Rectangle {
                    id: notPart
                    y: 0
                    width: parent.width
                    height: parent.notHeight
                    visible: height > 0
                    radius: 3
                    color: OverviewLook.notAcceptedColor
                    border.width: 0.8
                    border.color: OverviewLook.notAcceptedBorder
                }
                Rectangle {
                    y: parent.notHeight
                    width: parent.width
                    height: parent.waitingHeight
                    visible: height > 0
                    radius: parent.notHeight > 0 ? 0 : 3
                    color: OverviewLook.waitingColor
                    Rectangle {
                        visible: parent.radius > 0 && parent.height > 3
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: parent.height / 2
                        color: parent.color
                    }
                }
                Rectangle {
                    y: parent.notHeight + parent.waitingHeight
                    width: parent.width
                    height: parent.acceptedHeight
                    visible: height > 0
                    radius: parent.notHeight > 0 || parent.waitingHeight > 0 ? 0 : 3
                    color: OverviewLook.acceptedColor
                    Rectangle {
                        visible: parent.radius > 0 && parent.height > 3
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: parent.height / 2
                        color: parent.color
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "qday-base"
        y: chart.barArea
        width: chart.width
        height: 1
        color: Theme.divider
    }

    // A week or less: every day's weekday, the last one in bold.
    Repeater {
        model: chart.count <= 7 ? chart.days : []
        delegate: Text {
            required property var modelData
            required property int index
            readonly property bool last: index === chart.count - 1
            objectName: "qday-label-" + modelData.date
            x: index * chart.slot
            y: chart.barArea + 7
            width: chart.slot
            horizontalAlignment: Text.AlignHCenter
            text: modelData.weekday
            textFormat: Text.PlainText
            maximumLineCount: 1
            clip: true
            font.family: TextScale.labelSmall.family
            font.pixelSize: Math.round(11 * TextScale.factor)
            font.bold: last
            color: last ? Theme.text : Theme.textSecondary
        }
    }

    DateTicks {
        visible: chart.count > 7
        y: chart.barArea + 7
        width: chart.width
        days: chart.count > 7 ? chart.days : []
    }
}
