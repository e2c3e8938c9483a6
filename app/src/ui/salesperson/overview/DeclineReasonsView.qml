import QtQuick
import Tavelko.App

// Why quotes were not accepted: the declines of a recent window split by reason. Shown only
// for counts the server sent.
Item {
    id: view
    // A declineCountsValue (the decline slot's answer).
    property var counts
    // Space kept free around the card.
    property real margin: 0
    readonly property alias model: declineModel

    implicitWidth: 360
    implicitHeight: card.implicitHeight + 2 * margin

    DeclineReasonsModel {
        id: declineModel
        texts: L10n.texts
        counts: view.counts
    }

    AppCard {
        id: card
        objectName: "decline-reasons-card"
        anchors { fill: parent; margins: view.margin }
        title: declineModel.title
        trailing: Component {
            // At most 110 wide, whatever the header's layout offers.
            Item {
                implicitWidth: Math.min(Math.ceil(total.implicitWidth), 110)
                implicitHeight: total.implicitHeight
                NoteText {
                    id: total
                    objectName: "decline-reasons-total"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    text: declineModel.totalText
                }
            }
        }

        Column {
            id: body
            width: parent.width

            // The stacked bar: one segment per reason that has declines, 2 apart.
            Item {
                id: stack
                objectName: "decline-stack"
                width: body.width
                height: 14
                readonly property real shared: Math.max(0, width - 2 * Math.max(0, declineModel.segmentCount - 1))
                Row {
                    id: segments
                    anchors.fill: parent
                    spacing: 2
                    Repeater {
                        model: declineModel.entries
                        delegate: Rectangle {
                            id: segment
                            required property string segmentKey
                            required property real share
                            required property color fill
                            required property color frame
                            required property int index
                            objectName: segmentKey
                            visible: share > 0
                            width: stack.shared * share
                            height: stack.height
                            radius: 4
                            color: fill
                            border.width: frame.a > 0 ? 1 : 0
                            border.color: segment.frame
                            // Only the bar's two ends are round: square off the inner corners.
                            Rectangle {
                                visible: segment.x > 0 && segment.frame.a === 0
                                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                                width: Math.min(parent.width / 2, 4)
                                color: segment.fill
                            }
                            Rectangle {
                                visible: segment.x + segment.width < stack.width - 0.5 && segment.frame.a === 0
                                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                                width: Math.min(parent.width / 2, 4)
                                color: segment.fill
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 12 }

            Grid {
                id: legend
                objectName: "decline-legend"
                readonly property int count: declineModel.legendColumns(body.width, TextScale.factor)
                readonly property real entryWidth: (body.width - (count - 1) * 16) / count
                width: body.width
                columns: count
                columnSpacing: 16
                rowSpacing: 6
                Repeater {
                    model: declineModel.entries
                    delegate: Item {
                        id: entry
                        required property string key
                        required property string countKey
                        required property string label
                        required property string count
                        required property color fill
                        required property color frame
                        objectName: key
                        width: legend.entryWidth
                        implicitHeight: Math.max(labelText.implicitHeight, countText.implicitHeight)
                        height: implicitHeight
                        LegendSquare {
                            id: square
                            anchors.verticalCenter: parent.verticalCenter
                            size: 10
                            color: entry.fill
                            borderColor: entry.frame
                        }
                        Text {
                            id: labelText
                            objectName: entry.key + "-label"
                            anchors { left: square.right; leftMargin: 6; right: countText.left; rightMargin: 8 }
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.label
                            textFormat: Text.PlainText
                            font.family: TextScale.bodySmall.family
                            font.pixelSize: Math.round(13 * TextScale.factor)
                            color: "#374151"
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            id: countText
                            objectName: entry.countKey
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            text: entry.count
                            textFormat: Text.PlainText
                            font.family: TextScale.bodySmall.family
                            font.pixelSize: Math.round(13 * TextScale.factor)
                            font.bold: true
                            color: Theme.text
                        }
                    }
                }
            }

            Item { width: 1; height: 10 }

            Text {
                objectName: "decline-reasons-period"
                width: body.width
                text: declineModel.periodText
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 2 }

            NoteText {
                objectName: "decline-reasons-privacy"
                width: body.width
                text: declineModel.privacyText
            }
        }
    }
}
