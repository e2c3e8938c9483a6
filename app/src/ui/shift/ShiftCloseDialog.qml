import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Close the shift?": the counted amounts, which cannot be changed afterwards. "Close shift"
// answers true, Cancel false, and any other way nothing.
Rectangle {
    id: dialog
    TextScale.cap: 1.3
    objectName: "shift-close-dialog"
    property int pageId: -1
    property string cash: ""
    property string upi: ""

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
            objectName: "shift-close-title"
            Layout.fillWidth: true
            text: L10n.texts.shift.shConfirmTitle()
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
                objectName: "shift-close-text"
                width: parent.width
                text: L10n.texts.shift.shConfirmText(dialog.cash, dialog.upi)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            FilledButton {
                objectName: "shift-close-confirm"
                text: L10n.texts.shift.shClose()
                onClicked: pages.close(dialog.pageId, true)
            }
            TextButton {
                objectName: "shift-close-cancel"
                text: L10n.texts.shift.shCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
        }
    }
}
