import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Sign out?": Cancel answers no, "Sign out" yes; closing it any other way answers nothing.
// When this device also holds a shop, it says that the shop's data goes too.
Rectangle {
    id: dialog
    objectName: "salesperson-sign-out-dialog"
    TextScale.cap: 1.3
    property int pageId: -1
    property bool wipesShop: false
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
            objectName: "salesperson-sign-out-title"
            Layout.fillWidth: true
            text: L10n.texts.shell.spSignOutTitle()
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
            Column {
                id: body
                width: parent.width
                spacing: 8
                Text {
                    objectName: "salesperson-sign-out-text"
                    width: parent.width
                    text: L10n.texts.shell.spSignOutText()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "salesperson-sign-out-shop"
                    visible: dialog.wipesShop
                    width: parent.width
                    text: L10n.texts.shell.spSignOutWipesShop()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "salesperson-sign-out-cancel"
                text: L10n.texts.shell.spCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: confirmButton
                objectName: "salesperson-sign-out-confirm"
                text: L10n.texts.shell.spSignOut()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
