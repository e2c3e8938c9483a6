import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A label and its rupee amount; the strong row (the total) is bold and larger, with more
// room above it. The amount keeps its full width.
RowLayout {
    id: row
    property string label
    property string amount
    property bool strong: false
    spacing: 12


    Text {
        Layout.fillWidth: true
        Layout.topMargin: row.strong ? 6 : 0
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round((row.strong ? 20 : 14) * TextScale.factor)
        font.weight: row.strong ? Font.Bold : Font.Normal
        color: Theme.text
    }
    Text {
        objectName: row.objectName === "" ? "" : row.objectName + "-amount"
        Layout.topMargin: row.strong ? 6 : 0
        Layout.preferredWidth: implicitWidth
        text: row.amount
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round((row.strong ? 20 : 14) * TextScale.factor)
        font.weight: row.strong ? Font.Bold : Font.Normal
        color: Theme.text
    }
}
