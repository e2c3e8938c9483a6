import QtQuick
import Tavelko.App

// A grey note at the end of a card's heading, at most 260 wide.
Text {
    textFormat: Text.PlainText
    font.family: TextScale.bodyMedium.family
    font.pixelSize: Math.round(12 * TextScale.factor)
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.Wrap
    width: Math.min(implicitWidth, 260)
}
