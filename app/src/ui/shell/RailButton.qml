import QtQuick
import QtQuick.Controls
import Tavelko.App

// One rail entry: icon over a label of at most two lines.
AbstractButton {
    id: button
    property string label
    property string iconName
    property bool selected: false

    width: 68
    implicitHeight: content.implicitHeight + 16
    checkable: false
    checked: selected
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: 12
        color: button.selected ? Theme.selectedGround : (button.hovered ? Theme.disabledGround : "transparent")
    }

    contentItem: Item {
        implicitHeight: content.implicitHeight
        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width
            spacing: 4
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: button.iconName
                color: button.selected ? Theme.text : Theme.textSecondary
            }
            Text {
                objectName: button.objectName + "-label"
                width: parent.width
                text: button.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: TextScale.labelMedium.family
                font.pixelSize: Math.round(12 * TextScale.factor)
                font.weight: button.selected ? Font.Bold : Font.Medium
                color: button.selected ? Theme.text : Theme.textSecondary
            }
        }
    }
}
