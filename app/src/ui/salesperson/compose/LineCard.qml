import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One line of the quote being composed: the box that ticks it, the product and its stock,
// and, while it is ticked, its quantity and price with the line's total.
Rectangle {
    id: card
    required property int index
    required property string key
    required property string productName
    required property string stockLine
    required property bool selected
    required property string quantityText
    required property string priceText
    required property string unit
    required property string priceLabel
    required property string quantityError
    required property string priceError
    required property string lineTotal
    property QuoteComposePageModel compose
    property bool editable: true
    // The fields line up with the product's name, after the box.
    readonly property real indent: box.leftPadding + box.indicator.width + box.spacing

    objectName: key
    implicitHeight: body.implicitHeight + 20
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.cardBorder

    Column {
        id: body
        x: 10
        y: 10
        width: card.width - 20
        spacing: 6

        AppCheckBox {
            id: box
            objectName: "compose-select-" + card.index
            width: parent.width
            // Puts the box at the start; the texts below draw the name.
            text: card.productName
            checked: card.selected
            enabled: card.editable
            padding: 2
            onToggled: {
                card.compose.setSelected(card.index, checked)
                // The draft decides; the box shows what it holds.
                checked = Qt.binding(() => card.selected)
            }
            contentItem: Column {
                leftPadding: box.indicator.width + box.spacing
                spacing: 2
                Text {
                    objectName: card.key + "-name"
                    width: box.availableWidth - parent.leftPadding
                    text: card.productName
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                Text {
                    objectName: card.key + "-stock"
                    width: box.availableWidth - parent.leftPadding
                    text: card.stockLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
            }
        }

        // The two fields side by side, only while the line is ticked.
        Row {
            id: fields
            visible: card.selected
            width: parent.width
            leftPadding: card.indent
            spacing: 12
            readonly property real fieldWidth: Math.min(220, (width - leftPadding - spacing) / 2)

            ComposeField {
                width: fields.fieldWidth
                fieldKey: "compose-qty-" + card.index
                label: L10n.texts.salespersonCompose.qcQuantity()
                suffix: card.unit
                value: card.quantityText
                error: card.quantityError
                fieldEnabled: card.editable
                onEdited: text => card.compose.setQuantity(card.index, text)
            }
            ComposeField {
                width: fields.fieldWidth
                fieldKey: "compose-price-" + card.index
                label: card.priceLabel
                prefix: "₹"
                value: card.priceText
                error: card.priceError
                fieldEnabled: card.editable
                onEdited: text => card.compose.setPrice(card.index, text)
            }
        }

        Text {
            objectName: "compose-line-total-" + card.index
            visible: card.selected && card.lineTotal !== ""
            width: parent.width
            leftPadding: card.indent
            text: card.lineTotal
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
    }
}
