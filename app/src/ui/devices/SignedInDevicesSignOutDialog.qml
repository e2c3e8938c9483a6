import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Sign out <device>?": "Sign out" answers yes, Cancel or any other way of closing no.
Rectangle {
    id: dialog
    objectName: "devices-sign-out-one-dialog"
    property int pageId: -1
    property string name: ""
    // The page host's Enter.
    readonly property Item defaultButton: confirmButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 460, 460)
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
            objectName: "devices-sign-out-one-title"
            Layout.fillWidth: true
            text: L10n.texts.signedIn.sdSignOutOneTitle(dialog.name)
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
                objectName: "devices-sign-out-one-body"
                width: parent.width
                text: L10n.texts.signedIn.sdSignOutOneBody()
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
                objectName: "devices-sign-out-one-cancel"
                text: L10n.texts.signedIn.sdCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: confirmButton
                objectName: "devices-sign-out-one-confirm"
                text: L10n.texts.signedIn.sdSignOut()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
