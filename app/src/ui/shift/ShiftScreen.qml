import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Counter shift": start a shift with the cash in the drawer, close it blind with the cash
// and the UPI counted; the last closed shift under the start card.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "shift-screen"
    property int pageId: -1
    color: Theme.page

    ShiftScreenModel {
        id: shift
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    GreenAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: L10n.texts.billingPages.pgShift()
        canGoBack: page.pageId >= 0
        onBackClicked: pages.close(page.pageId)
    }

    BusyIndicator {
        objectName: "shift-loading"
        anchors.centerIn: body
        visible: shift.mode === ShiftScreenModel.Loading
        running: visible
    }

    PageScroll {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        maxContentWidth: 720

        AppCard {
            visible: shift.mode === ShiftScreenModel.NoShiftHere
            Text {
                objectName: "shift-none"
                width: parent.width
                text: L10n.texts.shift.shNoCollect()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyLarge
                color: Theme.text
            }
        }

        // No shift open: start one.
        AppCard {
            visible: shift.mode === ShiftScreenModel.NoShift
            Column {
                width: parent.width
                spacing: 12
                Text {
                    objectName: shift.mode === ShiftScreenModel.NoShift ? "shift-state" : ""
                    width: parent.width
                    text: L10n.texts.shift.shNoneOpen()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleMedium
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: L10n.texts.shift.shStartHint()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                AmountField {
                    width: parent.width
                    fieldKey: "shift-opening"
                    label: L10n.texts.shift.shOpeningLabel()
                    value: shift.openingText
                    error: shift.openingError
                    fieldEnabled: !shift.busy
                    onEdited: (text) => shift.editOpening(text)
                    onSubmitted: shift.start()
                }
                FilledButton {
                    objectName: "shift-start"
                    text: L10n.texts.shift.shStart()
                    enabled: shift.canStart
                    onClicked: shift.start()
                }
            }
        }
        AppCard {
            objectName: "shift-last-closed"
            visible: shift.mode === ShiftScreenModel.NoShift && shift.hasLastClosed
            Column {
                width: parent.width
                spacing: 6
                Text {
                    objectName: "shift-last-closed-title"
                    width: parent.width
                    text: shift.lastClosedTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                Text {
                    objectName: "shift-last-closed-amounts"
                    width: parent.width
                    text: shift.lastClosedAmounts
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
            }
        }

        // A shift is open: count and close it.
        AppCard {
            visible: shift.mode === ShiftScreenModel.ShiftOpen
            Column {
                width: parent.width
                spacing: 8
                Text {
                    objectName: shift.mode === ShiftScreenModel.ShiftOpen ? "shift-state" : ""
                    width: parent.width
                    text: L10n.texts.shift.shOpen()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleMedium
                    color: Theme.text
                }
                Text {
                    objectName: "shift-started"
                    width: parent.width
                    text: shift.startedText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
                Text {
                    objectName: "shift-blind-note"
                    width: parent.width
                    text: L10n.texts.shift.shBlindNote()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
            }
        }
        AppCard {
            visible: shift.mode === ShiftScreenModel.ShiftOpen
            Column {
                width: parent.width
                spacing: 12
                AmountField {
                    width: parent.width
                    fieldKey: "shift-cash"
                    label: L10n.texts.shift.shCashLabel()
                    value: shift.cashText
                    error: shift.cashError
                    fieldEnabled: !shift.busy
                    onEdited: (text) => shift.editCash(text)
                }
                AmountField {
                    width: parent.width
                    fieldKey: "shift-upi"
                    label: L10n.texts.shift.shUpiLabel()
                    value: shift.upiText
                    error: shift.upiError
                    fieldEnabled: !shift.busy
                    onEdited: (text) => shift.editUpi(text)
                    onSubmitted: shift.close()
                }
                FilledButton {
                    objectName: "shift-close"
                    text: L10n.texts.shift.shClose()
                    enabled: shift.canClose
                    onClicked: shift.close()
                }
            }
        }

        Text {
            objectName: "shift-problem"
            visible: shift.problemText !== ""
            text: shift.problemText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: TextScale.bodyMedium
            color: Theme.error
        }
    }
}
