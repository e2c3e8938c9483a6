import QtQuick
import QtQuick.Controls
import Tavelko.App

// The owner's menu or a paired device's menu. Wide: the profile chip is the face and the
// menu opens under it. Phone: a three-dot icon, white on the green band, and the menu opens
// over it. Rows are 48 high; the language row shows the language label.
AbstractButton {
    id: face
    // [{key, label, icon, enabled}].
    property var entries: []
    // Key of the first, disabled information row ("device-menu-info"), if any.
    property string infoKey: ""
    property bool showDot: false
    property string dotKey: ""
    // Wide: the profile chip of this counter code.
    property bool chip: false
    property string counterCode
    property bool onGreen: false
    signal chosen(string key)
    // The rows are made when the menu first opens: a start builds none of them.
    property bool rowsMade: false

    hoverEnabled: true
    implicitWidth: chip ? chipFace.implicitWidth : 44
    implicitHeight: chip ? chipFace.implicitHeight : 44
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: chip ? L10n.texts.billingHeader.hdYourMenu() : L10n.texts.billingHeader.hdMore()
    ToolTip.visible: hovered && !menu.visible
    ToolTip.delay: 700
    ToolTip.text: chip ? L10n.texts.billingHeader.hdYourMenu() : L10n.texts.billingHeader.hdMore()
    onClicked: {
        rowsMade = true
        menu.open()
    }

    background: Rectangle {
        radius: face.chip ? 24 : 22
        color: face.down ? (face.onGreen ? Qt.rgba(1, 1, 1, 0.16) : Theme.selectedGround) : "transparent"
    }
    contentItem: Item {
        ProfileChip {
            id: chipFace
            visible: face.chip
            anchors.centerIn: parent
            counterCode: face.counterCode
        }
        MaterialIcon {
            id: dots
            visible: !face.chip
            anchors.centerIn: parent
            name: "more_vert"
            size: 24
            color: face.onGreen ? "white" : Theme.text
        }
        Rectangle {
            objectName: face.dotKey
            visible: face.showDot
            width: 9
            height: 9
            radius: 4.5
            color: Theme.error
            border.width: 1
            border.color: face.onGreen ? Theme.brandDark : Theme.surface
            x: face.chip ? chipFace.x + 34 : parent.width / 2 + 5
            y: face.chip ? chipFace.y + 2 : parent.height / 2 - 12
        }
    }

    Menu {
        id: menu
        objectName: face.objectName + "-list"
        // Under the chip; over the three dots, kept inside the window by the popup.
        y: face.chip ? face.height + 4 : 0
        x: face.width - width
        // Rows sit inside the frame, so its border shows all round against the page.
        topPadding: 6
        bottomPadding: 6
        leftPadding: 1
        rightPadding: 1
        background: Rectangle {
            implicitWidth: 280
            radius: 12
            color: Theme.surface
            border.color: Theme.border
        }
        Instantiator {
            model: face.rowsMade ? face.entries : []
            delegate: MenuItem {
                id: entry
                required property var modelData
                required property int index
                readonly property string key: modelData.key !== undefined ? modelData.key : ""
                // The device menu's first row tells the counter and role.
                readonly property bool info: face.infoKey !== "" && index === 0
                objectName: info ? face.infoKey : face.objectName + "-" + key
                enabled: !info && (modelData.enabled === undefined || modelData.enabled)
                text: modelData.label !== undefined ? modelData.label : ""
                height: 48
                implicitWidth: 280
                contentItem: Item {
                    LanguageMenuLabel {
                        visible: entry.key === "language"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Row {
                        visible: entry.key !== "language"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 12
                        MaterialIcon {
                            name: entry.modelData.icon !== undefined ? entry.modelData.icon : ""
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - x
                            text: entry.modelData.label !== undefined ? entry.modelData.label : ""
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font: TextScale.bodyMedium
                            color: entry.info ? Theme.textSecondary : Theme.text
                        }
                    }
                }
                background: Rectangle { color: entry.highlighted ? Theme.selectedGround : Theme.surface }
                onTriggered: face.chosen(key)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
