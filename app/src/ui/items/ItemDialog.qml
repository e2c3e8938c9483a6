import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A dialog of the item page: a title, a text, and one or two buttons. The "yes" button
// closes it with true, the other with false; all texts come from the opener.
Rectangle {
    id: dialog
    objectName: key
    property int pageId: -1
    property string key
    property string title
    property string text
    property string noKey
    property string noText
    property string yesKey
    property string yesText
    property bool danger: false
    // The page host's Enter.
    readonly property Item defaultButton: yesButton

    PageStackModel { id: pages }

    width: Math.max(0, Math.min(440, (parent ? parent.width : 440) - 48))
    height: column.implicitHeight + 48
    radius: 20
    color: Theme.surface

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: dialog.width - 48
        spacing: 16
        Text {
            objectName: dialog.key + "-title"
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Text {
            objectName: dialog.key + "-text"
            Layout.fillWidth: true
            text: dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            FilledButton {
                id: yesButton
                objectName: dialog.yesKey
                text: dialog.yesText
                onClicked: pages.close(dialog.pageId, true)
                background: Rectangle {
                    radius: 10
                    color: dialog.danger ? Theme.error : Theme.brand
                }
            }
            TextButton {
                objectName: dialog.noKey
                visible: dialog.noText !== ""
                text: dialog.noText
                onClicked: pages.close(dialog.pageId, false)
            }
        }
    }
}
