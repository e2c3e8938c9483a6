import QtQuick
import QtQuick.Controls
import Tavelko.App

// The header entry to the role sheet. Shown only when the person has both roles and the
// build-time switch is on (it is off), so it takes no space.
AbstractButton {
    id: chip
    objectName: "role-chip"
    property RoleSwitchPort port
    // A SignInRole.
    property int startRole: SignInRole.Shopkeeper
    property bool onGreenBand: false

    visible: port !== null && port.chipVisible
    implicitWidth: visible ? label.implicitWidth + 24 : 0
    implicitHeight: visible ? 32 : 0
    onClicked: sheet.open()

    background: Rectangle {
        radius: height / 2
        color: chip.onGreenBand ? Qt.rgba(1, 1, 1, 0.16) : Theme.brandLight
    }
    contentItem: Text {
        id: label
        text: chip.startRole === SignInRole.Seller ? L10n.texts.shell.roleSalesperson() : L10n.texts.shell.roleShopkeeper()
        textFormat: Text.PlainText
        font: TextScale.labelMedium
        color: chip.onGreenBand ? "white" : Theme.brand
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    RoleSheet {
        id: sheet
        port: chip.port
        startRole: chip.startRole
    }
}
