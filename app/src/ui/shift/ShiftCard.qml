import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One shift of the tallies: the counter and its device, open or closed, when, and for a
// closed shift the cash and UPI comparisons and the number of bills.
AppCard {
    id: card
    required property string shiftId
    required property string heading
    required property string status
    required property bool open
    required property string timeLine
    required property string openingLine
    required property string cashLine
    required property string cashVariance
    required property int cashTone
    required property string cashNote
    required property string upiLine
    required property string upiVariance
    required property int upiTone
    required property string billsLine
    objectName: "shift-" + shiftId

    Column {
        width: parent.width
        spacing: 10
        RowLayout {
            width: parent.width
            spacing: 12
            Text {
                objectName: "shift-heading-" + card.shiftId
                Layout.fillWidth: true
                text: card.heading
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleSmall
                color: Theme.text
            }
            StatusPill {
                objectName: "shift-status-" + card.shiftId
                Layout.alignment: Qt.AlignTop
                text: card.status
                tone: card.open ? "green" : "grey"
            }
        }
        Text {
            objectName: "shift-time-" + card.shiftId
            width: parent.width
            text: card.timeLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
        Text {
            objectName: "shift-open-" + card.shiftId
            visible: card.open
            width: parent.width
            text: card.openingLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.text
        }
        TallyLine {
            visible: !card.open
            width: parent.width
            keyBase: "cash-" + card.shiftId
            text: card.cashLine
            variance: card.cashVariance
            tone: card.cashTone
            note: card.cashNote
        }
        TallyLine {
            visible: !card.open
            width: parent.width
            keyBase: "upi-" + card.shiftId
            text: card.upiLine
            variance: card.upiVariance
            tone: card.upiTone
        }
        Text {
            objectName: "shift-bills-" + card.shiftId
            visible: !card.open
            width: parent.width
            text: card.billsLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
    }
}
