import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Asks for the new device's name before its pairing code is made: "Show the code" answers
// the field's text as typed (empty is fine), Cancel or any other way answers nothing.
Rectangle {
    id: dialog
    objectName: "device-name-dialog"
    property int pageId: -1
    // "CASHIER" or "HELPER".
    property string role: "CASHIER"
    readonly property bool cashier: role === "CASHIER"
    // The page host's Enter.
    readonly property Item defaultButton: okButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    MouseArea { anchors.fill: parent }
    Component.onCompleted: nameField.forceActiveFocus()

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 14
        Text {
            objectName: "device-name-title"
            Layout.fillWidth: true
            text: dialog.cashier ? L10n.texts.counters.ctAddCashier() : L10n.texts.counters.ctAddHelper()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: bodyText.implicitHeight
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyText
                objectName: "device-name-text"
                width: parent.width
                text: dialog.cashier ? L10n.texts.counters.ctCashierText() : L10n.texts.counters.ctHelperText()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
        }
        Text {
            Layout.fillWidth: true
            text: L10n.texts.counters.ctNameLabel()
            textFormat: Text.PlainText
            font: TextScale.labelMedium
            color: Theme.textSecondary
        }
        TextField {
            id: nameField
            objectName: "device-name"
            Layout.fillWidth: true
            maximumLength: 40
            font: TextScale.bodyLarge
            placeholderText: dialog.cashier ? L10n.texts.counters.ctCashierCounter() : L10n.texts.counters.ctHelperDevice()
            background: Rectangle {
                radius: 10
                color: Theme.surface
                border.width: nameField.activeFocus ? 2 : 1
                border.color: nameField.activeFocus ? Theme.brand : Theme.border
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "device-name-cancel"
                text: L10n.texts.shell.exitCancel()
                onClicked: pages.close(dialog.pageId)
            }
            FilledButton {
                id: okButton
                objectName: "device-name-ok"
                text: L10n.texts.counters.ctShowCode()
                onClicked: pages.close(dialog.pageId, nameField.text)
            }
        }
    }
}
