import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The side rail of the wide layout: the brand symbol, one button per item, an optional footer.
// Items are {key, icon, label}; the callers build them (the keys included).
Rectangle {
    id: rail
    objectName: "shell-rail"
    TextScale.cap: 1.3
    property var items: []
    property int selectedIndex: -1
    property Component footer: null
    signal itemSelected(int index)

    implicitWidth: 84
    width: 84
    color: Theme.surface

    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: Theme.divider
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: 1
        anchors.topMargin: 16
        spacing: 12

        BrandSymbol {
            objectName: "shell-rail-logo"
            size: 40
            Layout.alignment: Qt.AlignHCenter
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: buttons.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: buttons
                width: parent.width
                spacing: 4
                Repeater {
                    model: rail.items
                    delegate: RailButton {
                        required property var modelData
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: modelData.key
                        label: modelData.label
                        iconName: modelData.icon
                        selected: index === rail.selectedIndex
                        onClicked: rail.itemSelected(index)
                    }
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: rail.footer
            active: rail.footer !== null
            visible: active
        }
    }
}
