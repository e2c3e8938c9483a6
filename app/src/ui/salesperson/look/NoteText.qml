import QtQuick
import Tavelko.App

// The grey note under an overview card or chart.
Text {
    textFormat: Text.PlainText
    font: TextScale.bodySmall
    color: SalesLook.noteColor
    wrapMode: Text.Wrap
}
