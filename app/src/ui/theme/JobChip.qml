import QtQuick
import Tavelko.App

// A small pill naming a device's job; muted ones are grey.
Rectangle {
    property string label
    property bool muted: false
    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 6
    radius: height / 2
    color: muted ? Theme.disabledGround : Theme.jobChipGround
    Text {
        id: text
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        text: parent.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: TextScale.labelSmall
        color: parent.muted ? Theme.textSecondary : Theme.jobChipText
    }
}
