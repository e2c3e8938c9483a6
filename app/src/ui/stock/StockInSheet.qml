import QtQuick
import QtQuick.Controls
import Tavelko.App

// Goods that came in for an item: the quantity, this delivery's buy price and the selling
// price from now on. A bottom sheet; closes with the item's row after the save.
FocusScope {
    id: root
    objectName: "stock-in-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    property var product: ({})
    property var initialQuantityMilli: undefined
    property string notice: ""
    readonly property bool backBlocked: sheet.busy
    // Room for the on-screen keyboard under the content, in logical pixels.
    readonly property real keyboardHeight: Qt.inputMethod.visible
                                           ? Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)
                                           : 0
    implicitWidth: 560
    implicitHeight: content.implicitHeight + content.y + 16 + keyboardHeight

    StockInSheetModel {
        id: sheet
        texts: L10n.texts
        pageId: root.pageId
        product: root.product
        initialQuantityMilli: root.initialQuantityMilli
        notice: root.notice
    }

    Component.onCompleted: {
        qtyField.text = sheet.qty
        sellingField.text = sheet.selling
    }

    component Line: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }

    Flickable {
        id: scroll
        objectName: "stockin-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 16
            y: 4
            width: scroll.width - 32
            spacing: 12

            Text {
                objectName: "stockin-title"
                width: parent.width
                text: L10n.texts.catStock.ckStockIn()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Line {
                objectName: "stockin-item"
                text: sheet.itemLine
                font: TextScale.titleSmall
                color: Theme.text
            }
            Line {
                objectName: "stockin-stock"
                text: sheet.stockLine
            }
            Line {
                objectName: "stockin-notice"
                visible: sheet.notice !== ""
                text: sheet.notice
                color: Theme.tertiary
            }

            StockField {
                id: qtyField
                width: parent.width
                key: "stockin-qty"
                label: L10n.texts.catStock.ckQtyAdded()
                suffix: sheet.unitSuffix
                error: sheet.qtyError
                on: !sheet.busy
                startFocus: true
                onEdited: text => sheet.editQty(text)
            }
            Row {
                width: parent.width
                spacing: 12
                StockField {
                    id: purchaseField
                    width: (parent.width - parent.spacing) / 2
                    key: "stockin-purchase"
                    label: L10n.texts.catStock.ckPurchasePrice()
                    suffix: sheet.priceSuffix
                    error: sheet.purchaseError
                    on: !sheet.busy
                    onEdited: text => sheet.editPurchase(text)
                }
                StockField {
                    id: sellingField
                    width: (parent.width - parent.spacing) / 2
                    key: "stockin-selling"
                    label: L10n.texts.catStock.ckSellingPrice()
                    suffix: sheet.priceSuffix
                    error: sheet.sellingError
                    on: !sheet.busy
                    onEdited: text => sheet.editSelling(text)
                }
            }
            Row {
                objectName: "below-cost"
                visible: sheet.belowCost
                width: parent.width
                spacing: 8
                MaterialIcon {
                    name: "warning"
                    color: Theme.tertiary
                    size: 20
                }
                Line {
                    width: parent.width - 28
                    text: L10n.texts.catStock.ckBelowCost()
                    color: Theme.tertiary
                }
            }
            Line {
                objectName: "form-error"
                visible: sheet.formError !== ""
                text: sheet.formError
                color: Theme.error
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            FilledButton {
                objectName: "stockin-save"
                width: parent.width
                text: L10n.texts.catStock.ckSave()
                enabled: !sheet.busy && !sheet.asking
                onClicked: sheet.save()
            }
        }
    }
}
