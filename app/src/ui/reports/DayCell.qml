import QtQuick
import Tavelko.App

// One cell of the day-by-day table: numbers aligned at the end.
Text {
    property bool alignRight: true
    horizontalAlignment: alignRight ? Text.AlignRight : Text.AlignLeft
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: TextScale.bodyMedium.family
    font.pixelSize: Math.round(13 * TextScale.factor)
    color: Theme.text
}
