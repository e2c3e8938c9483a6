import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's filled button: brand green, white label, at least 40 high, corners 10.
Button {
    id: control
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 20
    rightPadding: 20
    font: TextScale.labelLarge
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 10
        color: control.enabled ? (control.down ? Theme.brandDark : Theme.brand) : Theme.border
    }
}
