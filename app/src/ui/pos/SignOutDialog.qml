import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Sign out?" or, on a paired counter, "Unpair this device?": Cancel answers no, the
// confirm button yes; closing it any other way is no.
Rectangle {
    id: dialog
    objectName: "sign-out-dialog"
    property int pageId: -1
    property bool paired: false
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
            objectName: "sign-out-title"
            Layout.fillWidth: true
            text: dialog.paired ? L10n.texts.billingOwner.oaUnpairTitle() : L10n.texts.billingOwner.oaSignOutTitle()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            objectName: "sign-out-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: bodyText.implicitHeight
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyText
                objectName: "sign-out-text"
                width: parent.width
                text: dialog.paired ? L10n.texts.billingOwner.oaUnpairText() : L10n.texts.billingOwner.oaSignOutText()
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
                objectName: "sign-out-cancel"
                text: L10n.texts.shell.exitCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: confirmButton
                objectName: "sign-out-confirm"
                text: dialog.paired ? L10n.texts.billingOwner.oaUnpair() : L10n.texts.billingOwner.oaSignOut()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
