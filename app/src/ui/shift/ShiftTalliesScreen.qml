import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Shift tallies": every counter's shifts as this owner device last received them, with
// what should have been in the drawer and the UPI account, what was counted and the gap.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "tallies-screen"
    property int pageId: -1
    color: Theme.page

    ShiftTalliesModel {
        id: tallies
        texts: L10n.texts
    }
    PageStackModel { id: pages }

    GreenAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: L10n.texts.billingPages.pgTallies()
        canGoBack: page.pageId >= 0
        onBackClicked: pages.close(page.pageId)
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Text {
            objectName: tallies.mode === ShiftTalliesModel.OwnerOnly ? "tallies-owner-only" : "tallies-empty"
            visible: tallies.mode === ShiftTalliesModel.OwnerOnly || tallies.mode === ShiftTalliesModel.Empty
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: tallies.mode === ShiftTalliesModel.OwnerOnly ? L10n.texts.shift.tlOwnerOnly() : L10n.texts.shift.tlEmpty()
            textFormat: Text.PlainText
            font: TextScale.bodyLarge
            color: Theme.textSecondary
        }

        BusyIndicator {
            objectName: "tallies-loading"
            anchors.centerIn: parent
            visible: tallies.mode === ShiftTalliesModel.Loading
            running: visible
        }

        PageScroll {
            objectName: "tallies-list"
            visible: tallies.mode === ShiftTalliesModel.Cards
            anchors.fill: parent
            maxContentWidth: 720

            Repeater {
                model: tallies.cards
                delegate: ShiftCard {}
            }
            Text {
                objectName: "tallies-as-of"
                text: tallies.asOfText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
        }
    }
}
