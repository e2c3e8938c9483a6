import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's text button: dark green label, no ground.
Button {
    id: control
    // Long labels wrap instead of being cut.
    property bool wrap: false
    // The label's colour while enabled.
    property color textColor: Theme.brandDark
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    font: TextScale.labelLarge
    flat: true
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.textColor : Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.wrap ? Text.Wrap : Text.NoWrap
        elide: control.wrap ? Text.ElideNone : Text.ElideRight
    }
    background: Rectangle {
        radius: 10
        color: control.down ? Theme.brandLight : "transparent"
    }
}
