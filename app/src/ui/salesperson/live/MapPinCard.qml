import QtQuick
import QtQuick.Controls
import Tavelko.App

// The card of a tapped green pin: the shop's name with a close button, how much is low and
// how far, its latest low item, the categories it sells, and "Open list" (only when
// something is low) beside "Route". Floating on the wide map it is a white card with a soft
// shadow; in the narrow layout's sheet it stands without a frame.
Item {
    id: card
    property alias shopId: cardModel.shopId
    // The map section whose pins the card reads; without one a pin is given through `model`.
    property alias source: cardModel.source
    property bool inSheet: false
    readonly property alias model: cardModel
    signal closeRequested
    // The shop's low-stock page and a route to it, for the host to open.
    signal openListRequested(string shopId, string shopName)
    signal routeRequested(real latitude, real longitude)

    objectName: "map-card-" + cardModel.shopId
    implicitWidth: 300
    implicitHeight: content.implicitHeight + 2 * frame.padding

    MapPinCardModel {
        id: cardModel
        texts: L10n.texts
        inSheet: card.inSheet
        onOpenListRequested: (shopId, shopName) => card.openListRequested(shopId, shopName)
        onRouteRequested: (latitude, longitude) => card.routeRequested(latitude, longitude)
    }

    Rectangle {
        // A soft shadow under the floating card.
        visible: !card.inSheet
        anchors.fill: frame
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: frame.radius
        color: "#22000000"
    }

    Rectangle {
        id: frame
        readonly property real padding: card.inSheet ? 0 : 14
        anchors.fill: parent
        radius: 14
        color: card.inSheet ? "transparent" : Theme.surface
        border.color: card.inSheet ? "transparent" : Theme.cardBorder
        border.width: card.inSheet ? 0 : 1

        Column {
            id: content
            x: frame.padding
            y: frame.padding
            width: parent.width - 2 * frame.padding
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(nameText.implicitHeight, closeButton.height)

                Text {
                    id: nameText
                    objectName: "map-card-name"
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.rightMargin: 8
                    anchors.top: parent.top
                    text: cardModel.name
                    textFormat: Text.PlainText
                    font: TextScale.titleMedium
                    color: Theme.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AbstractButton {
                    id: closeButton
                    objectName: "map-card-close"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 32
                    height: 32
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: L10n.texts.salespersonFeed.lmClose()
                    ToolTip.visible: hovered
                    ToolTip.delay: 700
                    ToolTip.text: L10n.texts.salespersonFeed.lmClose()
                    onClicked: card.closeRequested()
                    background: Rectangle {
                        radius: 16
                        color: closeButton.down || closeButton.hovered ? Theme.selectedGround : Theme.disabledGround
                    }
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "close"
                            size: 18
                            color: Theme.text
                        }
                    }
                }
            }

            Text {
                objectName: "map-card-count"
                width: parent.width
                text: cardModel.countText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.text
                wrapMode: Text.Wrap
            }

            Rectangle {
                objectName: "map-card-latest"
                visible: cardModel.latestText !== ""
                width: parent.width
                height: latestText.implicitHeight + 12
                radius: 8
                color: "#F3F4F6"
                Text {
                    id: latestText
                    x: 8
                    y: 6
                    width: parent.width - 16
                    text: cardModel.latestText
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Text {
                objectName: "map-card-sells"
                visible: text !== ""
                width: parent.width
                text: cardModel.sellsText
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Row {
                id: buttons
                readonly property real buttonHeight: card.inSheet ? 44 : 40
                readonly property int count: cardModel.hasLow ? 2 : 1
                width: parent.width
                spacing: 8

                FilledButton {
                    objectName: "map-card-open"
                    visible: cardModel.hasLow
                    width: (buttons.width - (buttons.count - 1) * buttons.spacing) / buttons.count
                    height: buttons.buttonHeight
                    implicitHeight: buttons.buttonHeight
                    leftPadding: 8
                    rightPadding: 8
                    text: L10n.texts.salespersonFeed.lmOpenList()
                    background: Rectangle {
                        radius: 10
                        color: parent.down ? "#0B3D22" : "#14532D"
                    }
                    onClicked: cardModel.openList()
                }
                OutlinedButton {
                    id: routeButton
                    objectName: "map-card-route"
                    width: (buttons.width - (buttons.count - 1) * buttons.spacing) / buttons.count
                    height: buttons.buttonHeight
                    implicitHeight: buttons.buttonHeight
                    leftPadding: 8
                    rightPadding: 8
                    text: L10n.texts.salespersonFeed.lmRoute()
                    onClicked: cardModel.openRoute()
                    contentItem: Item {
                        implicitHeight: routeLabel.implicitHeight
                        Row {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            spacing: 4
                            MaterialIcon {
                                id: routeIcon
                                anchors.verticalCenter: parent.verticalCenter
                                name: "directions"
                                size: 18
                                color: Theme.chipText
                            }
                            Text {
                                id: routeLabel
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, routeButton.availableWidth - routeIcon.width - 4)
                                text: routeButton.text
                                textFormat: Text.PlainText
                                font: routeButton.font
                                color: Theme.chipText
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "map-card-help"
                visible: cardModel.showsHelp
                width: parent.width
                text: L10n.texts.salespersonFeed.lmCardHelp()
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
