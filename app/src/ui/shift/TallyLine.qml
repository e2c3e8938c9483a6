import QtQuick
import Tavelko.App

// One comparison of a shift's card: what it should be and what was counted, the gap under
// it in its colour, and an optional note in small type.
Column {
    id: line
    property string keyBase
    property string text
    property string variance
    property int tone: ShiftTalliesModel.Matches
    property string note
    spacing: 2

    Text {
        objectName: "line-" + line.keyBase
        width: parent.width
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.text
    }
    Text {
        objectName: "variance-" + line.keyBase
        width: parent.width
        text: line.variance
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: TextScale.bodyMedium.pixelSize
        font.weight: Font.DemiBold
        color: line.tone === ShiftTalliesModel.Short ? Theme.error
             : line.tone === ShiftTalliesModel.Over ? Theme.tertiary : Theme.text
    }
    Text {
        objectName: "note-" + line.keyBase
        width: parent.width
        visible: line.note !== ""
        text: line.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.textSecondary
    }
}
