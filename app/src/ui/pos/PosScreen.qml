import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The billing screen: the wide layout (top bar, category chips, product grid, bill pane) or
// the phone layout (green band with the search bar, actions row, product list or cards, bill
// drawer), every dialog of the billing screen once, and the short message bar.
FocusScope {
    id: screen
    objectName: "pos-screen"
    focus: true

    readonly property PosScreenModel model: screenModel
    // No page or dialog over the screen.
    readonly property bool current: (screen.StackView.view ? screen.StackView.status === StackView.Active : true)
                                    && pageStack.openCount === 0
                                    && !completeDialog.visible && !stockDialog.visible && !padDialog.visible
                                    && !clearDialog.visible && !categorySheet.visible && !viewSheet.visible
    onCurrentChanged: screenModel.noteCurrent(current)

    PageStackModel { id: pageStack }

    PosScreenModel {
        id: screenModel
        texts: L10n.texts
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
        onFocusSearchRequested: Qt.callLater(screen.focusSearch)
    }

    function focusSearch() {
        if (!screen.current) return
        const bar = body.item ? body.item.searchBar : null
        if (bar) bar.focusField()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Text {
        objectName: "pos-sign-in"
        anchors.centerIn: parent
        visible: screenModel.area === PosScreenModel.SignIn
        text: L10n.texts.psSignInToBill()
        textFormat: Text.PlainText
        font: Theme.bodyLarge
        color: Theme.textSecondary
    }

    Loader {
        id: body
        anchors.fill: parent
        focus: true
        sourceComponent: screenModel.area === PosScreenModel.SignIn ? null
                       : screenModel.area === PosScreenModel.Grid ? wideLayout : phoneLayout
    }

    // --- the product area of each layout ------------------------------------------------

    component EmptyView: Text {
        objectName: "pos-empty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: screenModel.emptyText
        textFormat: Text.PlainText
        font: Theme.bodyLarge
        color: Theme.textSecondary
    }

    // One card of the product area, fed by a row of the product list.
    component Card: ProductCard {
        property var row
        productId: row.productId
        itemCode: row.itemCode
        name: row.name
        pricePaise: row.pricePaise
        stockMilli: row.stockMilli
        unitType: row.unitType
        lowStock: row.lowStock
        imageUrl: row.imageUrl
        inBillMilli: row.inBillMilli
        hasDetails: screenModel.hasDetails
        onAdd: screenModel.add(productId)
        onRemoveOne: screenModel.removeOne(productId)
        onExactQuantity: screenModel.exactQuantity(productId)
        onDetails: screenModel.details(productId)
    }

    Component {
        id: wideLayout
        ColumnLayout {
            readonly property alias searchBar: wideSearch
            spacing: 0
            // The top bar: the search bar and the categories button (the scanner mark, the
            // bell and the menus join it with the header).
            RowLayout {
                objectName: "pos-top-bar"
                readonly property bool compact: width < 1100
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 14
                OmniSearchBar {
                    id: wideSearch
                    Layout.fillWidth: true
                    Layout.maximumWidth: 520
                    hint: L10n.texts.psSearchHint()
                    autofocus: true
                    keepFocus: true
                }
                CategoriesButton {
                    compact: parent.compact
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                id: wideRow
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    CategoryChipsRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                    }
                    ScannedCardSlot {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        padding: 16
                    }
                    Item {
                        id: gridArea
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        EmptyView { visible: grid.count === 0 }
                        GridView {
                            id: grid
                            objectName: "product-grid"
                            readonly property int columns: screenModel.gridColumns(gridArea.width)
                            visible: count > 0
                            anchors.fill: parent
                            anchors.margins: 16
                            anchors.rightMargin: 0
                            clip: true
                            model: screenModel.products
                            cellWidth: Math.floor(width / columns)
                            cellHeight: 206 + 16
                            boundsBehavior: Flickable.StopAtBounds
                            onContentYChanged: screenModel.scrolled(Math.max(0, contentHeight - height), contentY - originY)
                            delegate: Item {
                                id: cell
                                required property var model
                                width: grid.cellWidth
                                height: grid.cellHeight
                                Card {
                                    width: cell.width - 16
                                    height: 206
                                    layout: "tile"
                                    row: cell.model
                                }
                            }
                        }
                    }
                }
                BillPane {
                    Layout.fillHeight: true
                    Layout.preferredWidth: screenModel.billPaneWidth(wideRow.width)
                    Layout.margins: 16
                }
            }
        }
    }

    Component {
        id: phoneLayout
        Item {
            id: phone
            // The search bar sits in the band's bottom row, built by the band.
            property Item searchBar: null
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                GreenHeaderBand {
                    Layout.fillWidth: true
                    title: "Tavelko"
                    bottomRow: Component {
                        OmniSearchBar {
                            onGreen: true
                            autofocus: true
                            keepFocus: true
                            Component.onCompleted: phone.searchBar = this
                        }
                    }
                }
                BillingActionsRow {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    showAddItem: screenModel.canAddItem
                    onAddItem: screenModel.addItem()
                }
                ScannedCardSlot {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    padding: 8
                }
                Item {
                    id: phoneArea
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    EmptyView { visible: screenModel.products.count === 0 }
                    GridView {
                        id: phoneGrid
                        readonly property bool cards: screenModel.area === PosScreenModel.Cards
                        readonly property int columns: cards ? 2 : screenModel.listColumns(phoneArea.width)
                        objectName: cards ? "product-cards" : (columns === 2 ? "product-grid" : "product-list")
                        visible: count > 0
                        readonly property real gap: cards ? 10 : (columns === 2 ? 8 : 0)
                        anchors.fill: parent
                        anchors.margins: cards ? 10 : 8
                        // The gap after the last column lies in the right margin, so the
                        // view holds exactly `columns` cells.
                        anchors.rightMargin: (cards ? 10 : 8) - gap
                        clip: true
                        model: screenModel.products
                        cellWidth: Math.floor(width / columns)
                        cellHeight: cards ? 184 + 10 : 80 + 4
                        boundsBehavior: Flickable.StopAtBounds
                        onContentYChanged: screenModel.scrolled(Math.max(0, contentHeight - height), contentY - originY)
                        delegate: Item {
                            id: phoneCell
                            required property var model
                            width: phoneGrid.cellWidth
                            height: phoneGrid.cellHeight
                            Card {
                                x: 0
                                y: phoneGrid.cards ? 0 : 2
                                width: phoneCell.width - phoneGrid.gap
                                height: phoneGrid.cards ? 184 : 80
                                layout: phoneGrid.cards ? "compact" : "row"
                                row: phoneCell.model
                            }
                        }
                    }
                }
                // Keeps the last products clear of the collapsed drawer.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: phone.height * 0.15
                }
            }
            // Over the column, full width, rising from the bottom edge.
            BillDrawer {
                availableHeight: phone.height
            }

        }
    }

    // --- dialogs and the message bar ----------------------------------------------------

    CompleteBillDialog { id: completeDialog }
    NotEnoughStockDialog { id: stockDialog }
    QuantityPadDialog { id: padDialog }
    ClearBillDialog { id: clearDialog }
    CategorySheet { id: categorySheet }
    ViewSheet { id: viewSheet }

    Rectangle {
        id: messageBar
        objectName: "pos-message"
        property string message
        visible: message.length > 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: messageText.implicitHeight + 24
        radius: 10
        color: Theme.brandDark
        z: 10
        Text {
            id: messageText
            objectName: "pos-message-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            text: messageBar.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font: Theme.bodyMedium
        }
        Timer {
            id: messageTimer
            interval: 4000
            onTriggered: messageBar.message = ""
        }
    }
    Connections {
        target: screenModel.messages
        function onShown(text) {
            messageBar.message = text
            messageTimer.restart()
        }
    }
}
