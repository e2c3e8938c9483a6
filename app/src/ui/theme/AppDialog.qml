import QtQuick
import QtQuick.Controls
import Tavelko.App

// A modal dialog in the middle of the window. While it is open it holds the keyboard focus,
// so keys reach it and not the screen under it (a scanner's digits included): Enter presses
// its default button and Escape its cancel button. Without a cancel button Escape closes it,
// which its caller reads as no.
Dialog {
    id: dialog
    property Item defaultButton: null
    property Item cancelButton: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    background: Rectangle {
        color: Theme.surface
        radius: 20
    }

    readonly property DialogKeys keys: DialogKeys {
        active: dialog.opened
        defaultButton: dialog.defaultButton
        cancelButton: dialog.cancelButton
    }
}
