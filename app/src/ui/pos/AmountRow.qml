import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One figure of the bill: a label and an amount; a negative amount reads "−₹50".
RowLayout {
    id: row
    property string label
    property double paise: 0
    // Larger and bold (the total).
    property bool emphasised: false
    // The discount row.
    property bool green: false

    spacing: 8
    Text {
        Layout.fillWidth: true
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: row.emphasised ? TextScale.titleMedium : TextScale.bodyMedium
        color: row.green ? Theme.brand : (row.emphasised ? Theme.text : Theme.textSecondary)
    }
    Text {
        objectName: row.objectName.length > 0 ? row.objectName + "-amount" : ""
        text: CheckoutText.signedRupees(row.paise)
        textFormat: Text.PlainText
        font: row.emphasised ? TextScale.titleLarge : TextScale.titleSmall
        color: row.green ? Theme.brand : Theme.text
    }
}
