import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The bottom sheet that moves a person between shopkeeper and salesperson.
Popup {
    id: sheet
    objectName: "role-sheet"
    TextScale.cap: 1.3
    property RoleSwitchPort port
    // A SignInRole.
    property int startRole: SignInRole.Shopkeeper

    parent: Overlay.overlay
    modal: true
    // Keys go to the sheet while it is up, so Escape closes it.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width, 560) : 560
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.min(implicitHeight, parent ? parent.height : implicitHeight)
    padding: 24
    onClosed: roleModel.closed()

    RoleSheetModel {
        id: roleModel
        port: sheet.port
        startRole: sheet.startRole
        texts: L10n.texts
        onCloseRequested: sheet.close()
    }

    background: Rectangle {
        color: Theme.surface
        radius: 20
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 20
            color: Theme.surface
        }
    }

    contentItem: Flickable {
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 8
            Text {
                objectName: "role-sheet-title"
                text: L10n.texts.shell.roleSheetTitle()
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
            }
            // A plain Column around the Repeater: a Qt Quick layout must not hold one directly.
            Column {
                id: roleRows
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: column.spacing
                Repeater {
                    model: RoleListModel {
                        startRole: sheet.startRole
                        texts: L10n.texts
                    }
                    delegate: ItemDelegate {
                        id: row
                        required property int role
                        required property string rowKey
                        required property string iconName
                        required property string label
                        required property bool current
                        objectName: row.rowKey
                        width: roleRows.width
                        implicitHeight: 56
                        enabled: !roleModel.busy
                        onClicked: roleModel.pick(row.role)
                        background: Rectangle {
                            radius: 12
                            color: row.current ? Theme.brandLight : "transparent"
                        }
                        contentItem: RowLayout {
                            spacing: 12
                            MaterialIcon { name: row.iconName; color: Theme.text }
                            Text {
                                Layout.fillWidth: true
                                text: row.label
                                textFormat: Text.PlainText
                                font: TextScale.titleMedium
                                color: row.enabled ? Theme.text : Theme.textSecondary
                            }
                            MaterialIcon {
                                objectName: row.objectName + "-tick"
                                visible: row.current && Theme.iconsAvailable
                                name: "check"
                                color: Theme.brand
                                Accessible.ignored: false
                                Accessible.name: L10n.texts.shell.roleCurrent()
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "role-shop-not-here"
                visible: roleModel.shopNotHereShown
                Layout.fillWidth: true
                text: L10n.texts.shell.roleShopNotHere()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Text {
                objectName: "role-hub-warning"
                visible: roleModel.hubWarningShown
                Layout.fillWidth: true
                text: L10n.texts.shell.roleHubWarning()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.pillText("amber")
            }
            RowLayout {
                objectName: "role-switching"
                visible: roleModel.busy
                spacing: 8
                BusyIndicator { implicitWidth: 20; implicitHeight: 20; running: roleModel.busy }
                Text {
                    text: L10n.texts.shell.roleSwitching()
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
            }
            Text {
                objectName: "role-problem"
                visible: roleModel.problemText !== ""
                Layout.fillWidth: true
                text: roleModel.problemText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.error
            }
        }
    }
}
