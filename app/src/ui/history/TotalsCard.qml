import QtQuick
import Tavelko.App

// The bill's totals, one row each: items total, the discount when there is one, the total.
AppCard {
    id: card
    // Each {"label", "amount", "strong"}.
    property var rows: []
    objectName: "bill-totals-card"

    Column {
        id: lines
        width: parent.width
        spacing: 8
        Repeater {
            model: card.rows
            delegate: TotalRow {
                required property var modelData
                required property int index
                objectName: "bill-total-" + index
                width: lines.width
                label: modelData.label
                amount: modelData.amount
                strong: modelData.strong
            }
        }
    }
}
