import QtQuick
import Tavelko.App

// The passing notice at the foot of a handover view: what the screens say through the
// billing messages, a few seconds each; a tap takes it away.
Rectangle {
    id: notice
    property string key: "handover-notice"
    objectName: key
    visible: messages.showing
    height: noticeText.implicitHeight + 24
    radius: 10
    color: Theme.brandDark
    z: 10

    PosMessageBar { id: messages }

    Text {
        id: noticeText
        objectName: notice.key + "-text"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        text: messages.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font: TextScale.bodyMedium
    }
    MouseArea {
        anchors.fill: parent
        onClicked: messages.dismiss()
    }
}
