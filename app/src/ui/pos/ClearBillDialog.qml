import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Clear this bill?", shown through the page stack: Keep answers no, Clear answers yes;
// closing it any other way is no.
Rectangle {
    id: dialog
    objectName: "clear-bill-dialog"
    property int pageId: -1
    property bool isCart: false
    // The page host's Enter; Escape closes it without an answer.
    readonly property Item defaultButton: clearButton
    // A tap on the dim ground closes it, as Keep does.
    readonly property bool closesOnTapOutside: true

    width: Math.min(parent ? parent.width - 48 : 400, 400)
    height: column.implicitHeight + 48
    radius: 20
    color: Theme.surface

    ClearBillDialogModel {
        id: clearModel
        texts: L10n.texts
    }
    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 16
        Text {
            objectName: "clear-bill-title"
            Layout.fillWidth: true
            text: clearModel.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Text {
            objectName: "clear-bill-text"
            Layout.fillWidth: true
            text: L10n.texts.billingCheckout.coClearText()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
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
