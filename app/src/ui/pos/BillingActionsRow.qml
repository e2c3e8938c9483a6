import QtQuick
import Tavelko.App

// The phone layout's row above the product list: "Add Item" (owner only), "Low stock" with
// its count, and "View"; the buttons share the width equally.
Item {
    id: row
    TextScale.cap: 1.2
    property bool showAddItem: false
    signal addItem()

    readonly property int buttonCount: showAddItem ? 3 : 2
    readonly property real gap: 8
    readonly property real buttonWidth: (width - gap * (buttonCount - 1)) / buttonCount
    // Icons only on screens at least 360 wide.
    readonly property bool showIcons: (Window.window ? Window.window.width : width) >= 360

    implicitHeight: Math.max(addButton.implicitHeight, lowButton.implicitHeight, viewButton.implicitHeight)
    height: implicitHeight

    BillingActionsModel { id: actions }

    Row {
        spacing: row.gap
        ActionButton {
            id: addButton
            visible: row.showAddItem
            width: row.buttonWidth
            height: row.height
            key: "billing-add-item"
            glyph: "add"
            label: L10n.texts.billingProducts.pvAddItem()
            showIcon: row.showIcons
            onClicked: row.addItem()
        }
        ActionButton {
            id: lowButton
            width: row.buttonWidth
            height: row.height
            key: "billing-low-stock"
            glyph: "warning"
            label: L10n.texts.billingProducts.pvLowStock()
            count: actions.lowStockCount
            selected: actions.lowStockOnly
            tooltip: L10n.texts.billingProducts.pvLowStockTip()
            showIcon: row.showIcons
            onClicked: actions.toggleLowStock()
        }
        ActionButton {
            id: viewButton
            width: row.buttonWidth
            height: row.height
            key: "billing-view"
            glyph: actions.view === BillingActionsModel.Cards ? "grid_view" : "view_list"
            label: L10n.texts.billingProducts.pvView()
            showIcon: row.showIcons
            onClicked: actions.openViewSheet()
        }
    }
}
