import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// "From the shop's Wi-Fi": the notes the sheet was shown with, each in the user's language
// where it is a known sentence. "I have seen this" marks exactly those notes reviewed and
// then closes the sheet; closed any other way it marks nothing.
Item {
    id: sheet
    objectName: "lan-notes-sheet"
    property int pageId: -1
    // The notes, as the page stack holds them for the model.
    property var notes
    readonly property real sheetMaxWidth: 640
    // At most 80 % of the window, handle included; the list scrolls inside.
    readonly property real maxHeight: (Window.window ? Window.height : 800) * 0.8 - 28
    implicitHeight: Math.min(maxHeight, title.implicitHeight + 8 + list.contentHeight + 12 + seen.implicitHeight + 16)

    PageStackModel { id: pages }
    LanNotesSheetModel {
        id: sheetModel
        texts: L10n.texts
        pageId: sheet.pageId
        onReviewed: pages.close(sheet.pageId, true)
    }

    Text {
        id: title
        objectName: "lan-notes-title"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
        text: L10n.texts.syncSheets.lnTitle()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.titleLarge
        color: Theme.text
    }

    ListView {
        id: list
        objectName: "lan-notes-list"
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: 8; bottom: seen.top; bottomMargin: 12 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: sheetModel.notes
        delegate: Item {
            id: row
            required property int index
            required property var noteId
            required property string text
            objectName: "lan-note-" + noteId
            width: ListView.view.width
            height: noteText.implicitHeight + 24

            Rectangle {
                visible: row.index > 0
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
                height: 1
                color: Theme.divider
            }
            Text {
                id: noteText
                objectName: "lan-note-text-" + row.noteId
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20; verticalCenter: parent.verticalCenter }
                text: row.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.text
            }
        }
    }

    FilledButton {
        id: seen
        objectName: "lan-note-reviewed"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; bottomMargin: 16 }
        text: L10n.texts.syncSheets.seenThis()
        enabled: !sheetModel.busy
        onClicked: sheetModel.markSeen()
    }
}
