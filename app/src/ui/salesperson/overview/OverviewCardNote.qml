import QtQuick
import QtQuick.Window
import Tavelko.App

// The note at the right of an overview card's header: at most 300 wide in a window 600 wide
// or more, else 150, aligned to the end.
NoteText {
    readonly property real widest: Window.width >= 600 ? 300 : 150
    width: Math.min(implicitWidth, widest)
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.Wrap
}
