import QtQuick
import QtQuick.Controls
import Tavelko.App

// The theme's radio choice: a brand green dot when chosen, a label that wraps beside it.
RadioButton {
    id: control
    font: TextScale.bodyMedium
    spacing: 10
    padding: 4

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: Theme.surface
        border.width: 2
        border.color: control.checked ? Theme.brand : Theme.textSecondary
        opacity: control.enabled ? 1 : 0.5
        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.brand
            visible: control.checked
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
