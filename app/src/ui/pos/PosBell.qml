import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// What waits for this device: carts from helper devices (devices that take payment) and
// restock offers (the owner). A red dot while anything waits; the menu lists both counts.
// Takes no space on a device that gets neither.
AbstractButton {
    id: bell
    objectName: "pos-bell"
    property PosHeaderModel header
    // On the green band: a round header button with a white icon.
    property bool onGreen: false

    visible: header !== null && header.bellShown
    implicitWidth: visible ? (onGreen ? 44 : 46) : 0
    implicitHeight: visible ? (onGreen ? 44 : 46) : 0
    width: implicitWidth
    height: implicitHeight
    hoverEnabled: true
    Accessible.name: L10n.texts.billingHeader.hdWaitingForYou()
    ToolTip.visible: hovered && !menu.visible
    ToolTip.delay: 700
    ToolTip.text: L10n.texts.billingHeader.hdWaitingForYou()
    onClicked: menu.open()

    background: Rectangle {
        radius: bell.onGreen ? 22 : 12
        color: bell.onGreen ? Qt.rgba(1, 1, 1, bell.down ? 0.26 : 0.16) : (bell.down ? Theme.selectedGround : Theme.surface)
        border.width: bell.onGreen ? 0 : 1
        border.color: Theme.border
    }
    contentItem: Item {
        MaterialIcon {
            id: bellIcon
            anchors.centerIn: parent
            name: "notifications"
            size: 24
            color: bell.onGreen ? "white" : Theme.text
        }
        Rectangle {
            objectName: "pos-bell-dot"
            visible: bell.header !== null && bell.header.bellDot
            width: 9
            height: 9
            radius: 4.5
            color: Theme.error
            border.width: 1
            border.color: bell.onGreen ? Theme.brandDark : Theme.surface
            x: parent.width / 2 + 4
            y: parent.height / 2 - 11
        }
    }

    component Row_: MenuItem {
        id: row
        property string value
        property string glyph
        property string label
        property int count: 0
        objectName: "bell-" + value
        implicitHeight: Math.max(56, rowContent.implicitHeight + 16)
        implicitWidth: 320
        contentItem: RowLayout {
            id: rowContent
            spacing: 12
            MaterialIcon {
                name: row.glyph
                size: 22
                color: Theme.textSecondary
            }
            Text {
                Layout.fillWidth: true
                text: row.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: TextScale.bodyMedium
                color: Theme.text
            }
            Text {
                objectName: "bell-" + row.value + "-count"
                text: L10n.texts.billingHeader.hdCountWaiting(row.count)
                textFormat: Text.PlainText
                maximumLineCount: 1
                font: TextScale.labelMedium
                color: row.count >= 1 ? Theme.error : Theme.textSecondary
            }
        }
        background: Rectangle { color: row.highlighted ? Theme.selectedGround : Theme.surface }
    }

    Menu {
        id: menu
        objectName: "pos-bell-menu"
        TextScale.cap: 1.3
        y: bell.height + 4
        x: Math.min(0, bell.width - width)
        // Rows sit inside the frame, so its border shows all round against the page.
        topPadding: 6
        bottomPadding: 6
        leftPadding: 1
        rightPadding: 1
        background: Rectangle {
            implicitWidth: 320
            radius: 12
            color: Theme.surface
            border.color: Theme.border
        }
        MenuItem {
            objectName: "bell-title"
            enabled: false
            height: 44
            contentItem: Text {
                text: bell.header ? bell.header.bellTitle : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: TextScale.titleSmall
                color: Theme.textSecondary
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { color: Theme.surface; radius: 12 }
        }
        Row_ {
            value: "carts"
            glyph: "inbox"
            label: L10n.texts.billingPages.pgHelperCarts()
            count: bell.header ? bell.header.cartsCount : 0
            visible: bell.header !== null && bell.header.canTakePayment
            height: visible ? implicitHeight : 0
            onTriggered: bell.header.chooseBell(value)
        }
        Row_ {
            value: "offers"
            glyph: "local_shipping"
            label: L10n.texts.billingPages.pgRestockOffers()
            count: bell.header ? bell.header.offersCount : 0
            visible: bell.header !== null && bell.header.owner
            height: visible ? implicitHeight : 0
            onTriggered: bell.header.chooseBell(value)
        }
    }
}
