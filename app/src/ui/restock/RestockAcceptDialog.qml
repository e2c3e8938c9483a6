import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Accept this stock?": Proceed answers yes, Cancel or any other way of closing no.
Rectangle {
    id: dialog
    objectName: "offer-accept-dialog"
    property int pageId: -1
    property int itemCount: 0
    property string amount: ""
    // The page host's Enter.
    readonly property Item defaultButton: proceedButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 460, 460)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 16
        Text {
            objectName: "offer-accept-title"
            Layout.fillWidth: true
            text: L10n.texts.restock.rsAcceptTitle()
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
                objectName: "offer-accept-text"
                width: parent.width
                text: L10n.texts.restock.rsAcceptText(L10n.texts.common.itemCount(dialog.itemCount), dialog.amount)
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
                objectName: "offer-confirm-cancel"
                text: L10n.texts.restock.rsCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: proceedButton
                objectName: "offer-confirm-yes"
                text: L10n.texts.restock.rsProceed()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
