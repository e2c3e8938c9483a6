import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Where a handed-over cart came from, and a warning when another counter bills it too.
ColumnLayout {
    id: note
    property string draftId

    visible: noteModel.shown
    spacing: 2

    HandedOverNoteModel {
        id: noteModel
        draftId: note.draftId
        texts: L10n.texts
    }

    Text {
        objectName: "cart-from-helper"
        Layout.fillWidth: true
        text: noteModel.fromText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.labelLarge
        color: Theme.brandDark
    }
    Text {
        objectName: "cart-claimed-elsewhere"
        Layout.fillWidth: true
        visible: noteModel.claimedText.length > 0
        text: noteModel.claimedText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.error
    }
}
