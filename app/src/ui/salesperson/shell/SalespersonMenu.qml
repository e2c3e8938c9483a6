import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// The salesperson's "More" menu. In the shell's rail: the menu button alone. In a page
// header: the role chip and, unless the window is wide (the rail holds the menu then), the
// menu button after it.
Row {
    id: view
    property bool inRail: false
    // On the green band of a narrow page header: white symbols.
    property bool onGreenBand: false
    spacing: 6

    SalespersonMenuModel {
        id: menuModel
        texts: L10n.texts
        inRail: view.inRail
        windowWidth: view.Window.width
        windowHeight: view.Window.height
    }
    SessionRoleSwitchPort { id: rolePort }

    RoleChip {
        visible: menuModel.showsRoleChip && port !== null && port.chipVisible
        anchors.verticalCenter: parent.verticalCenter
        port: rolePort
        startRole: SignInRole.Seller
        onGreenBand: view.onGreenBand
    }

    AbstractButton {
        id: face
        objectName: "salesperson-menu"
        visible: menuModel.showsMenuButton
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 44
        implicitHeight: 44
        hoverEnabled: true
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: L10n.texts.shell.spMore()
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 700
        ToolTip.text: L10n.texts.shell.spMore()
        onClicked: menu.open()

        background: Rectangle {
            radius: 22
            color: face.down || face.hovered ? (view.onGreenBand ? Qt.rgba(1, 1, 1, 0.16) : Theme.selectedGround)
                                             : "transparent"
        }
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: "more_vert"
                size: 24
                color: view.onGreenBand ? "white" : Theme.text
            }
        }

        Menu {
            id: menu
            objectName: "salesperson-menu-list"
            // In the rail the menu opens beside the button; in a header under it, kept inside
            // the window by the popup.
            x: view.inRail ? face.width + 4 : face.width - width
            y: view.inRail ? face.height - height : face.height + 4
            topPadding: 6
            bottomPadding: 6
            leftPadding: 1
            rightPadding: 1
            background: Rectangle {
                implicitWidth: 260
                radius: 12
                color: Theme.surface
                border.color: Theme.border
            }
            Instantiator {
                // Built when the menu opens, in the language of that moment.
                model: menu.visible ? menuModel.entries : []
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    objectName: modelData.key
                    text: modelData.value === "language" ? L10n.texts.shell.languageTitle() : modelData.label
                    height: 48
                    implicitWidth: 260
                    leftPadding: 16
                    rightPadding: 16
                    contentItem: Item {
                        LanguageMenuLabel {
                            visible: entry.modelData.value === "language"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            visible: entry.modelData.value !== "language"
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                            text: entry.modelData.label
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font: TextScale.bodyMedium
                            color: Theme.text
                        }
                    }
                    background: Rectangle { color: entry.highlighted ? Theme.selectedGround : Theme.surface }
                    onTriggered: menuModel.choose(modelData.value)
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
}
