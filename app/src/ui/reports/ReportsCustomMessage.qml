import QtQuick
import Tavelko.App

// Stands for the body while a custom period is asked from the server, or after it could
// not be; pulled down it asks again.
Flickable {
    id: message
    objectName: failed ? "custom-offline" : "custom-asking"
    property bool failed: false
    signal pulled()

    contentHeight: Math.max(height + 1, text.implicitHeight + 96)
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: if (contentY < -64) pulled()

    Text {
        id: text
        objectName: "custom-message-text"
        width: Math.min(message.width - 48, 520)
        x: (message.width - width) / 2
        y: Math.max(48, (message.height - implicitHeight) / 2)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: message.failed ? L10n.texts.reportsScreen.rsOffline() : L10n.texts.reportsScreen.rsAsking()
        textFormat: Text.PlainText
        font: TextScale.bodyLarge
        color: Theme.textSecondary
    }
}
