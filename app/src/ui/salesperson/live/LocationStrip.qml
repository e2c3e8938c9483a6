import QtQuick
import Tavelko.App

// The one notice above the live list that says why distances are or are not shown, with
// the actions that can change that. Nothing at all when `stripKey` is empty.
Item {
    id: strip
    // The notice's key; empty when there is nothing to say.
    property string stripKey
    property string text
    // Each {key, label, enabled}.
    property var actions: []
    signal actionTapped(string key)

    visible: stripKey !== ""
    implicitHeight: visible ? box.implicitHeight + 8 : 0

    Rectangle {
        id: box
        objectName: strip.stripKey
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 12; rightMargin: 12 }
        height: implicitHeight
        implicitHeight: content.implicitHeight + 8 + (strip.actions.length > 0 ? 0 : 6)
        radius: 12
        color: "#DCFCE7"
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; topMargin: 8 }
            spacing: 2
            Text {
                objectName: strip.stripKey + "-text"
                width: parent.width
                text: strip.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: "#166534"
            }
            Flow {
                visible: strip.actions.length > 0
                width: parent.width
                layoutDirection: Qt.RightToLeft
                spacing: 4
                Repeater {
                    model: strip.actions
                    TextButton {
                        required property var modelData
                        objectName: modelData.key
                        text: modelData.label
                        enabled: modelData.enabled
                        textColor: "#166534"
                        onClicked: strip.actionTapped(modelData.key)
                    }
                }
            }
        }
    }
}
