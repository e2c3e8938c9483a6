import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The billing screen: the wide layout (top bar, category chips, product grid, bill pane) or
// the phone layout (green band with the search bar, actions row, product list or cards, bill
// drawer), and the short message bar. Its dialogs and sheets come up through the page stack.
FocusScope {
    id: screen
    objectName: "pos-screen"
    focus: true

    readonly property PosScreenModel model: screenModel
    // Nothing over the screen: no view of the page stack, and no popup (menu, dialog, sheet,
    // wherever it was opened) holding the keyboard focus. Whatever closes over the screen
    // makes it current again, and that gives the search field the focus back.
    readonly property bool current: (screen.StackView.view ? screen.StackView.status === StackView.Active : true)
                                    && pageStack.openCount === 0
                                    && !screen.inPopup(screen.Window.activeFocusItem)
    onCurrentChanged: screenModel.noteCurrent(current)

    function inPopup(item) {
        for (let i = item; i; i = i.parent) {
            if (i === Overlay.overlay) return true
        }
        return false
    }

    PageStackModel { id: pageStack }
    SessionRoleSwitchPort { id: rolePort }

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
        text: L10n.texts.billingScreen.psSignInToBill()
        textFormat: Text.PlainText
        font: TextScale.bodyLarge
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
        font: TextScale.bodyLarge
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
            // The top bar: search with the scanner mark, categories, the owner's add-item
            // button, the bell and the menu of this device.
            RowLayout {
                id: topBar
                objectName: "pos-top-bar"
                TextScale.cap: 1.2
                readonly property bool compact: screenModel.header.topBarCompact(width, screenModel.header.textScale)
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 0
                OmniSearchBar {
                    id: wideSearch
                    Layout.fillWidth: true
                    Layout.maximumWidth: 520
                    Layout.alignment: Qt.AlignTop
                    hint: L10n.texts.billingScreen.psSearchHint()
                    autofocus: true
                    keepFocus: true
                    trailing: Component {
                        ScannerMark {
                            bar: wideSearch
                            compact: topBar.compact
                        }
                    }
                    onUnknownBarcode: (code) => screenModel.unknownBarcode(code)
                }
                Item { Layout.preferredWidth: 14 }
                CategoriesButton {
                    Layout.alignment: Qt.AlignTop
                    compact: topBar.compact
                }
                Item {
                    visible: screenModel.header.owner
                    Layout.preferredWidth: 12
                }
                PosTopButton {
                    objectName: "top-add-item"
                    visible: screenModel.header.owner
                    Layout.alignment: Qt.AlignTop
                    leadingIcon: "add"
                    label: topBar.compact ? "" : L10n.texts.billingProducts.pvAddItem()
                    tooltip: topBar.compact ? L10n.texts.billingProducts.pvAddItem() : ""
                    onClicked: screenModel.addItem()
                }
                Item { Layout.fillWidth: true }
                Item { Layout.preferredWidth: 12 }
                PosBell {
                    Layout.alignment: Qt.AlignTop
                    header: screenModel.header
                }
                Item {
                    visible: screenModel.header.bellShown
                    Layout.preferredWidth: 12
                }
                RoleChip {
                    Layout.alignment: Qt.AlignTop | Qt.AlignVCenter
                    visible: screenModel.header.owner && port !== null && port.chipVisible
                    port: rolePort
                }
                PosHeaderMenu {
                    objectName: "owner-menu"
                    visible: screenModel.header.owner
                    Layout.alignment: Qt.AlignTop
                    chip: true
                    counterCode: screenModel.header.counterCode
                    showDot: screenModel.header.discoveryDot
                    dotKey: "owner-menu-dot"
                    entries: screenModel.ownerEntries
                    onChosen: (key) => screenModel.chooseOwnerEntry(key)
                }
                PosHeaderMenu {
                    objectName: "device-menu"
                    visible: !screenModel.header.owner && screenModel.header.paired
                    Layout.alignment: Qt.AlignTop
                    chip: true
                    counterCode: screenModel.header.counterCode
                    infoKey: "device-menu-info"
                    entries: screenModel.deviceEntries
                    onChosen: (key) => screenModel.chooseDeviceEntry(key)
                }
            }
            HandoverPopup {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: visible ? 8 : 0
                header: screenModel.header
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
                    title: screenModel.header.title
                    subtitle: screenModel.header.subtitle
                    RoleChip {
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        visible: screenModel.header.owner && port !== null && port.chipVisible
                        port: rolePort
                        onGreenBand: true
                    }
                    PosBell {
                        header: screenModel.header
                        onGreen: true
                    }
                    PosHeaderMenu {
                        objectName: "owner-menu"
                        visible: screenModel.header.owner
                        onGreen: true
                        showDot: screenModel.header.discoveryDot
                        dotKey: "owner-menu-dot"
                        entries: screenModel.ownerEntries
                        onChosen: (key) => screenModel.chooseOwnerEntry(key)
                    }
                    PosHeaderMenu {
                        objectName: "device-menu"
                        visible: !screenModel.header.owner && screenModel.header.paired
                        onGreen: true
                        infoKey: "device-menu-info"
                        entries: screenModel.deviceEntries
                        onChosen: (key) => screenModel.chooseDeviceEntry(key)
                    }
                    bottomRow: Component {
                        OmniSearchBar {
                            onGreen: true
                            autofocus: true
                            keepFocus: true
                            onUnknownBarcode: (code) => screenModel.unknownBarcode(code)
                            Component.onCompleted: phone.searchBar = this
                        }
                    }
                }
                HandoverPopup {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.topMargin: visible ? 8 : 0
                    header: screenModel.header
                }
                BillingActionsRow {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    showAddItem: screenModel.header.owner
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

    // --- the message bar ----------------------------------------------------------------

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
            font: TextScale.bodyMedium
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
