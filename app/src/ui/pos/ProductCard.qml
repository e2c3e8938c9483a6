import QtQuick
import QtQuick.Controls
import Tavelko.App

// One product of the billing screen's grid or list: picture, title, stock, price and the
// add button, or a stepper while the product is on the bill. Pressing and holding the card,
// or clicking it with the secondary button, asks for an exact quantity.
Item {
    id: card
    TextScale.cap: 1.2
    property string productId
    property var itemCode: 0
    property string name
    property var pricePaise: 0
    property var stockMilli: 0
    property string unitType
    property bool lowStock: false
    property string imageUrl
    property var inBillMilli: 0
    // "tile" (wide grid), "compact" (phone cards), "row" (phone list).
    property string layout: "tile"
    property bool hasDetails: false
    signal add()
    signal removeOne()
    signal exactQuantity()
    signal details()

    readonly property bool isRow: layout === "row"
    readonly property bool isTile: layout === "tile"
    readonly property bool onBill: Number(inBillMilli) > 0
    readonly property color stockColor: look.stockLevel === ProductCardModel.Out ? PosStyle.stockRed
        : look.stockLevel === ProductCardModel.Low ? PosStyle.stockAmber : PosStyle.stockGreen
    readonly property real actionHeight: isTile ? 42 : (layout === "compact" ? 40 : (onBill ? 34 : 36))

    objectName: "product-card-" + productId
    implicitWidth: isRow ? 360 : 200
    implicitHeight: isTile ? 206 : (layout === "compact" ? 184 : 76)

    ProductCardModel {
        id: look
        itemCode: Number(card.itemCode)
        name: card.name
        pricePaise: Number(card.pricePaise)
        stockMilli: Number(card.stockMilli)
        unitType: card.unitType
        lowStock: card.lowStock
        inBillMilli: Number(card.inBillMilli)
        texts: L10n.texts
    }

    PosCardDecoration {
        objectName: "card-frame-" + card.productId
        anchors.fill: parent
        radius: 14
        borderColor: card.onBill ? PosStyle.inBillBorder : Theme.divider
    }

    // Beneath the buttons: only a hold or a secondary click does something.
    MouseArea {
        id: holdArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: look.loose
        onPressAndHold: card.exactQuantity()
        onClicked: (mouse) => { if (mouse.button === Qt.RightButton) card.exactQuantity() }
    }
    ToolTip {
        objectName: "qty-hint-" + card.productId
        parent: card
        visible: look.loose && holdArea.containsMouse
        delay: 700
        text: L10n.texts.billingProducts.pvQtyHint()
    }

    component StockLine: Row {
        spacing: 5
        StatusDot {
            objectName: "card-dot-" + card.productId
            visible: look.stockLevel === ProductCardModel.Ok
            size: 8
            color: card.stockColor
            anchors.verticalCenter: parent.verticalCenter
        }
        MaterialIcon {
            objectName: "card-warning-" + card.productId
            name: look.stockLevel !== ProductCardModel.Ok ? "warning" : ""
            size: 15
            color: card.stockColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "card-stock-" + card.productId
            anchors.verticalCenter: parent.verticalCenter
            text: look.stockText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.family: TextScale.labelMedium.family
            font.pixelSize: Math.round(12 * TextScale.factor)
            font.weight: Font.Medium
            color: card.stockColor
        }
    }

    component TitleText: Text {
        objectName: "card-title-" + card.productId
        text: look.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: TextScale.titleSmall.family
        font.pixelSize: Math.round((card.isRow ? 14 : 15) * TextScale.factor)
        font.weight: Font.DemiBold
        color: Theme.text
    }

    component PriceText: Text {
        objectName: "card-price-" + card.productId
        text: look.priceLine
        textFormat: Text.StyledText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.family: TextScale.titleMedium.family
        font.pixelSize: Math.round((card.isRow ? 14 : 17) * TextScale.factor)
        color: Theme.text
    }

    component Action: Item {
        height: card.actionHeight
        PosStepper {
            visible: card.onBill
            anchors.fill: parent
            size: card.actionHeight
            expand: !card.isRow
            label: look.inBillText
            minusKey: card.onBill ? "card-minus-" + card.productId : ""
            plusKey: card.onBill ? "add-" + card.productId : ""
            labelKey: card.onBill ? "card-qty-" + card.productId : ""
            minusTooltip: L10n.texts.billingProducts.pvOneLess()
            plusTooltip: L10n.texts.billingProducts.pvOneMore()
            onMinus: card.removeOne()
            onPlus: card.add()
        }
        AddButton {
            visible: !card.onBill
            objectName: card.onBill ? "" : "add-" + card.productId
            anchors.fill: parent
            label: L10n.texts.billingProducts.pvAdd()
            disabledLook: look.outOfStock
            onTriggered: card.add()
        }
    }

    component DetailsButton: AbstractButton {
        objectName: "details-" + card.productId
        visible: card.hasDetails
        width: 28
        height: 28
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: L10n.texts.billingProducts.pvDetails()
        ToolTip.visible: hovered
        ToolTip.delay: 700
        ToolTip.text: L10n.texts.billingProducts.pvDetails()
        onClicked: card.details()
        background: Rectangle { radius: 14; color: parent.down ? Theme.selectedGround : "transparent" }
        contentItem: MaterialIcon { name: "info"; size: 18; color: Theme.textSecondary }
    }

    // One face at a time, so every key exists once.
    Loader {
        anchors.fill: parent
        sourceComponent: card.isRow ? rowFace : stackFace
    }

    // Tile and compact: picture and title on top, stock and price, the action at the bottom.
    Component {
        id: stackFace
        Item {
            Item {
                anchors { fill: parent; margins: 12 }
                ProductThumb {
                    id: cardThumb
                    name: card.name
                    imageUrl: card.imageUrl
                    width: card.isTile ? 46 : 40
                    height: card.isTile ? 62 : 40
                }
                TitleText {
                    anchors { left: cardThumb.right; leftMargin: 10; right: parent.right; rightMargin: card.hasDetails ? 26 : 0 }
                }
                DetailsButton {
                    anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: -6 }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; bottom: cardAction.top; bottomMargin: 10 }
                    spacing: 4
                    StockLine { width: parent.width }
                    PriceText { width: parent.width }
                }
                Action {
                    id: cardAction
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                }
            }
        }
    }

    // Row: picture, title with price and stock, the action on the right.
    Component {
        id: rowFace
        Item {
            Item {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 6; bottomMargin: 6 }
                ProductThumb {
                    id: rowThumb
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.name
                    imageUrl: card.imageUrl
                    width: 52
                    height: 52
                }
                Item {
                    id: rowRight
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: card.onBill ? 2 * card.actionHeight + 56 : 64
                    DetailsButton {
                        anchors { right: parent.right; top: parent.top; topMargin: -4 }
                    }
                    Action {
                        width: parent.width
                        anchors { right: parent.right; bottom: parent.bottom }
                    }
                }
                Column {
                    anchors { left: rowThumb.right; leftMargin: 10; right: rowRight.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    TitleText { width: parent.width }
                    Row {
                        spacing: 8
                        width: parent.width
                        PriceText { width: Math.min(implicitWidth, parent.width / 2) }
                        StockLine { }
                    }
                }
            }
        }
    }
}
