import QtQuick
import Tavelko.App

// Marks figures and controls that only the owner sees; compact tiles give it a shorter word
// and less room.
Rectangle {
    property alias text: label.text
    property bool compact: false
    objectName: "owner-only-badge"
    implicitWidth: label.implicitWidth + (compact ? 10 : 12)
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: Theme.disabledGround
    Text {
        id: label
        anchors.centerIn: parent
        text: L10n.texts.common.ownerOnly()
        textFormat: Text.PlainText
        font: TextScale.labelSmall
        color: Theme.textSecondary
    }
}
