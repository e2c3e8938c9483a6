import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The best products of the period by quantity, revenue or profit, from the cached products
// board; a row opens the product, the link goes to all products.
ReportCard {
    id: card
    property var snapshot
    signal all()
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    objectName: "top-products"
    title: L10n.texts.reports.rdTopTitle()
    trailingFlex: wide ? 5 : 2
    trailing: topModel.look !== TopProductsCardModel.Shown ? null : (wide ? measureTabs : allLink)

    TopProductsCardModel {
        id: topModel
        texts: L10n.texts
        snapshot: card.snapshot
    }
    Component {
        id: measureTabs
        SegmentedTabs {
            compact: true
            expand: false
            labels: [L10n.texts.reports.rdMeasureQuantity(), L10n.texts.reports.rdMeasureRevenue(),
                     L10n.texts.reports.rdMeasureProfit()]
            keys: ["top-measure-quantity", "top-measure-revenue", "top-measure-profit"]
            selectedIndex: topModel.measure
            onChanged: (index) => topModel.measure = index
        }
    }
    Component {
        id: allLink
        BlueLink { objectName: "all-products"; text: topModel.allText; onClicked: card.all() }
    }
    NotLoadedNote {
        visible: topModel.look === TopProductsCardModel.NotLoaded
        Layout.fillWidth: true
    }
    Text {
        objectName: "no-sales"
        visible: topModel.look === TopProductsCardModel.NoSales
        Layout.fillWidth: true
        text: L10n.texts.reports.rdNoSales()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }
    SegmentedTabs {
        visible: topModel.look === TopProductsCardModel.Shown && !card.wide
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        compact: true
        expand: true
        labels: [L10n.texts.reports.rdMeasureQuantity(), L10n.texts.reports.rdMeasureRevenue(),
                 L10n.texts.reports.rdMeasureProfit()]
        keys: card.wide ? [] : ["top-measure-quantity", "top-measure-revenue", "top-measure-profit"]
        selectedIndex: topModel.measure
        onChanged: (index) => topModel.measure = index
    }
    ListView {
        objectName: "top-rows"
        visible: topModel.look === TopProductsCardModel.Shown
        Layout.fillWidth: true
        interactive: false
        implicitHeight: contentHeight
            model: topModel.rows
            delegate: AbstractButton {
                id: rowButton
                required property int index
                required property var modelData
                readonly property var row: modelData || ({})
                objectName: "top-row-" + (row.id || "")
                width: parent.width
                implicitHeight: (card.wide ? wideRow.implicitHeight : phoneRow.implicitHeight) + 12
                Accessible.name: row.name || ""
                onClicked: topModel.openProduct(row.id)
                background: Rectangle {
                    color: rowButton.down || rowButton.hovered ? Theme.selectedGround : "transparent"
                    Rectangle {
                        visible: !card.wide && rowButton.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                }
                contentItem: Item {
                    // The phone row: position, name, quantity and margin, bar; value at the end.
                    Item {
                        id: phoneRow
                        visible: !card.wide
                        width: parent.width
                        y: 6
                        implicitHeight: Math.max(phoneText.implicitHeight, 24)
                        Rectangle {
                            id: positionBox
                            width: 24
                            height: 24
                            radius: 6
                            color: Theme.disabledGround
                            Text {
                                anchors.centerIn: parent
                                text: rowButton.row.position || ""
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: Math.round(12 * TextScale.factor)
                                color: Theme.textSecondary
                            }
                        }
                        ColumnLayout {
                            id: phoneText
                            x: 34
                            width: parent.width - 34 - phoneValue.width - 10
                            spacing: 3
                            Text {
                                Layout.fillWidth: true
                                text: rowButton.row.name || ""
                                textFormat: Text.PlainText
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: Math.round(14 * TextScale.factor)
                                font.weight: Font.Medium
                                color: Theme.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: rowButton.row.qtyLine || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: Math.round(12 * TextScale.factor)
                                color: Theme.textSecondary
                            }
                            TopBar { Layout.fillWidth: true; barHeight: 6; row: rowButton.row }
                        }
                        Text {
                            id: phoneValue
                            objectName: "top-value-" + (rowButton.row.id || "")
                            anchors.right: parent.right
                            text: rowButton.row.valueText || ""
                            textFormat: Text.PlainText
                            font.family: TextScale.bodyMedium.family
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            font.weight: Font.Bold
                            color: rowButton.row.negative ? ReportKit.red : ReportKit.valueInk
                        }
                    }
                    // The wide row: name (5 parts), bar (4 parts), value and margin (4 parts).
                    Item {
                        id: wideRow
                        visible: card.wide
                        width: parent.width
                        y: 6
                        readonly property real part: (width - 24) / 13
                        implicitHeight: Math.max(wideName.implicitHeight, wideValue.implicitHeight)
                        Text {
                            id: wideName
                            width: wideRow.part * 5
                            text: rowButton.row.name || ""
                            textFormat: Text.PlainText
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            font.family: TextScale.bodyMedium.family
                            font.pixelSize: Math.round(13 * TextScale.factor)
                            color: Theme.text
                        }
                        TopBar {
                            x: wideRow.part * 5 + 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: wideRow.part * 4
                            barHeight: 10
                            row: rowButton.row
                        }
                        RowLayout {
                            id: wideValue
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                objectName: "top-value-" + (rowButton.row.id || "")
                                text: rowButton.row.valueText || ""
                                textFormat: Text.PlainText
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: Math.round(13 * TextScale.factor)
                                font.weight: Font.Bold
                                color: rowButton.row.negative ? ReportKit.red : ReportKit.valueInk
                            }
                            Text {
                                objectName: "top-margin-" + (rowButton.row.id || "")
                                visible: (rowButton.row.marginText || "") !== ""
                                text: rowButton.row.marginText || ""
                                textFormat: Text.PlainText
                                font.family: TextScale.bodyMedium.family
                                font.pixelSize: Math.round(12 * TextScale.factor)
                                color: rowButton.row.lowMargin ? ReportKit.amber : Theme.textSecondary
                            }
                        }
                    }
                }
            }
    }
    Item {
        visible: topModel.look === TopProductsCardModel.Shown
        Layout.fillWidth: true
        implicitHeight: 8
    }
    RowLayout {
        visible: topModel.look === TopProductsCardModel.Shown && card.wide
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: L10n.texts.reports.rdClickHint()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round(12 * TextScale.factor)
            color: Theme.textSecondary
        }
        BlueLink { objectName: card.wide ? "all-products" : ""; text: topModel.allText; onClicked: card.all() }
    }
    Text {
        visible: topModel.look === TopProductsCardModel.Shown
        Layout.fillWidth: true
        text: L10n.texts.reports.rdTopFootnote()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
}
