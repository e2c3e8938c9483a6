import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One cart waiting at the counter: its token, the helper's counter, the amount, whether
// another counter is billing it, its lines, and "Bill it" and "Reject". Names and counter
// codes come from other devices and are drawn as plain text.
Rectangle {
    id: card
    required property string billId
    required property string tokenLabel
    required property string fromText
    required property string grossText
    required property string claimedText
    required property var lines
    required property bool busy
    signal billClicked()
    signal rejectClicked()

    objectName: "cart-" + billId
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Theme.surface
    border.color: Theme.divider
    border.width: 1

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                objectName: "cart-token-" + card.billId
                text: card.tokenLabel
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
            }
            Text {
                objectName: "cart-from-" + card.billId
                Layout.fillWidth: true
                text: card.fromText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Text {
                objectName: "cart-gross-" + card.billId
                text: card.grossText
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
            }
        }
        Text {
            objectName: "cart-claimed-" + card.billId
            visible: card.claimedText !== ""
            Layout.fillWidth: true
            text: card.claimedText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.error
        }
        Column {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: card.lines
                delegate: Text {
                    required property int index
                    required property string modelData
                    objectName: "cart-line-" + card.billId + "-" + index
                    width: parent ? parent.width : 0
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            FilledButton {
                objectName: "bill-it-" + card.billId
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: !card.busy
                text: L10n.texts.handover.ibBillIt()
                onClicked: card.billClicked()
            }
            OutlinedButton {
                objectName: "reject-" + card.billId
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: !card.busy
                opacity: enabled ? 1 : 0.5
                text: L10n.texts.handover.ibReject()
                onClicked: card.rejectClicked()
            }
        }
    }
}
