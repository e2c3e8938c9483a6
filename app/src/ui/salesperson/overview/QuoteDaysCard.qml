import QtQuick
import Tavelko.App

// Quotes per day: one bar per day as high as the quotes sent, split by outcome.
AppCard {
    id: card
    objectName: "ov-days-card"
    // {date, sent, accepted, waiting, notAccepted, tip, weekday, dayMonth} of each day.
    property var days: []
    property real maxSent: 0
    property bool wide: false

    title: L10n.texts.salespersonOverview.ovQuotesPerDay()
    trailing: wide ? wideLegend : narrowNote

    Component {
        id: narrowNote
        OverviewCardNote {
            objectName: "ov-days-note"
            text: L10n.texts.salespersonOverview.ovWholeBarSentShort()
        }
    }
    Component {
        id: wideLegend
        // 10 across and 4 between lines: the flow's own 4 plus 6 after each entry.
        Flow {
            objectName: "ov-days-legend"
            readonly property real needed: a.implicitWidth + w.implicitWidth + n.implicitWidth + note.implicitWidth + 30
            width: Math.min(420, needed)
            spacing: 4
            layoutDirection: Qt.LeftToRight
            Item {
                implicitWidth: a.implicitWidth + 6
                implicitHeight: a.implicitHeight
                Legend {
                    id: a
                    color: OverviewLook.acceptedColor
                    label: L10n.texts.salespersonOverview.ovAccepted()
                }
            }
            Item {
                implicitWidth: w.implicitWidth + 6
                implicitHeight: w.implicitHeight
                Legend {
                    id: w
                    color: OverviewLook.waitingColor
                    label: L10n.texts.salespersonOverview.ovWaiting()
                }
            }
            Item {
                implicitWidth: n.implicitWidth + 6
                implicitHeight: n.implicitHeight
                Legend {
                    id: n
                    color: OverviewLook.notAcceptedColor
                    borderColor: OverviewLook.notAcceptedBorder
                    label: L10n.texts.salespersonOverview.ovNotAccepted()
                }
            }
            Text {
                id: note
                objectName: "ov-days-note"
                text: L10n.texts.salespersonOverview.ovWholeBarSent()
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: SalesLook.noteColor
            }
        }
    }

    QuoteDayBars {
        width: parent.width
        days: card.days
        maxSent: card.maxSent
        barArea: card.wide ? 230 : 110
        wide: card.wide
    }
}
