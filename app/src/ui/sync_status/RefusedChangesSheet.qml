import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// "Refused by the server" or "Needs your attention": the outbox events the sheet was shown
// with, each with its title, detail and reason. "I have seen this" marks exactly those
// events reviewed and then closes the sheet; closed any other way it marks nothing.
Item {
    id: sheet
    objectName: "refused-sheet"
    property int pageId: -1
    // The events, as the page stack holds them for the model.
    property var events
    readonly property real sheetMaxWidth: 640
    // At most 80 % of the window, handle included; the list scrolls inside.
    readonly property real maxHeight: (Window.window ? Window.height : 800) * 0.8 - 28
    implicitHeight: Math.min(maxHeight, title.implicitHeight + 8 + list.contentHeight + 12 + seen.implicitHeight + 16)

    PageStackModel { id: pages }
    RefusedChangesSheetModel {
        id: sheetModel
        texts: L10n.texts
        pageId: sheet.pageId
        onReviewed: pages.close(sheet.pageId, true)
    }

    Text {
        id: title
        objectName: "refused-title"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
        text: sheetModel.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.titleLarge
        color: Theme.text
    }

    ListView {
        id: list
        objectName: "refused-list"
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: 8; bottom: seen.top; bottomMargin: 12 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: sheetModel.changes
        delegate: Item {
            id: row
            required property int index
            required property string eventId
            required property string title
            required property string detail
            required property string reason
            objectName: "refused-" + eventId
            width: ListView.view.width
            height: lines.implicitHeight + 24

            Rectangle {
                visible: row.index > 0
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
                height: 1
                color: Theme.divider
            }
            Column {
                id: lines
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    objectName: "refused-title-" + row.eventId
                    width: parent.width
                    text: row.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                Text {
                    objectName: "refused-detail-" + row.eventId
                    width: parent.width
                    visible: row.detail !== ""
                    text: row.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
                Text {
                    objectName: "refused-reason-" + row.eventId
                    width: parent.width
                    text: row.reason
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }
        }
    }

    FilledButton {
        id: seen
        objectName: "refused-reviewed"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; bottomMargin: 16 }
        text: L10n.texts.syncSheets.seenThis()
        enabled: !sheetModel.busy
        onClicked: sheetModel.markSeen()
    }
}
