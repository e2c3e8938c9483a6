import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Clear this bill?": Keep answers no, Clear answers yes; closing it any other way is no.
AppDialog {
    id: dialog
    objectName: "clear-bill-dialog"
    defaultButton: clearButton
    cancelButton: keepButton

    ClearBillDialogModel {
        id: clearModel
        texts: L10n.texts
        onOpenChanged: {
            if (clearModel.open && !dialog.visible) dialog.open()
            else if (!clearModel.open && dialog.visible) dialog.close()
        }
    }

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    padding: 24
    onClosed: clearModel.dismiss()
    Component.onCompleted: if (clearModel.open) dialog.open()

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            objectName: "clear-bill-title"
            Layout.fillWidth: true
            text: clearModel.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.titleLarge
            color: Theme.text
        }
        Text {
            objectName: "clear-bill-text"
            Layout.fillWidth: true
            text: L10n.texts.billingCheckout.coClearText()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
            color: Theme.textSecondary
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                id: keepButton
                objectName: "clear-bill-keep"
                text: L10n.texts.billingCheckout.coKeep()
                onClicked: clearModel.answer(false)
            }
            FilledButton {
                id: clearButton
                objectName: "clear-bill-yes"
                text: L10n.texts.billingCheckout.coClear()
                onClicked: clearModel.answer(true)
            }
        }
    }
}
