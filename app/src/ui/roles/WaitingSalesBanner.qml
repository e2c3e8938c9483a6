import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// At the foot of the salesperson's home: sales still waiting on this device; tapping opens
// the role sheet to go back to the shop.
AbstractButton {
    id: banner
    objectName: "waiting-sales-banner"
    property RoleSwitchPort port

    WaitingSalesBannerModel {
        id: bannerModel
        port: banner.port
        texts: L10n.texts
    }

    visible: bannerModel.shown
    implicitHeight: visible ? row.implicitHeight + 24 : 0
    onClicked: sheet.open()
    background: Rectangle { color: Theme.pillGround("amber") }
    contentItem: RowLayout {
        id: row
        spacing: 12
        MaterialIcon { name: "schedule_send"; color: Theme.pillText("amber") }
        Text {
            objectName: "waiting-sales-text"
            Layout.fillWidth: true
            text: bannerModel.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.labelLarge
            color: Theme.pillText("amber")
        }
    }
    leftPadding: 16
    rightPadding: 16

    RoleSheet {
        id: sheet
        port: banner.port
        startRole: SignInRole.Seller
    }
}
