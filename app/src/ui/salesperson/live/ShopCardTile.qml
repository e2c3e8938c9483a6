import QtQuick
import QtQuick.Controls
import Tavelko.App

// One shop of the live list: its name, how many items run low, the latest of them, its
// distance and a route button. It keeps no state: a tap on the card asks to open the shop,
// a tap on the route button asks for the route; the host decides what happens.
Item {
    id: tile
    required property string shopId
    required property string shopName
    required property string countText
    required property string latestText
    // Empty when the distance is not known.
    required property string distanceText
    required property string routeTip
    // The shop is the one chosen on the map.
    required property bool chosen
    signal opened()
    signal routeAsked()

    objectName: "shop-" + shopId
    implicitHeight: card.implicitHeight + 4

    // The chosen card's outer box: a light green ring around it.
    Rectangle {
        objectName: tile.chosen ? "shop-chosen-" + tile.shopId : ""
        visible: tile.chosen
        anchors.fill: parent
        radius: 16
        color: "#BBF7D0"
    }

    Rectangle {
        id: card
        anchors { fill: parent; margins: 2 }
        implicitHeight: Math.max(left.implicitHeight, right.implicitHeight) + 24
        radius: 14
        color: "white"
        border.color: tile.chosen ? "#15803D" : "#E5E7EB"
        border.width: tile.chosen ? 1.5 : 1

        TapHandler {
            onTapped: tile.opened()
        }

        Column {
            id: left
            anchors { left: parent.left; right: right.left; top: parent.top; margins: 12; rightMargin: 8 }
            spacing: 6
            Text {
                objectName: "shop-name-" + tile.shopId
                width: parent.width
                text: tile.shopName
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: TextScale.titleMedium.family
                font.weight: Font.DemiBold
                font.pixelSize: Math.round(16 * TextScale.factor)
                color: Theme.text
            }
            Text {
                objectName: "shop-count-" + tile.shopId
                width: parent.width
                text: tile.countText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Rectangle {
                width: parent.width
                height: latest.implicitHeight + 12
                radius: 8
                color: "#E5E7EB"
                Text {
                    id: latest
                    objectName: "shop-latest-" + tile.shopId
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
                    text: tile.latestText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: TextScale.bodySmall
                    color: Theme.text
                }
            }
        }

        Column {
            id: right
            anchors { right: parent.right; top: parent.top; margins: 8 }
            spacing: 2
            Text {
                objectName: "shop-distance-" + tile.shopId
                visible: tile.distanceText !== ""
                anchors.right: parent.right
                rightPadding: 4
                topPadding: 4
                text: tile.distanceText
                textFormat: Text.PlainText
                font: TextScale.titleSmall
                color: Theme.text
            }
            AbstractButton {
                id: route
                objectName: "route-" + tile.shopId
                anchors.right: parent.right
                implicitWidth: 44
                implicitHeight: 44
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: tile.routeTip
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: tile.routeTip
                onClicked: tile.routeAsked()
                background: Rectangle {
                    radius: 22
                    color: route.down || route.hovered ? Theme.selectedGround : "transparent"
                }
                contentItem: Item {
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "directions"
                        size: 24
                        color: Theme.brandDark
                    }
                }
            }
        }
    }
}
