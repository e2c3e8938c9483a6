import QtQuick
import Tavelko.App

// A sentence built with markBold: its marked runs bold and darker, the rest plain and
// escaped, at a line height of 1.5.
Text {
    property string marked
    text: PosStyle.boldMarked(marked)
    textFormat: Text.StyledText
    lineHeight: 1.5
    wrapMode: Text.Wrap
    font: TextScale.bodyLarge
    color: Theme.text
}
