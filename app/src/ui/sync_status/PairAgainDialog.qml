import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Pair this device again?": "Remove and pair again" answers yes, Cancel or any other way
// of closing no. Enter presses nothing here: a scanner's Enter must never wipe the device.
Rectangle {
    id: dialog
    objectName: "pair-again-dialog"
    property int pageId: -1
    // The changes on this device that the shop has not received.
    property int waiting: 0

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 460, 460)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    PairAgainDialogModel {
        id: dialogModel
        texts: L10n.texts
        waiting: dialog.waiting
    }
    // Taps on the frame stay in the dialog.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 16
        Text {
            objectName: "pair-again-title"
            Layout.fillWidth: true
            text: L10n.texts.syncSheets.paTitle()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            objectName: "pair-again-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: bodyText.implicitHeight
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Text {
                id: bodyText
                objectName: "pair-again-text"
                width: parent.width
                text: dialogModel.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
        }
        // The confirm button at the trailing end; on a narrow window Cancel wraps under it.
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            FilledButton {
                objectName: "pair-again-confirm"
                text: L10n.texts.syncSheets.paConfirm()
                onClicked: pages.close(dialog.pageId, true)
            }
            TextButton {
                objectName: "pair-again-cancel"
                text: L10n.texts.syncSheets.paCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
        }
    }
}
