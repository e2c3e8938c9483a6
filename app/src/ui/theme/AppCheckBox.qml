import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's tick box: a brand green square with a white tick when checked, a label that
// wraps beside it. The tick is drawn, so the box needs no image.
CheckBox {
    id: control
    font: TextScale.bodyMedium
    spacing: 10
    padding: 4

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 4
        color: control.checked ? Theme.brand : Theme.surface
        border.width: 2
        border.color: control.checked ? Theme.brand : Theme.textSecondary
        opacity: control.enabled ? 1 : 0.5
        // The tick's short and long strokes, turned about the point where they meet (8, 14.5).
        Item {
            anchors.fill: parent
            visible: control.checked
            Rectangle {
                x: 3
                y: 13.25
                width: 5
                height: 2.5
                radius: 1
                color: "white"
                rotation: 45
                transformOrigin: Item.Right
            }
            Rectangle {
                x: 8
                y: 13.25
                width: 10
                height: 2.5
                radius: 1
                color: "white"
                rotation: -50
                transformOrigin: Item.Left
            }
        }
    }
    contentItem: Text {
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? Theme.text : Theme.textSecondary
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
