import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Remove <name>?": what removing a counter does; Remove answers true, Cancel false, and
// any other way nothing.
Rectangle {
    id: dialog
    objectName: "remove-device-dialog"
    property int pageId: -1
    property string name: ""
    property string counterCode: ""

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
            objectName: "remove-title"
            Layout.fillWidth: true
            text: L10n.texts.counters.ctRemoveTitle(dialog.name)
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
                objectName: "remove-text"
                width: parent.width
                text: L10n.texts.counters.ctRemoveText(dialog.counterCode)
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
                objectName: "remove-cancel"
                text: L10n.texts.shell.exitCancel()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                objectName: "remove-confirm"
                text: L10n.texts.counters.ctRemove()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
