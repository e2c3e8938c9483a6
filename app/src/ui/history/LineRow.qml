import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One sold line: the product's name (or "Unknown item"), the quantity and price, and the
// line's amount, which shrinks to fit 40 % of the window.
RowLayout {
    id: row
    property string productId
    property double qtySold: 0
    property double unitSellingPrice: 0
    objectName: "line-" + productId
    spacing: 12

    BillLineRowModel {
        id: lineModel
        texts: L10n.texts
        productId: row.productId
        qtySold: row.qtySold
        unitSellingPrice: row.unitSellingPrice
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "line-name-" + row.productId
            Layout.fillWidth: true
            text: lineModel.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: TextScale.bodyLarge.family
            font.pixelSize: TextScale.bodyLarge.pixelSize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            objectName: "line-quantity-" + row.productId
            Layout.fillWidth: true
            text: lineModel.quantityLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
    }
    Text {
        objectName: "line-total-" + row.productId
        Layout.maximumWidth: Window.width * 0.4
        text: lineModel.total
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.family: TextScale.bodyLarge.family
        font.pixelSize: TextScale.bodyLarge.pixelSize
        font.weight: Font.DemiBold
        color: Theme.text
    }
}
