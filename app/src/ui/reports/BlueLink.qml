import QtQuick
import QtQuick.Controls
import Tavelko.App

// Link-like green text in a small rounded touch area.
AbstractButton {
    id: link
    implicitWidth: linkText.implicitWidth + 12
    implicitHeight: linkText.implicitHeight + 8
    Accessible.role: Accessible.Link
    Accessible.name: text
    background: Rectangle {
        radius: 6
        color: link.down || link.hovered ? Theme.brandLight : "transparent"
    }
    contentItem: Text {
        id: linkText
        text: link.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(13 * TextScale.factor)
        font.weight: Font.Medium
        color: Theme.brand
    }
}
