import QtQuick
import QtQuick.Window
import Tavelko.App

// The note at the right of an overview card's header: at most 300 wide in a window 600 wide
// or more, else 150, aligned to the end. The header's layout sizes it by its implicit width.
Item {
    id: note
    property alias text: label.text
    readonly property real widest: Window.width >= 600 ? 300 : 150

    implicitWidth: Math.min(Math.ceil(label.implicitWidth), widest)
    implicitHeight: label.implicitHeight

    NoteText {
        id: label
        width: note.width
        horizontalAlignment: Text.AlignRight
    }
}
