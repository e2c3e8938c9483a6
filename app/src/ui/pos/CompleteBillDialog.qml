import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Makes the cashier confirm, with the amounts in bold, that the money was received. It
// follows its prompt; any way of closing it other than "Yes, complete bill" answers no.
AppDialog {
    id: dialog
    objectName: "complete-bill-dialog"
    defaultButton: yesButton
    cancelButton: backButton

    readonly property CompleteBillDialogModel model: CompleteBillDialogModel {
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
        objectName: "complete-bill-title"
        text: L10n.texts.billingState.bsCompleteTitle()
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
            objectName: "complete-bill-text"
            width: dialog.availableWidth
            // Escaped by the model except for its bold runs.
            text: dialog.model.styledText
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
            color: Theme.text
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            id: backButton
            objectName: "complete-bill-back"
            text: L10n.texts.billingState.bsGoBack()
            onClicked: dialog.model.answer(false)
            Layout.bottomMargin: 20
        }
        FilledButton {
            id: yesButton
            objectName: "complete-bill-yes"
            text: L10n.texts.billingState.bsYesComplete()
            onClicked: dialog.model.answer(true)
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            background: Rectangle {
                radius: 10
                color: yesButton.down ? Qt.darker(Theme.brandDark, 1.2) : Theme.brandDark
            }
        }
    }
}
