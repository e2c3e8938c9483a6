import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// "Relabel these sacks": the products whose item number the server changed, with the old and
// the new number, and "Done" on each, which deletes that notice; the sheet stays up and
// follows the notices. Opened by SyncSheets::showRelabelSheet as a sheet of the page stack.
Item {
    id: sheet
    objectName: "relabel-sheet"
    property int pageId: -1
    readonly property real sheetMaxWidth: 640
    // At most 80 % of the window, handle included; the list scrolls inside.
    readonly property real maxHeight: (Window.window ? Window.height : 800) * 0.8 - 28
    implicitHeight: Math.min(maxHeight, head.implicitHeight + 8 + (sheetModel.empty ? empty.implicitHeight : list.contentHeight) + 24)

    RelabelSheetModel {
        id: sheetModel
        texts: L10n.texts
    }

    Column {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
        spacing: 6
        Text {
            objectName: "relabel-title"
            width: parent.width
            text: L10n.texts.syncSheets.rlTitle()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Text {
            objectName: "relabel-intro"
            width: parent.width
            text: L10n.texts.syncSheets.rlIntro()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
    }

    Text {
        id: empty
        objectName: "relabel-empty"
        visible: sheetModel.empty
        anchors { left: parent.left; right: parent.right; top: head.bottom; topMargin: 16; leftMargin: 20; rightMargin: 20 }
        bottomPadding: 8
        text: L10n.texts.syncSheets.rlNothing()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyLarge
        color: Theme.text
    }

    ListView {
        id: list
        objectName: "relabel-list"
        visible: !sheetModel.empty
        anchors { left: parent.left; right: parent.right; top: head.bottom; topMargin: 8; bottom: parent.bottom; bottomMargin: 16 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: sheetModel.notices
        delegate: Item {
            id: row
            required property int index
            required property string productId
            required property string numbers
            required property string reason
            objectName: "relabel-" + productId
            width: ListView.view.width
            height: Math.max(56, lines.implicitHeight + 20)

            Rectangle {
                visible: row.index > 0
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20 }
                height: 1
                color: Theme.divider
            }
            Column {
                id: lines
                anchors { left: parent.left; leftMargin: 20; right: done.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    objectName: "relabel-numbers-" + row.productId
                    width: parent.width
                    text: row.numbers
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                Text {
                    objectName: "relabel-reason-" + row.productId
                    width: parent.width
                    text: row.reason
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }
            TextButton {
                id: done
                objectName: "relabel-dismiss-" + row.productId
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: L10n.texts.syncSheets.rlDone()
                onClicked: sheetModel.dismiss(row.productId)
            }
        }
    }
}
