import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The salesperson's Restock Orders tab: the quotes sent, newest first as the server keeps
// them, each opening its own page; paged, and reloaded on Refresh, a pull, or when the tab
// opens over a list a minute old.
Rectangle {
    id: screen
    objectName: "restock-orders"
    TextScale.cap: 1.3
    color: Theme.page
    readonly property RestockOrdersModel model: ordersModel

    RestockOrdersModel {
        id: ordersModel
        texts: L10n.texts
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SalesPageHeader {
            Layout.fillWidth: true
            title: ordersModel.title
            wide: ordersModel.wide
            actions: [
                AbstractButton {
                    id: refreshButton
                    objectName: "quotes-refresh"
                    enabled: !ordersModel.loading
                    implicitWidth: 44
                    implicitHeight: 44
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: L10n.texts.salespersonOrders.roRefresh()
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: L10n.texts.salespersonOrders.roRefresh()
                    onClicked: ordersModel.refresh()
                    readonly property color ink: ordersModel.wide ? Theme.text : "white"
                    background: Rectangle {
                        radius: 22
                        color: !(refreshButton.down || refreshButton.hovered) ? "transparent"
                             : ordersModel.wide ? Theme.selectedGround : Qt.rgba(1, 1, 1, 0.16)
                    }
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "refresh"
                            size: 24
                            color: refreshButton.ink
                            opacity: refreshButton.enabled ? 1 : 0.5
                        }
                    }
                },
                SalespersonMenu {
                    onGreenBand: !ordersModel.wide
                }
            ]
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                objectName: "quotes-inactive"
                anchors.fill: parent
                active: ordersModel.body === RestockOrdersModel.Inactive
                visible: active
                sourceComponent: AccessInactiveView {}
            }

            BusyIndicator {
                objectName: "quotes-loading"
                anchors.centerIn: parent
                visible: ordersModel.body === RestockOrdersModel.Loading
                running: visible
            }

            Loader {
                objectName: "quotes-problem"
                anchors.fill: parent
                active: ordersModel.body === RestockOrdersModel.Problem
                visible: active
                sourceComponent: FeedErrorView {
                    problemText: ordersModel.problemText
                    offline: ordersModel.problemOffline
                    retryKey: "quotes-retry"
                    onRetry: ordersModel.refresh()
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: ordersModel.body === RestockOrdersModel.Loaded
                spacing: 0

                StaleBanner {
                    Layout.fillWidth: true
                    visible: ordersModel.stale
                    Layout.preferredHeight: visible ? implicitHeight : 0
                    problemText: ordersModel.problemText
                    loadedAtMs: ordersModel.loadedAtMs
                    onRetry: ordersModel.refresh()
                }

                // Always scrolls, so a pull refreshes even a short list.
                ListView {
                    id: list
                    objectName: "quotes-list"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 8
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}
                    onDragEnded: if (verticalOvershoot < -64) ordersModel.refresh()
                    readonly property real cardWidth: Math.min(width - 24, 760)
                    model: ordersModel.quotes
                    header: Item {
                        width: list.width
                        height: 12
                    }
                    delegate: Item {
                        id: slot
                        required property string quoteId
                        required property string shopName
                        required property string sizeText
                        required property string sentText
                        required property string statusText
                        required property string statusTone
                        width: ListView.view.width
                        implicitHeight: quoteCard.implicitHeight
                        QuoteCard {
                            id: quoteCard
                            x: (slot.width - width) / 2
                            width: list.cardWidth
                            quoteId: slot.quoteId
                            shopName: slot.shopName
                            sizeText: slot.sizeText
                            sentText: slot.sentText
                            statusText: slot.statusText
                            statusTone: slot.statusTone
                            onOpened: ordersModel.open(slot.quoteId)
                        }
                    }
                    footer: Column {
                        width: list.width
                        topPadding: 8
                        bottomPadding: 16
                        spacing: 8
                        BusyIndicator {
                            objectName: "quotes-loading-more"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: ordersModel.loadingMore
                            running: visible
                        }
                        TextButton {
                            objectName: "quotes-load-more"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: ordersModel.showLoadMore
                            text: L10n.texts.salespersonOrders.roLoadMore()
                            onClicked: ordersModel.loadMore()
                        }
                        Column {
                            objectName: "quotes-empty"
                            visible: ordersModel.empty
                            width: parent.width
                            topPadding: 24
                            spacing: 8
                            MaterialIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "request_quote"
                                size: 40
                                color: Theme.textHint
                            }
                            Text {
                                objectName: "quotes-empty-text"
                                x: 24
                                width: parent.width - 48
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: L10n.texts.salespersonOrders.roEmpty()
                                textFormat: Text.PlainText
                                font: TextScale.bodyLarge
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
