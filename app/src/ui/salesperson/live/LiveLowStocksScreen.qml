import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The salesperson's Live Low Stocks tab: the nearby shops with low stock as a list of shop
// cards beside the painted map (wide) or under it (narrow), one selection shared by both.
// The screen holds nothing but that selection; the live list's state decides the rest.
Rectangle {
    id: screen
    objectName: "live-low-stocks"
    TextScale.cap: 1.3
    color: Theme.page
    readonly property LiveLowStocksModel model: liveModel
    // The shown map section's model, whose pins the sheet's card reads.
    property LiveMapSectionModel mapSource: null

    RouteOpener { id: routes }

    LiveLowStocksModel {
        id: liveModel
        texts: L10n.texts
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SalesPageHeader {
            Layout.fillWidth: true
            title: liveModel.title
            subtitle: liveModel.subtitle
            subtitleKey: "map-summary"
            subtitleLines: 2
            wide: liveModel.wide
            actions: [
                OutlinedButton {
                    objectName: liveModel.wide ? "home-refresh" : ""
                    visible: liveModel.wide
                    enabled: !liveModel.loading
                    text: L10n.texts.salespersonLive.slRefresh()
                    icon.name: ""
                    onClicked: liveModel.refresh()
                },
                OutlinedButton {
                    objectName: liveModel.wide ? "map-change-area" : ""
                    visible: liveModel.wide
                    text: L10n.texts.salespersonLive.slChangeArea()
                    onClicked: liveModel.changeArea()
                },
                AbstractButton {
                    id: narrowRefresh
                    objectName: liveModel.wide ? "" : "home-refresh"
                    visible: !liveModel.wide
                    enabled: !liveModel.loading
                    implicitWidth: 44
                    implicitHeight: 44
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: L10n.texts.salespersonLive.slRefresh()
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: L10n.texts.salespersonLive.slRefresh()
                    onClicked: liveModel.refresh()
                    background: Rectangle {
                        radius: 22
                        color: narrowRefresh.down || narrowRefresh.hovered ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
                    }
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "refresh"
                            size: 24
                            color: "white"
                            opacity: narrowRefresh.enabled ? 1 : 0.5
                        }
                    }
                },
                SalespersonMenu {
                    onGreenBand: !liveModel.wide
                }
            ]
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Not an active salesperson: nothing else under the header.
            Loader {
                objectName: "home-inactive"
                anchors.fill: parent
                active: liveModel.body === LiveLowStocksModel.Inactive
                visible: active
                sourceComponent: AccessInactiveView {}
            }

            BusyIndicator {
                objectName: "home-loading"
                anchors.centerIn: parent
                visible: liveModel.body === LiveLowStocksModel.Loading
                running: visible
            }

            // Nothing loaded yet and the load failed.
            Loader {
                objectName: "home-problem"
                anchors.fill: parent
                active: liveModel.body === LiveLowStocksModel.Problem
                visible: active
                sourceComponent: FeedErrorView {
                    problemText: liveModel.problemText
                    offline: liveModel.problemOffline
                    onRetry: liveModel.refresh()
                }
            }

            Loader {
                anchors.fill: parent
                active: liveModel.body === LiveLowStocksModel.Loaded
                sourceComponent: liveModel.wide ? wideLayout : narrowLayout
            }
        }
    }

    // The narrow window's sheet with the chosen pin's card, over the bottom of the body.
    PinSheet {
        visible: liveModel.sheetShown && liveModel.body === LiveLowStocksModel.Loaded
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        z: 5
        MapPinCard {
            width: parent.width
            inSheet: true
            source: screen.mapSource
            shopId: liveModel.chosenShopId
            onCloseRequested: liveModel.select("")
            onOpenListRequested: (shopId, shopName) => liveModel.openShop(shopId, shopName)
            onRouteRequested: (latitude, longitude) => routes.open(latitude, longitude)
        }
    }

    // The stale banner and the location strip, above the list in both layouts.
    component Notices: Column {
        spacing: 0
        StaleBanner {
            width: parent.width
            visible: liveModel.stale
            height: visible ? implicitHeight : 0
            problemText: liveModel.problemText
            loadedAtMs: liveModel.loadedAtMs
            onRetry: liveModel.refresh()
        }
        LocationStrip {
            width: parent.width
            stripKey: liveModel.stripKey
            text: liveModel.stripText
            actions: liveModel.stripActions
            onActionTapped: key => liveModel.stripAction(key)
        }
    }

    component SortRowHere: LiveSortRow {
        nearest: liveModel.nearest
        countText: liveModel.sortCountText
        onRecentTapped: liveModel.chooseRecent()
        onNearestTapped: liveModel.chooseNearest()
    }

    // The live map section of either layout; the narrow sheet's card reads its pins.
    component MapHere: LiveMapSection {
        id: mapHere
        selectedShopId: liveModel.selectedShopId
        staleSentence: liveModel.mapProblemText
        onSelectRequested: shopId => liveModel.select(shopId)
        onOpenShopRequested: (shopId, shopName) => liveModel.openShop(shopId, shopName)
        onRouteRequested: (latitude, longitude) => routes.open(latitude, longitude)
        Connections {
            target: mapHere.model
            function onRetryRequested() { liveModel.retryMap() }
            function onChangeAreaRequested() { liveModel.changeArea() }
        }
        Component.onCompleted: {
            screen.mapSource = model
            liveModel.feedMap(model)
        }
    }

    // The scrolling list: what stands above the shops (`above`), then one tile per shop, then
    // the next-page row or the empty view. It always scrolls, and a pull refreshes.
    component ShopList: ListView {
        id: list
        property Component above: null
        objectName: "home-list"
        clip: true
        spacing: 8
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        // The header (banner, map) grows after the first layout; a list the user has not
        // scrolled keeps showing it from its top instead of sliding it under the notices.
        property bool atTop: true
        onMovementEnded: atTop = contentY <= originY + 1
        // After the frame's bindings: the header's height also changes while the list is still
        // making it, when the view may not be moved.
        function keepTop() { if (atTop) positionViewAtBeginning() }
        onDragEnded: if (verticalOvershoot < -64) liveModel.refresh()
        model: liveModel.shops
        header: Column {
            width: list.width
            bottomPadding: 8
            onHeightChanged: if (list.atTop) Qt.callLater(list.keepTop)
            SellerSetupBanner {
                width: parent.width
            }
            Loader {
                width: parent.width
                sourceComponent: list.above
            }
        }
        delegate: ShopCardTile {
            required property real latitude
            required property real longitude
            width: ListView.view.width - 24
            x: 12
            onOpened: liveModel.openShop(shopId, shopName)
            onRouteAsked: routes.open(latitude, longitude)
        }
        footer: Column {
            width: list.width
            topPadding: 4
            bottomPadding: 16
            spacing: 8
            BusyIndicator {
                objectName: "home-loading-more"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: liveModel.loadingMore
                running: visible
            }
            TextButton {
                objectName: "load-more"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: liveModel.showLoadMore
                text: L10n.texts.salespersonLive.slLoadMore()
                onClicked: liveModel.loadMore()
            }
            Column {
                objectName: "home-empty"
                visible: liveModel.empty
                width: parent.width
                topPadding: 24
                spacing: 8
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "check_circle"
                    size: 40
                    color: Theme.textHint
                }
                Text {
                    objectName: "home-empty-text"
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.texts.salespersonLive.slEmpty()
                    textFormat: Text.PlainText
                    font: TextScale.bodyLarge
                    color: Theme.text
                }
                Text {
                    objectName: "home-empty-hint"
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.texts.salespersonLive.slEmptyHint()
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                TextButton {
                    objectName: "home-empty-widen"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.texts.salespersonLive.slEmptyWiden()
                    onClicked: liveModel.changeCoverage()
                }
            }
            // Room to scroll the last rows above the sheet.
            Item {
                width: 1
                height: liveModel.sheetShown ? 300 : 0
            }
        }
    }

    Component {
        id: wideLayout
        RowLayout {
            id: wideRow
            spacing: 0
            Flickable {
                id: mapScroll
                Layout.preferredWidth: wideRow.width * 3 / 5
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: mapColumn.implicitHeight
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: mapColumn
                    width: mapScroll.width
                    padding: 16
                    MapHere {
                        width: mapColumn.width - 32
                        wide: true
                        mapSide: Math.min(width, mapScroll.height - 90)
                    }
                }
            }
            ColumnLayout {
                Layout.preferredWidth: wideRow.width * 2 / 5
                Layout.fillHeight: true
                spacing: 8
                Notices {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                }
                SortRowHere {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                }
                ShopList {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    Component {
        id: narrowLayout
        ColumnLayout {
            spacing: 0
            Notices {
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
            ShopList {
                id: narrowList
                Layout.fillWidth: true
                Layout.fillHeight: true
                above: Component {
                    Column {
                        spacing: 8
                        MapHere {
                            width: parent.width
                        }
                        SortRowHere {
                            x: 12
                            width: parent.width - 24
                        }
                    }
                }
            }
        }
    }
}
