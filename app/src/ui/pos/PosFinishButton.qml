import QtQuick
import QtQuick.Controls
import Tavelko.App

// The big action at the foot of a bill form. Inactive: light grey and cannot be pressed.
// The key (objectName) sits on the pressable part.
Item {
    id: control
    property string label
    property string icon
    property bool active: true
    readonly property alias down: press.down
    signal triggered()

    implicitHeight: 54
    implicitWidth: 200
    height: 54

    AbstractButton {
        id: press
        objectName: control.objectName !== "" ? control.objectName + "-press" : ""
        anchors.fill: parent
        enabled: control.active
        text: control.label
        Accessible.role: Accessible.Button
        Accessible.name: control.label
        onClicked: if (control.active) control.triggered()

        background: Rectangle {
            radius: 12
            color: control.active ? Theme.brand : Theme.disabledGround
            gradient: control.active ? green : null
            opacity: press.down ? 0.85 : 1
            Gradient {
                id: green
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: PosStyle.finishStart }
                GradientStop { position: 1; color: PosStyle.finishEnd }
            }
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8
                MaterialIcon {
                    id: finishIcon
                    name: control.icon
                    size: 22
                    color: control.active ? "white" : Theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    // Scaled down to stay on one line.
                    width: Math.min(implicitWidth, control.width - 24 - (finishIcon.visible ? finishIcon.width + 8 : 0))
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.label
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    verticalAlignment: Text.AlignVCenter
                    font.family: TextScale.titleLarge.family
                    font.pixelSize: Math.round(18 * TextScale.factor)
                    font.bold: true
                    color: control.active ? "white" : Theme.textSecondary
                }
            }
        }
    }
}
