import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's outlined button: white with a grey border and dark grey text.
Button {
    id: control
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    font: TextScale.labelLarge
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.chipText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 10
        color: control.down ? Theme.disabledGround : Theme.surface
        border.color: Theme.border
        border.width: 1
    }
}
