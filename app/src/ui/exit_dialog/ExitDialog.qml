import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The question before the app closes. It follows its prompt: opens when asked, and any way
// of closing it other than "Exit" answers no.
AppDialog {
    id: dialog
    objectName: "exit-dialog"
    defaultButton: exitButton
    cancelButton: noButton
    property ExitPrompt prompt

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, (parent ? parent.width : 400) - 48)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    Connections {
        target: dialog.prompt
        function onOpenChanged() {
            if (dialog.prompt.open) dialog.open()
            else dialog.close()
        }
    }
    onClosed: if (prompt && prompt.open) prompt.answer(false)
    Binding {
        target: dialog.prompt
        property: "texts"
        value: L10n.texts
        when: dialog.prompt !== null
    }

    background: Rectangle {
        color: Theme.surface
        radius: 20
    }

    header: Label {
        objectName: "exit-title"
        text: L10n.texts.shell.exitTitle()
        textFormat: Text.PlainText
        font: TextScale.titleLarge
        color: Theme.text
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
    }

    contentItem: Flickable {
        implicitHeight: Math.min(bodyText.implicitHeight, 240)
        contentHeight: bodyText.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: bodyText
            objectName: "exit-text"
            width: parent.width
            text: dialog.prompt ? dialog.prompt.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.text
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        TextButton {
            id: noButton
            objectName: "exit-cancel"
            text: L10n.texts.shell.exitCancel()
            onClicked: dialog.prompt.answer(false)
            Layout.bottomMargin: 20
        }
        FilledButton {
            id: exitButton
            objectName: "exit-yes"
            text: L10n.texts.shell.exitYes()
            onClicked: dialog.prompt.answer(true)
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
        }
    }
}
