import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One shop's low items as the server shares them, and "Quote restock" while there are
// some. The body follows the shop's low-stock answer; the page goes when the session is no
// longer the salesperson's.
Rectangle {
    id: page
    objectName: "shop-low-stock-page"
    TextScale.cap: 1.3
    property int pageId: -1
    property string shopId: ""
    property string shopName: ""
    color: Theme.page

    ShopLowStockPageModel {
        id: shop
        texts: L10n.texts
        pageId: page.pageId
        shopId: page.shopId
    }
    PageStackModel { id: pages }
    // Says what a page opened over this one did once it closed ("Quote sent to …").
    PosMessageBar { id: messages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: page.shopName
            titleLines: 1
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "shop-loading"
                anchors.centerIn: parent
                visible: shop.phase === ShopLowStockPageModel.Loading || shop.phase === ShopLowStockPageModel.Ending
                running: visible
            }

            Text {
                objectName: "shop-gone"
                visible: shop.phase === ShopLowStockPageModel.Gone
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.salespersonPages.spgShopGone()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            AccessInactiveView {
                anchors.fill: parent
                visible: shop.phase === ShopLowStockPageModel.Inactive
            }

            FeedErrorView {
                anchors.fill: parent
                visible: shop.phase === ShopLowStockPageModel.Problem
                problemText: shop.problemText
                offline: shop.problemOffline
                retryKey: "shop-retry"
                onRetry: shop.retry()
            }

            ListView {
                id: list
                objectName: "shop-items"
                anchors.fill: parent
                visible: shop.phase === ShopLowStockPageModel.List
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: shop.items
                ScrollBar.vertical: ScrollBar {}
                readonly property real rowWidth: Math.min(width - 32, 760)

                delegate: Item {
                    id: row
                    required property string key
                    required property string productName
                    required property string stockPart
                    required property bool outOfStock
                    required property string alertPart
                    required property string lowLine
                    objectName: key
                    width: ListView.view.width
                    implicitHeight: rowColumn.implicitHeight + 20

                    ColumnLayout {
                        id: rowColumn
                        x: Math.max(16, (row.width - width) / 2)
                        y: 10
                        width: list.rowWidth
                        spacing: 2
                        Text {
                            objectName: row.key + "-name"
                            Layout.fillWidth: true
                            text: row.productName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font: TextScale.titleSmall
                            color: Theme.text
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                objectName: row.key + "-stock"
                                width: Math.min(implicitWidth, rowColumn.width)
                                text: row.stockPart
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: TextScale.bodyMedium.pixelSize
                                font.weight: Font.DemiBold
                                color: row.outOfStock ? Theme.error : Theme.text
                            }
                            Text {
                                objectName: row.key + "-alert"
                                width: Math.min(implicitWidth, rowColumn.width)
                                text: " · " + row.alertPart
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: Theme.textSecondary
                            }
                        }
                        Text {
                            objectName: row.key + "-low"
                            Layout.fillWidth: true
                            text: row.lowLine
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: rowColumn.x
                        width: rowColumn.width
                        height: 1
                        color: Theme.divider
                    }
                }

                footer: Item {
                    width: ListView.view.width
                    visible: shop.truncatedNote !== ""
                    height: visible ? note.implicitHeight + 24 : 0
                    Text {
                        id: note
                        objectName: "shop-truncated"
                        x: Math.max(16, (parent.width - width) / 2)
                        y: 12
                        width: list.rowWidth
                        text: shop.truncatedNote
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                }
            }
        }

        // Only while the answer shown has items.
        Rectangle {
            objectName: "shop-bottom-bar"
            Layout.fillWidth: true
            visible: shop.canQuote
            implicitHeight: quote.implicitHeight + 24
            color: Theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }
            FilledButton {
                id: quote
                objectName: "quote-restock"
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 480)
                text: L10n.texts.salespersonPages.spgQuoteRestock()
                contentItem: Item {
                    implicitWidth: quoteRow.implicitWidth
                    implicitHeight: quoteRow.implicitHeight
                    Row {
                        id: quoteRow
                        anchors.centerIn: parent
                        spacing: 8
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "request_quote"
                            size: 20
                            color: "white"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, Math.max(0, quote.availableWidth - 28))
                            text: quote.text
                            textFormat: Text.PlainText
                            font: quote.font
                            color: "white"
                            elide: Text.ElideRight
                        }
                    }
                }
                onClicked: shop.quoteRestock()
            }
        }
    }
    // The passing notice of the last action.
    Rectangle {
        objectName: "shop-message"
        visible: messages.showing
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: messageText.implicitHeight + 24
        radius: 10
        color: Theme.brandDark
        z: 10
        Text {
            id: messageText
            objectName: "shop-message-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            text: messages.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font: TextScale.bodyMedium
        }
        MouseArea {
            anchors.fill: parent
            onClicked: messages.dismiss()
        }
    }
}
