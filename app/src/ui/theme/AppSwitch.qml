import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's switch: its label takes the free width and wraps, the switch sits at the end,
// its track brand green when on.
Switch {
    id: control
    font: TextScale.bodyLarge
    spacing: 12
    padding: 4

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Theme.brand : Theme.border
        opacity: control.enabled ? 1 : 0.5
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: "white"
            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }
    }
    contentItem: Text {
        leftPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? Theme.text : Theme.textSecondary
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
