import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// The counter's sheet of carts from helper devices, oldest first: "Bill it" makes a cart
// this counter's bill and closes the sheet; "Reject" asks first.
Item {
    id: sheet
    TextScale.cap: 1.3
    objectName: "handover-inbox"
    property int pageId: -1
    // At most 80 % of the window, handle included; the list scrolls inside.
    readonly property real maxHeight: (Window.window ? Window.height : 800) * 0.8 - 28
    implicitHeight: Math.min(maxHeight, inbox.empty ? empty.implicitHeight + 64 : list.contentHeight + 16)

    HandoverInboxModel {
        id: inbox
        texts: L10n.texts
        pageId: sheet.pageId
    }

    Text {
        id: empty
        objectName: "inbox-empty"
        visible: inbox.empty
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        horizontalAlignment: Text.AlignHCenter
        text: L10n.texts.handover.ibEmpty()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyLarge
        color: Theme.textSecondary
    }

    ListView {
        id: list
        objectName: "inbox-list"
        visible: !inbox.empty
        anchors { fill: parent; bottomMargin: 16 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        spacing: 12
        model: inbox.carts
        header: Text {
            objectName: "inbox-heading"
            width: ListView.view ? ListView.view.width - 40 : 0
            x: 20
            bottomPadding: 12
            text: L10n.texts.handover.ibHeading()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        delegate: Item {
            id: slot
            required property string billId
            required property string tokenLabel
            required property string fromText
            required property string grossText
            required property string claimedText
            required property var lines
            required property bool busy
            width: ListView.view.width
            implicitHeight: cartCard.implicitHeight
            CartCard {
                id: cartCard
                x: 20
                width: parent.width - 40
                billId: slot.billId
                tokenLabel: slot.tokenLabel
                fromText: slot.fromText
                grossText: slot.grossText
                claimedText: slot.claimedText
                lines: slot.lines
                busy: slot.busy
                onBillClicked: inbox.bill(slot.billId)
                onRejectClicked: inbox.reject(slot.billId)
            }
        }
    }

    HandoverNotice {
        key: "inbox-notice"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
    }
}
