import QtQuick
import Tavelko.App

// All quotes of the period by outcome: one bar split into accepted, waiting and not
// accepted, with a legend of the three counts.
AppCard {
    id: card
    objectName: "ov-quotes-card"
    property real accepted: 0
    property real waiting: 0
    property real notAccepted: 0
    property string periodNote
    readonly property real all: accepted + waiting + notAccepted

    title: L10n.texts.salespersonOverview.ovQuotesTitle()
    trailing: Component {
        OverviewCardNote {
            objectName: "ov-quotes-note"
            text: card.periodNote
        }
    }

    Column {
        width: parent.width
        spacing: 10

        Text {
            objectName: "ov-no-quotes"
            visible: card.all === 0
            width: parent.width
            text: L10n.texts.salespersonOverview.ovNoQuotes()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }

        Item {
            id: bar
            objectName: "ov-status-bar"
            visible: card.all > 0
            width: parent.width
            height: 14
            readonly property real acceptedWidth: card.all > 0 ? width * card.accepted / card.all : 0
            readonly property real waitingWidth: card.all > 0 ? width * card.waiting / card.all : 0
            readonly property real notWidth: card.all > 0 ? width * card.notAccepted / card.all : 0

            StatusPart {
                objectName: "ov-status-accepted"
                visible: card.accepted > 0
                x: 0
                width: bar.acceptedWidth
                color: OverviewLook.acceptedColor
                roundStart: true
                roundEnd: card.waiting === 0 && card.notAccepted === 0
            }
            StatusPart {
                objectName: "ov-status-waiting"
                visible: card.waiting > 0
                x: bar.acceptedWidth
                width: bar.waitingWidth
                color: OverviewLook.waitingColor
                roundStart: card.accepted === 0
                roundEnd: card.notAccepted === 0
            }
            StatusPart {
                objectName: "ov-status-not"
                visible: card.notAccepted > 0
                x: bar.acceptedWidth + bar.waitingWidth
                width: bar.notWidth
                color: OverviewLook.notAcceptedColor
                border.width: 1
                border.color: OverviewLook.notAcceptedBorder
                roundStart: card.accepted === 0 && card.waiting === 0
                roundEnd: true
            }
        }

        // 14 across and 4 between lines: the flow's own 4 plus 10 after each entry.
        Flow {
            objectName: "ov-status-legend"
            visible: card.all > 0
            width: parent.width
            spacing: 4
            Item {
                implicitWidth: acceptedLegend.implicitWidth + 10
                implicitHeight: acceptedLegend.implicitHeight
                Legend {
                    id: acceptedLegend
                    labelKey: "ov-legend-accepted"
                    color: OverviewLook.acceptedColor
                    label: L10n.texts.salespersonOverview.ovAccepted() + " " + card.accepted
                }
            }
            Item {
                implicitWidth: waitingLegend.implicitWidth + 10
                implicitHeight: waitingLegend.implicitHeight
                Legend {
                    id: waitingLegend
                    labelKey: "ov-legend-waiting"
                    color: OverviewLook.waitingColor
                    label: L10n.texts.salespersonOverview.ovWaiting() + " " + card.waiting
                }
            }
            Legend {
                labelKey: "ov-legend-not"
                color: OverviewLook.notAcceptedColor
                borderColor: OverviewLook.notAcceptedBorder
                label: L10n.texts.salespersonOverview.ovNotAccepted() + " " + card.notAccepted
            }
        }
    }

    // One part of the bar; the bar's ends are round, the joins between parts square.
    component StatusPart: Rectangle {
        id: part
        property bool roundStart: false
        property bool roundEnd: false
        height: 14
        radius: 5
        border.width: 0
        Rectangle {
            visible: !part.roundStart && part.width > 0
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: Math.min(part.width, 6)
            color: part.color
            border.width: part.border.width
            border.color: part.border.color
        }
        // The outlined part's start: its fill over the square patch's inner edge.
        Rectangle {
            visible: !part.roundStart && part.border.width > 0 && part.width > 8
            x: 1
            y: 1
            width: 7
            height: parent.height - 2
            color: part.color
        }
        Rectangle {
            visible: !part.roundEnd && part.width > 0
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: Math.min(part.width, 6)
            color: part.color
        }
    }
}
