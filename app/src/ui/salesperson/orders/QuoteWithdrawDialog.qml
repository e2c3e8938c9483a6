import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Withdraw this quote?": "Keep it" answers no, "Withdraw" yes; a tap outside it or Back
// answers nothing, which the asker takes as no.
Rectangle {
    id: dialog
    objectName: "quote-withdraw-dialog"
    TextScale.cap: 1.3
    property int pageId: -1
    property string shopName
    readonly property bool closesOnTapOutside: true
    // The page host's Enter.
    readonly property Item defaultButton: confirmButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    // Taps on the frame stay in the dialog.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 16
        Text {
            objectName: "quote-withdraw-title"
            Layout.fillWidth: true
            text: L10n.texts.salespersonOrders.roWithdrawTitle()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: body.implicitHeight
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: body
                objectName: "quote-withdraw-text"
                width: parent.width
                text: L10n.texts.salespersonOrders.roWithdrawText(dialog.shopName)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "quote-cancel-keep"
                text: L10n.texts.salespersonOrders.roKeep()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: confirmButton
                objectName: "quote-cancel-confirm"
                text: L10n.texts.salespersonOrders.roWithdrawConfirm()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
