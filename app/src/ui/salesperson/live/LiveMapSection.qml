import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// The map block of the live tab: a stale banner when the last map refresh failed, the
// painted map in a framed box with its zoom buttons (and, wide, its legend and the selected
// shop's card beside the pin; narrow, "Change area"), the narrow legend, a note when the
// server cut the pins, and, wide, what the map shows. The host holds the selection: the
// section tells it through `selectRequested` and shows whatever `selectedShopId` it gives.
Column {
    id: section
    objectName: "live-map-section"
    property bool wide: false
    // The host's selected shop; empty when none.
    property string selectedShopId: ""
    // The square the wide layout offers the map; below 0 when it offers none.
    property real mapSide: -1
    readonly property alias model: sectionModel
    // A pin was tapped or the card closed: the host stores the id (empty: nothing).
    signal selectRequested(string shopId)
    // The shop's low-stock page and a route to it, from the wide card.
    signal openShopRequested(string shopId, string shopName)
    signal routeRequested(real latitude, real longitude)

    spacing: 10

    LiveMapSectionModel {
        id: sectionModel
        texts: L10n.texts
        wide: section.wide
        selectedShopId: section.selectedShopId
        mapSide: section.mapSide
        availableWidth: section.width
        windowHeight: section.Window.height
        onSelectRequested: shopId => section.selectRequested(shopId)
    }

    Rectangle {
        objectName: "map-stale"
        visible: sectionModel.shown && sectionModel.staleShown
        width: section.width
        height: staleRow.implicitHeight + 16
        radius: 10
        color: "#FEF2F2"
        border.color: "#FECACA"

        Item {
            id: staleRow
            x: 12
            y: 8
            width: parent.width - 24
            implicitHeight: Math.max(staleText.implicitHeight, retryButton.implicitHeight)
            Text {
                id: staleText
                anchors.left: parent.left
                anchors.right: retryButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: sectionModel.staleText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: "#991B1B"
                wrapMode: Text.Wrap
            }
            TextButton {
                id: retryButton
                objectName: "map-retry"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.texts.salespersonFeed.lmRetry()
                enabled: !sectionModel.loading
                onClicked: sectionModel.retry()
            }
        }
    }

    Rectangle {
        id: box
        objectName: "live-map-box"
        visible: sectionModel.shown
        width: section.width
        height: visible ? sectionModel.boxHeight : 0
        radius: 14
        color: "transparent"
        clip: true

        MapCanvas {
            id: canvas
            anchors.fill: parent
            model: sectionModel.canvas
            cornerRadius: box.radius
            onTapped: shopId => sectionModel.tapPin(shopId)
        }

        WideLegend {
            objectName: "map-legend"
            visible: section.wide
            x: 10
            y: 10
            width: Math.min(270, box.width - zoomBox.width - 40)
            radiusKm: sectionModel.radiusKm
        }

        ZoomBox {
            id: zoomBox
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            canZoomIn: sectionModel.canZoomIn
            canZoomOut: sectionModel.canZoomOut
            onZoomIn: sectionModel.zoomIn()
            onZoomOut: sectionModel.zoomOut()
        }

        Button {
            id: changeArea
            objectName: "map-change-area"
            visible: !section.wide
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 10
            width: Math.min(implicitWidth, box.width - 20)
            leftPadding: 14
            rightPadding: 14
            topPadding: 6
            bottomPadding: 6
            text: L10n.texts.salespersonFeed.lmChangeArea()
            font: TextScale.labelLarge
            onClicked: sectionModel.changeArea()
            contentItem: Text {
                text: changeArea.text
                textFormat: Text.PlainText
                font: changeArea.font
                color: Theme.brandDark
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: changeArea.down ? Theme.selectedGround : Theme.surface
                border.color: Theme.border
            }
        }

        // The frame, over the map's edge.
        Rectangle {
            anchors.fill: parent
            radius: box.radius
            color: "transparent"
            border.color: Theme.border
            border.width: 1
        }

        MapPinCard {
            id: card
            visible: section.wide && sectionModel.cardShown
            source: sectionModel
            shopId: sectionModel.cardShown ? section.selectedShopId : ""
            width: sectionModel.cardWidth
            x: sectionModel.cardX
            y: sectionModel.cardY
            onCloseRequested: sectionModel.closeCard()
            onOpenListRequested: (shopId, shopName) => section.openShopRequested(shopId, shopName)
            onRouteRequested: (latitude, longitude) => section.routeRequested(latitude, longitude)
        }
    }

    NarrowLegend {
        visible: sectionModel.shown && !section.wide
        width: section.width
    }

    Text {
        objectName: "map-cut"
        visible: sectionModel.shown && text !== ""
        width: section.width
        text: sectionModel.cutText
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.text
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "map-explain"
        visible: sectionModel.shown && section.wide
        width: section.width
        text: L10n.texts.salespersonFeed.lmExplain()
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
