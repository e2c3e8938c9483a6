import QtQuick
import QtQuick.Controls
import Tavelko.App

// A bottom navigation bar: one destination per item {key, icon, label, badge, badgeKey},
// labels always shown, no selection indicator.
Rectangle {
    id: nav
    property var items: []
    property int selectedIndex: -1
    signal itemSelected(int index)

    anchors.fill: parent
    implicitHeight: 64
    color: Theme.surface

    // A plain Row shared out evenly: the items change with the language and the role, and a
    // Qt Quick layout holding a Repeater reaches rebuilt destinations after they are gone.
    Row {
        id: row
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: nav.items
            delegate: AbstractButton {
                id: dest
                required property var modelData
                required property int index
                readonly property bool selected: index === nav.selectedIndex
                objectName: modelData.key
                width: nav.items.length > 0 ? row.width / nav.items.length : 0
                height: row.height
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: nav.itemSelected(index)
                background: Item {}
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24
                            height: 24
                            MaterialIcon {
                                anchors.centerIn: parent
                                name: dest.modelData.icon
                                color: dest.selected ? Theme.text : Theme.textSecondary
                            }
                            Rectangle {
                                objectName: dest.modelData.badgeKey
                                visible: dest.modelData.badge !== ""
                                anchors { left: parent.right; leftMargin: -8; top: parent.top; topMargin: -4 }
                                height: 16
                                width: Math.max(16, badgeText.implicitWidth + 8)
                                radius: 8
                                color: Theme.error
                                Text {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: dest.modelData.badge
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font: TextScale.labelSmall
                                }
                            }
                        }
                        Text {
                            objectName: dest.objectName + "-label"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: dest.modelData.label
                            textFormat: Text.PlainText
                            font.family: TextScale.labelMedium.family
                            font.pixelSize: Math.round(12 * TextScale.factor)
                            font.weight: dest.selected ? Font.Bold : Font.Medium
                            color: dest.selected ? Theme.text : Theme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
