import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Makes the cashier confirm, with the amounts in bold, that the money was received. Shown
// through the page stack; any way of closing it other than "Yes, complete bill" answers no.
Rectangle {
    id: dialog
    objectName: "complete-bill-dialog"
    property int pageId: -1
    // The question, as its model reads it from the page stack.
    property string kind: ""
    property var total: 0
    property var cash: 0
    property var upi: 0
    // The page host's Enter; Escape closes it without an answer.
    readonly property Item defaultButton: yesButton
    // A tap on the dim ground closes it, as Go back does.
    readonly property bool closesOnTapOutside: true

    readonly property CompleteBillDialogModel model: CompleteBillDialogModel {
        texts: L10n.texts
    }

    width: Math.max(0, Math.min(420, (parent ? parent.width : 420) - 48))
    height: column.implicitHeight
    radius: 20
    color: Theme.surface

    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0
        Label {
            objectName: "complete-bill-title"
            Layout.fillWidth: true
            text: L10n.texts.billingState.bsCompleteTitle()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            padding: 24
            bottomPadding: 0
            wrapMode: Text.Wrap
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.margins: 24
            Layout.preferredHeight: Math.min(bodyText.implicitHeight, 280)
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyText
                objectName: "complete-bill-text"
                width: flick.width
                // Escaped by the model except for its bold runs.
                text: dialog.model.styledText
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.text
            }
        }
        RowLayout {
            Layout.fillWidth: true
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
}
