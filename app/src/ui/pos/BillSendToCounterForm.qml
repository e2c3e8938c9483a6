import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The helper's form under the bill: the cart's total and "Send to cash counter"; in the
// drawer also a divider and "Clear cart" (the pane's header carries that button there).
ColumnLayout {
    id: form
    TextScale.cap: 1.3
    property string draftId
    property bool inDrawer: false
    signal finished()
    // As on the checkout form: the button may stand outside the form.
    property bool finishPinned: false
    readonly property string finishKey: "send-to-counter"
    readonly property string finishLabel: L10n.texts.billingBill.blSendToCounter()
    readonly property string finishIcon: "send"
    readonly property bool finishActive: sendModel.canSend
    function finish() { sendModel.send() }
    readonly property bool keepsItsRoom: false

    objectName: "send-" + draftId
    spacing: 10

    BillSendModel {
        id: sendModel
        texts: L10n.texts
        draftId: form.draftId
        onFinished: form.finished()
    }

    Rectangle {
        visible: form.inDrawer
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }

    Rectangle {
        objectName: "send-total-band"
        Layout.fillWidth: true
        implicitHeight: totalRow.implicitHeight + 20
        radius: 12
        color: Theme.brandLight
        AmountRow {
            id: totalRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            label: L10n.texts.billingBill.blTotal()
            paise: sendModel.subtotalPaise
            emphasised: true
        }
    }

    PosFinishButton {
        objectName: form.finishPinned ? "" : form.finishKey
        Layout.fillWidth: true
        visible: !form.finishPinned
        label: form.finishLabel
        icon: form.finishIcon
        active: form.finishActive
        onTriggered: form.finish()
    }

    TextButton {
        objectName: "clear-cart"
        visible: form.inDrawer
        Layout.alignment: Qt.AlignHCenter
        text: L10n.texts.billingBill.blClearCart()
        enabled: !sendModel.busy
        contentItem: Text {
            text: L10n.texts.billingBill.blClearCart()
            textFormat: Text.PlainText
            font: TextScale.labelLarge
            color: parent.enabled ? Theme.error : Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: sendModel.clear()
    }
}
