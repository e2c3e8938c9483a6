import QtQuick
import Tavelko.App

// The salesperson's home; its screens come later. The banner at its foot points to sales
// still waiting on this device.
Rectangle {
    objectName: "salesperson-shell"
    color: Theme.page

    SessionRoleSwitchPort {
        id: rolePort
    }
    WaitingSalesBanner {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        port: rolePort
    }
}
