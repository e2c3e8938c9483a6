import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Explains why a product could not be added; on the owner's device it leads to stock in.
// Any way of closing it other than "Stock IN" answers no.
AppDialog {
    id: dialog
    objectName: "not-enough-stock-dialog"
    defaultButton: okButton
    cancelButton: okButton

    readonly property NotEnoughStockDialogModel model: NotEnoughStockDialogModel {
        texts: L10n.texts
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.max(0, Math.min(420, (parent ? parent.width : 420) - 48))
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    Connections {
        target: dialog.model
        function onOpenChanged() {
            if (dialog.model.open) dialog.open()
            else dialog.close()
        }
    }
    Component.onCompleted: if (model.open) open()
    onClosed: if (model.open) model.answer(false)

    background: Rectangle {
        color: Theme.surface
        radius: 20
    }

    header: Label {
        objectName: "not-enough-stock-title"
        text: L10n.texts.billingState.bsNotEnoughTitle()
        textFormat: Text.PlainText
        font: Theme.titleLarge
        color: Theme.text
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
    }

    contentItem: Flickable {
        implicitHeight: Math.min(bodyText.implicitHeight, 280)
        contentHeight: bodyText.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: bodyText
            objectName: "not-enough-stock-text"
            width: parent.width
            text: dialog.model.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
            color: Theme.text
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "not-enough-stock-in"
            visible: dialog.model.offersStockIn
            text: L10n.texts.billingState.bsStockIn()
            onClicked: dialog.model.answer(true)
            Layout.bottomMargin: 20
        }
        FilledButton {
            id: okButton
            objectName: "not-enough-stock-ok"
            text: L10n.texts.billingState.bsOk()
            onClicked: dialog.model.answer(false)
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
        }
    }
}
