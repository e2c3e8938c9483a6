import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Cart sent": follows the just-sent cart and shows the token to tell the cashier once one
// is known, or what became of the cart. Done closes it.
Rectangle {
    id: dialog
    TextScale.cap: 1.3
    objectName: "token-dialog"
    property int pageId: -1
    property string billId: ""
    readonly property Item defaultButton: doneButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    TokenDialogModel {
        id: token
        texts: L10n.texts
        billId: dialog.billId
    }
    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    BillingTheme {
        anchors { fill: parent; margins: 24 }

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 16
            Text {
                objectName: "token-title"
                Layout.fillWidth: true
                text: L10n.texts.handover.tdTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: content.implicitHeight
                contentHeight: content.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: content
                    width: parent.width
                    spacing: 8

                    Text {
                        objectName: "token-gone"
                        visible: token.content === TokenDialogModel.Gone
                        Layout.fillWidth: true
                        text: L10n.texts.handover.tdGone()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.text
                    }
                    Text {
                        objectName: "token-refused"
                        visible: token.content === TokenDialogModel.Refused
                        Layout.fillWidth: true
                        text: L10n.texts.handover.tdRefused()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.error
                    }
                    Text {
                        objectName: "token-taken-back"
                        visible: token.content === TokenDialogModel.TakenBack
                        Layout.fillWidth: true
                        text: L10n.texts.handover.tdTakenBack()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.text
                    }
                    Text {
                        objectName: "token-collected"
                        visible: token.content === TokenDialogModel.Collected
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.texts.handover.tdCollected()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.text
                    }
                    Text {
                        objectName: "token-waiting"
                        visible: token.content === TokenDialogModel.Waiting
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.texts.handover.tdWaitingSend()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.text
                    }
                    Text {
                        objectName: "token-waiting-number"
                        visible: token.content === TokenDialogModel.Waiting
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.texts.handover.tdWaitingToken()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "token-tell"
                        visible: token.content === TokenDialogModel.Token
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.texts.handover.tdTellCashier()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.titleMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "token-number"
                        visible: token.content === TokenDialogModel.Token
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: token.tokenLabel
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.displaySmall
                        color: Theme.brandDark
                    }
                    Text {
                        objectName: "token-server-number"
                        visible: token.content === TokenDialogModel.Token && token.serverLine !== ""
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: token.serverLine
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "token-summary"
                        visible: token.content === TokenDialogModel.Token
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: token.summary
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                }
            }
            FilledButton {
                id: doneButton
                objectName: "token-done"
                Layout.alignment: Qt.AlignRight
                text: L10n.texts.handover.tdDone()
                onClicked: pages.close(dialog.pageId)
            }
        }
    }
}
