import QtQuick

// The keys of a dialog on a desktop: Enter presses its default button, Escape its cancel
// button, while the dialog is up. A button that is hidden or disabled is not pressed; a
// missing one leaves its key to whatever else handles it.
QtObject {
    id: keys
    property bool active: false
    property Item defaultButton: null
    property Item cancelButton: null

    function press(button) {
        if (button && button.enabled && button.visible) button.clicked()
    }

    // Kept in a property of their own, so the shortcuts' owner is this object wherever it sits.
    readonly property list<QtObject> shortcuts: [
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: keys.active && keys.defaultButton !== null
            context: Qt.WindowShortcut
            onActivated: keys.press(keys.defaultButton)
        },
        Shortcut {
            sequence: "Esc"
            enabled: keys.active && keys.cancelButton !== null
            context: Qt.WindowShortcut
            onActivated: keys.press(keys.cancelButton)
        }
    ]
}
