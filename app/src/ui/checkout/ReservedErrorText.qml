import QtQuick
import Tavelko.App

// A field's error line that holds its room while no error shows: as high as the tallest of
// the sentences the field can give, at the width it has. The shown text keeps the key.
Item {
    id: line
    property string errorKey
    property bool shown: false
    property string text
    // The sentences the field may show (one or two), in the current language.
    property var possibleTexts: []
    property int maximumLineCount: 2
    property color color: Theme.error

    implicitHeight: Math.max(measure.tallest, shown ? error.implicitHeight : 0)

    Item {
        id: measure
        // Laid out, never painted.
        property real tallest: Math.max(first.implicitHeight, second.implicitHeight)
        visible: false
        Text {
            id: first
            width: line.width
            text: line.possibleTexts.length > 0 ? line.possibleTexts[0] : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: line.maximumLineCount
            font: TextScale.bodySmall
        }
        Text {
            id: second
            width: line.width
            text: line.possibleTexts.length > 1 ? line.possibleTexts[1] : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: line.maximumLineCount
            font: TextScale.bodySmall
        }
    }

    Text {
        id: error
        objectName: line.errorKey
        width: line.width
        visible: line.shown
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: line.maximumLineCount
        elide: Text.ElideRight
        font: TextScale.bodySmall
        color: line.color
    }
}
