import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The banner about carts that just arrived at this counter, under the screen's header:
// "Open" opens the carts inbox, "Dismiss" hides it; it hides itself after 15 seconds.
Rectangle {
    id: popup
    objectName: "handover-popup"
    property PosHeaderModel header
    visible: header !== null && header.popupShown
    implicitHeight: visible ? popupRow.implicitHeight + 16 : 0
    radius: 12
    color: Theme.brandLight
    border.color: Theme.brand
    border.width: 1
    RowLayout {
        id: popupRow
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 14; rightMargin: 8 }
        spacing: 10
        MaterialIcon {
            name: "inbox"
            color: Theme.brandDark
        }
        Text {
            objectName: "handover-popup-text"
            Layout.fillWidth: true
            text: popup.header ? popup.header.popupText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: TextScale.labelLarge
            color: Theme.brandDark
        }
        TextButton {
            objectName: "handover-popup-open"
            text: L10n.texts.billingHeader.hdOpen()
            onClicked: popup.header.inbox()
        }
        TextButton {
            objectName: "handover-popup-dismiss"
            text: L10n.texts.billingHeader.hdDismiss()
            onClicked: popup.header.hidePopup()
        }
    }
}
