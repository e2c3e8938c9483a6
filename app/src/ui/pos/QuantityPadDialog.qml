import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The exact-quantity pad. It follows its prompt: opens when asked; "Add" or the done key
// answers with the quantity, "Cancel" and any other way of closing it answer nothing.
AppDialog {
    id: dialog
    objectName: "quantity-pad"
    defaultButton: addButton
    cancelButton: noButton

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 380) - 48)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    QuantityPadModel {
        id: pad
        texts: L10n.texts
    }

    function follow() {
        if (pad.open && !dialog.visible) dialog.open()
        else if (!pad.open && dialog.visible) dialog.close()
    }
    Connections {
        target: pad
        function onChanged() { dialog.follow() }
    }
    Component.onCompleted: follow()
    onOpened: field.forceActiveFocus()
    onClosed: if (pad.open) pad.cancel()

    background: Rectangle {
        color: Theme.surface
        radius: 20
    }

    header: Label {
        objectName: "quantity-pad-title"
        text: pad.title
        textFormat: Text.PlainText
        font: Theme.titleLarge
        color: Theme.text
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    contentItem: ColumnLayout {
        spacing: 6
        Text {
            text: L10n.texts.billingBill.blQuantity()
            textFormat: Text.PlainText
            font: Theme.labelMedium
            color: Theme.textSecondary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TextField {
                id: field
                objectName: "quantity-pad-field"
                Layout.fillWidth: true
                text: pad.text
                font: Theme.bodyLarge
                placeholderText: L10n.texts.billingBill.blQuantity()
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                // Only digits and the decimal point can be typed.
                validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                onTextEdited: pad.text = text
                onAccepted: pad.submit()
            }
            Text {
                objectName: "quantity-pad-unit"
                text: pad.unitLabel
                textFormat: Text.PlainText
                font: Theme.bodyLarge
                color: Theme.textSecondary
            }
        }
        Text {
            objectName: "quantity-pad-error"
            Layout.fillWidth: true
            visible: pad.error !== ""
            text: pad.error
            textFormat: Text.PlainText
            font: Theme.bodySmall
            color: Theme.error
            wrapMode: Text.Wrap
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            id: noButton
            objectName: "quantity-pad-cancel"
            text: L10n.texts.billingBill.blCancel()
            onClicked: pad.cancel()
            Layout.bottomMargin: 20
        }
        FilledButton {
            id: addButton
            objectName: "quantity-pad-add"
            text: L10n.texts.billingBill.blAdd()
            onClicked: pad.submit()
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
        }
    }
}
