import QtQuick
import Tavelko.App

// One sentence of the busiest and the quietest times; nothing without bills.
Text {
    objectName: "busy-times"
    property string sentence
    text: sentence
    visible: sentence !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: TextScale.bodyMedium
    color: Theme.text
}
