import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The products tab: per product what sold and what it earned, the best sellers that earn
// too little, the stock that does not move and what the discounts of the period cost.
Flickable {
    id: tab
    objectName: "reports-scroll"
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property real side: wide ? 32 : 16
    readonly property real gap: wide ? 16 : 12
    readonly property ProductsTabModel model: products
    contentWidth: width
    contentHeight: Math.max(height + 1, column.implicitHeight + 2 * gap)
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    ProductsTabModel {
        id: products
        texts: L10n.texts
        wide: tab.wide
    }
    ReportRecordsModel { id: records }

    // Brings the products card to the top of the view; nothing while it is not built.
    function scrollToTable() {
        if (!phoneTable.item) return
        const target = phoneTable.item.mapToItem(column, 0, 0).y + column.y - tab.gap
        scrollTo.to = Math.max(0, Math.min(target, tab.contentHeight - tab.height))
        scrollTo.restart()
    }
    NumberAnimation {
        id: scrollTo
        target: tab
        property: "contentY"
        duration: 250
        easing.type: Easing.OutCubic
    }

    component Note: Text {
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodySmall.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
    component Cell: Text {
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.text
        elide: Text.ElideRight
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.divider
    }
    // The products table (wide) or blocks (phone), or the card that stands in for it.
    component ProductsCard: ReportCard {
        id: card
        objectName: "products-card"
        title: L10n.texts.reportsScreen.ptProducts()
        trailing: products.tableShown ? noteComponent : null
        Component {
            id: noteComponent
            CardNote { text: products.tableNote }
        }
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: parent ? parent.width : 0
            spacing: 8
            NotLoadedNote { visible: !products.boardReadable; width: parent.width }
            Cell {
                objectName: "no-sales-table"
                visible: products.noSales
                width: parent.width
                text: L10n.texts.reportsScreen.ptNoSales()
                color: Theme.textSecondary
            }
            Column {
                id: table
                visible: products.tableShown
                width: parent.width
                readonly property real unit: width / 16
                // A plain Row: a Qt Quick layout holding a Repeater reaches rebuilt cells after they are gone.
                Row {
                    visible: tab.wide
                    width: parent.width
                    Cell { width: table.unit * 4; text: L10n.texts.reportsScreen.ptHeadProduct(); color: Theme.textSecondary }
                    Repeater {
                        model: [L10n.texts.reportsScreen.ptHeadQty(), L10n.texts.reportsScreen.ptHeadRevenue(),
                                L10n.texts.reportsScreen.ptHeadProfit(), L10n.texts.reportsScreen.ptHeadMargin(),
                                L10n.texts.reportsScreen.ptHeadStock(), L10n.texts.reportsScreen.ptHeadDaysLeft()]
                        delegate: Cell {
                            required property string modelData
                            width: table.unit * 2
                            horizontalAlignment: Text.AlignRight
                            text: modelData
                            color: Theme.textSecondary
                        }
                    }
                }
                Item { width: 1; height: tab.wide ? 8 : 0 }
                Divider { visible: tab.wide }
                Repeater {
                    model: products.rows
                    delegate: Item {
                        id: row
                        required property int index
                        required property string productId
                        required property string label
                        required property string qty
                        required property string qtyUnit
                        required property string revenue
                        required property string profit
                        required property bool profitRed
                        required property string margin
                        required property bool hasMargin
                        required property bool marginAmber
                        required property string stock
                        required property string stockUnit
                        required property string badgeLook
                        required property string badgeDays
                        objectName: "product-row-" + productId
                        width: table.width
                        height: (tab.wide ? wideRow.implicitHeight : phoneRow.implicitHeight) + 16 + 1
                        TapHandler { onTapped: products.openProduct(row.productId) }
                        Rectangle {
                            visible: row.index > 0 || tab.wide
                            anchors.top: parent.top
                            width: parent.width
                            height: row.index > 0 ? 1 : 0
                            color: Theme.divider
                        }
                        RowLayout {
                            id: wideRow
                            visible: tab.wide
                            y: 8
                            width: parent.width
                            spacing: 0
                            Cell {
                                Layout.preferredWidth: table.unit * 4
                                text: row.label
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                            }
                            Cell { Layout.preferredWidth: table.unit * 2; horizontalAlignment: Text.AlignRight; text: row.qty }
                            Cell { Layout.preferredWidth: table.unit * 2; horizontalAlignment: Text.AlignRight; text: row.revenue }
                            Cell {
                                Layout.preferredWidth: table.unit * 2
                                horizontalAlignment: Text.AlignRight
                                text: row.profit
                                font.weight: Font.DemiBold
                                color: row.profitRed ? ReportKit.red : Theme.text
                            }
                            Cell {
                                Layout.preferredWidth: table.unit * 2
                                horizontalAlignment: Text.AlignRight
                                text: row.margin
                                color: row.marginAmber ? ReportKit.amber : Theme.text
                            }
                            Cell { Layout.preferredWidth: table.unit * 2; horizontalAlignment: Text.AlignRight; text: row.stock }
                            Item {
                                Layout.preferredWidth: table.unit * 2
                                Layout.preferredHeight: wideBadge.implicitHeight
                                DaysLeftBadge {
                                    id: wideBadge
                                    anchors.right: parent.right
                                    look: row.badgeLook
                                    daysLeft: row.badgeDays
                                }
                            }
                        }
                        Column {
                            id: phoneRow
                            visible: !tab.wide
                            y: 8
                            width: parent.width
                            spacing: 4
                            RowLayout {
                                width: parent.width
                                spacing: 8
                                Cell {
                                    Layout.fillWidth: true
                                    text: row.label
                                    font: TextScale.titleSmall
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                }
                                DaysLeftBadge {
                                    look: row.badgeLook
                                    daysLeft: row.badgeDays
                                }
                            }
                            Flow {
                                width: parent.width
                                spacing: 12
                                Note { text: L10n.texts.reportsScreen.ptHeadQty() + " " + row.qtyUnit; color: Theme.text }
                                Note { text: L10n.texts.reportsScreen.ptHeadRevenue() + " " + row.revenue; color: Theme.text }
                                Note {
                                    text: L10n.texts.reportsScreen.ptHeadProfit() + " " + row.profit
                                    font.weight: Font.DemiBold
                                    color: row.profitRed ? ReportKit.red : Theme.text
                                }
                                Note {
                                    visible: row.hasMargin
                                    text: L10n.texts.reportsScreen.ptHeadMargin() + " " + row.margin
                                    color: row.marginAmber ? ReportKit.amber : Theme.text
                                }
                                Note { text: L10n.texts.reportsScreen.ptHeadStock() + " " + row.stockUnit; color: Theme.text }
                            }
                        }
                    }
                }
                Divider { visible: tab.wide }
            }
            Note {
                objectName: "products-showing"
                visible: text !== ""
                width: parent.width
                text: products.showingText
            }
            Note {
                visible: products.tableShown
                width: parent.width
                text: L10n.texts.reportsScreen.ptBeforeDiscounts()
            }
        }
    }

    component SellsALotCard: ReportCard {
        objectName: "sells-card"
        title: L10n.texts.reportsScreen.ptSellsALot()
        trailing: Component {
            StatusPill {
                text: L10n.texts.reportsScreen.ptCheckPrice()
                tone: "amber"
            }
        }
        Column {
            objectName: "sells-a-lot"
            Layout.fillWidth: true
            Layout.preferredWidth: parent ? parent.width : 0
            Repeater {
                model: products.sellsALot
                delegate: Item {
                    id: sell
                    required property var modelData
                    required property int index
                    objectName: "sells-" + modelData.id
                    width: parent.width
                    height: sellRow.implicitHeight + 16
                    TapHandler { onTapped: products.openProduct(sell.modelData.id) }
                    Rectangle { visible: sell.index > 0; width: parent.width; height: 1; color: Theme.divider }
                    RowLayout {
                        id: sellRow
                        y: 8
                        width: parent.width
                        spacing: 8
                        Column {
                            Layout.fillWidth: true
                            Cell { width: parent.width; text: sell.modelData.name; wrapMode: Text.Wrap; maximumLineCount: 2 }
                            Note { width: parent.width; text: sell.modelData.line }
                        }
                        Column {
                            Cell {
                                anchors.right: parent.right
                                text: sell.modelData.profit
                                font.weight: Font.DemiBold
                                color: sell.modelData.profitRed ? ReportKit.red : Theme.text
                            }
                            Note { anchors.right: parent.right; text: L10n.texts.reportsScreen.ptProfitWord() }
                        }
                    }
                }
            }
        }
    }

    component SlowStockCard: ReportCard {
        objectName: "slow-stock-card"
        title: L10n.texts.reportsScreen.saSlowStock()
        trailing: products.slowNote !== "" ? slowNoteComponent : null
        Component {
            id: slowNoteComponent
            CardNote { text: products.slowNote }
        }
        Column {
            objectName: "slow-card"
            Layout.fillWidth: true
            Layout.preferredWidth: parent ? parent.width : 0
            spacing: 8
            NotLoadedNote { visible: !products.outlookReadable; width: parent.width }
            Cell {
                objectName: "no-slow"
                visible: products.outlookReadable && products.slowRows.length === 0
                text: L10n.texts.reportsScreen.ptNoSlow()
                color: Theme.textSecondary
            }
            Column {
                width: parent.width
                Repeater {
                    model: products.slowRows
                    delegate: Item {
                        id: slow
                        required property var modelData
                        required property int index
                        objectName: "slow-" + modelData.id
                        width: parent.width
                        height: slowRow.implicitHeight + 16
                        TapHandler { onTapped: products.openProduct(slow.modelData.id) }
                        Rectangle { visible: slow.index > 0; width: parent.width; height: 1; color: Theme.divider }
                        RowLayout {
                            id: slowRow
                            y: 8
                            width: parent.width
                            spacing: 8
                            Column {
                                Layout.fillWidth: true
                                Cell { width: parent.width; text: slow.modelData.name; wrapMode: Text.Wrap; maximumLineCount: 2 }
                                Note { width: parent.width; text: slow.modelData.line }
                            }
                            Column {
                                Cell { anchors.right: parent.right; text: slow.modelData.tiedUp; font.weight: Font.DemiBold }
                                Note { anchors.right: parent.right; text: L10n.texts.reportsScreen.ptTiedUpAtCost() }
                            }
                        }
                    }
                }
            }
            Row {
                visible: products.slowFooter !== ""
                width: parent.width
                spacing: 8
                Note {
                    id: footerNote
                    objectName: "slow-tied-up"
                    // The sentence's unwrapped width, measured apart: a wrapped text's own
                    // implicit width follows the width it is given.
                    width: Math.min(Math.ceil(footerMetrics.advanceWidth) + 1,
                                    parent.width - (footerBadge.visible ? footerBadge.width + 8 : 0))
                    text: products.slowFooter
                    TextMetrics {
                        id: footerMetrics
                        font: footerNote.font
                        text: footerNote.text
                    }
                }
                OwnerOnlyBadge {
                    id: footerBadge
                    visible: tab.wide
                }
            }
        }
    }

    Column {
        id: column
        x: tab.side
        y: tab.gap
        width: tab.width - 2 * tab.side
        spacing: tab.gap

        // The discount tiles fill two of three places (wide) or the row of two (phone).
        FigureRow {
            visible: products.discountsShown
            width: parent.width
            columns: 3
            FigureTile {
                label: L10n.texts.reportsScreen.ptDiscountsGiven()
                value: products.discountGiven
                valueKey: "discounts-given"
                noteText: products.discountNote
                compact: !tab.wide
            }
            FigureTile {
                label: L10n.texts.reportsScreen.ptProfitAfter()
                value: products.profitAfter
                valueKey: "profit-after-discounts"
                valueColor: products.profitAfterRed ? ReportKit.red : ReportKit.valueInk
                noteText: products.profitAfterNote
                ownerOnly: true
                compact: !tab.wide
            }
        }

        // Wide: the products card beside the sells-a-lot and slow stock cards, two to one.
        Row {
            visible: tab.wide
            width: parent.width
            spacing: 16
            Loader {
                width: (parent.width - 16) * 2 / 3
                active: tab.wide
                sourceComponent: ProductsCard {}
            }
            Column {
                width: (parent.width - 16) / 3
                spacing: 16
                Loader {
                    width: parent.width
                    active: tab.wide && products.sellsALot.length > 0
                    visible: active
                    sourceComponent: SellsALotCard {}
                }
                Loader {
                    width: parent.width
                    active: tab.wide
                    sourceComponent: SlowStockCard {}
                }
            }
        }

        // Phone: one card under the other.
        Loader {
            width: parent.width
            active: !tab.wide
            visible: active
            sourceComponent: TopProductsCard { snapshot: records.products; onAll: tab.scrollToTable() }
        }
        Loader {
            width: parent.width
            active: !tab.wide && products.sellsALot.length > 0
            visible: active
            sourceComponent: SellsALotCard {}
        }
        Loader {
            width: parent.width
            active: !tab.wide
            visible: active
            sourceComponent: BusyHoursCard { snapshot: records.hours }
        }
        AppCard {
            visible: !tab.wide
            width: parent.width
            RowLayout {
                width: parent.width
                spacing: 8
                Cell { text: L10n.texts.reportsScreen.ptStockValue(); Layout.fillWidth: false }
                OwnerOnlyBadge {}
                Item { Layout.fillWidth: true }
                Cell { objectName: "stock-value"; text: products.stockValue; font.weight: Font.DemiBold }
            }
        }
        Loader {
            id: phoneTable
            width: parent.width
            active: !tab.wide
            visible: active
            sourceComponent: ProductsCard {}
        }
        Loader {
            width: parent.width
            active: !tab.wide
            visible: active
            sourceComponent: RunningOutCard {
                snapshot: records.outlook
                onSeeAll: products.showStock()
            }
        }
        Loader {
            width: parent.width
            active: !tab.wide
            visible: active
            sourceComponent: SlowStockCard {}
        }
    }
}
