import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A labelled tap field that shows a chosen value with a drop-down arrow; the error shows
// under it.
Column {
    id: root
    property string key
    property string label
    property string value
    property string error
    signal tapped()

    spacing: 4

    Text {
        width: parent.width
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.labelMedium
        color: root.error !== "" ? Theme.error : Theme.textSecondary
    }
    AbstractButton {
        id: box
        objectName: root.key
        width: parent.width
        implicitHeight: 44
        onClicked: root.tapped()
        background: Rectangle {
            radius: 10
            color: box.enabled ? Theme.surface : Theme.disabledGround
            border.width: box.activeFocus ? 2 : 1
            border.color: root.error !== "" ? Theme.error : box.activeFocus ? Theme.brand : Theme.border
        }
        contentItem: RowLayout {
            spacing: 8
            Text {
                objectName: root.key + "-value"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: TextScale.bodyLarge
                color: Theme.text
            }
            Text {
                Layout.rightMargin: 12
                text: "▾"
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.textSecondary
            }
        }
    }
    Text {
        objectName: root.key + "-error"
        width: parent.width
        visible: root.error !== ""
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: TextScale.bodySmall
        color: Theme.error
    }
}
