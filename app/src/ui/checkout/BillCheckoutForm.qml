import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The lower half of the bill on a device that takes payment: the cart note, the discount
// and the customer's number, the figures, Cash / UPI / Split and the finish button.
ColumnLayout {
    id: form
    TextScale.cap: 1.3
    property string draftId
    // True in the phone bill drawer: a divider on top and "Clear bill" at the foot.
    property bool inDrawer: false
    // The bill was finished (the drawer collapses itself; the pane does nothing).
    signal finished()
    // The finish button stands outside the form (the pane keeps it in view below the part
    // that scrolls); what it shows and does is read from here.
    property bool finishPinned: false
    readonly property string finishKey: checkout.upiInvolved ? "show-upi-qr" : "complete-sale"
    readonly property string finishLabel: checkout.finishLabel
    readonly property string finishIcon: checkout.upiInvolved ? "qr_code_2" : "check_circle"
    readonly property bool finishActive: checkout.finishActive
    function finish() { checkout.finish() }
    // Its lines come and go as the cashier types (errors, the discount, notes, the split).
    readonly property bool keepsItsRoom: true

    spacing: 10

    CheckoutFormModel {
        id: checkout
        draftId: form.draftId
        texts: L10n.texts
        discountValid: discountEditor.valid
        phoneFocused: phoneField.activeFocus
        upiAsDialog: Theme.useSideRail(form.Window.width, form.Window.height)
        onFinished: form.finished()
    }

    Rectangle {
        Layout.fillWidth: true
        visible: form.inDrawer
        implicitHeight: 1
        color: Theme.divider
    }

    HandedOverNote {
        Layout.fillWidth: true
        draftId: form.draftId
    }

    GridLayout {
        Layout.fillWidth: true
        columns: form.width >= 380 ? 2 : 1
        columnSpacing: 12
        rowSpacing: 10

        DiscountEditor {
            id: discountEditor
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            draftId: form.draftId
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: L10n.texts.billingCheckout.coCustomerMobile()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.labelLarge
                color: Theme.textSecondary
            }
            TextField {
                id: phoneField
                objectName: "customer-phone"
                Layout.fillWidth: true
                text: checkout.phone
                placeholderText: L10n.texts.billingCheckout.coPhoneHint()
                font: TextScale.bodyMedium
                inputMethodHints: Qt.ImhDialableCharactersOnly
                leftPadding: phoneIcon.width + 14
                onTextEdited: checkout.editPhone(text)
                background: Rectangle {
                    radius: 8
                    color: Theme.surface
                    border.width: checkout.phoneError.length > 0 ? 1.5 : 1
                    border.color: checkout.phoneError.length > 0 ? Theme.error
                                                                 : (phoneField.activeFocus ? Theme.brand : Theme.border)
                }
                MaterialIcon {
                    id: phoneIcon
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    name: "phone"
                    size: 18
                    color: Theme.textSecondary
                }
            }
            ReservedErrorText {
                objectName: "customer-phone-error-space"
                Layout.fillWidth: true
                errorKey: "customer-phone-error"
                shown: checkout.phoneError.length > 0
                text: checkout.phoneError
                possibleTexts: checkout.possiblePhoneErrors
                maximumLineCount: 2
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }

    AmountRow {
        objectName: "bill-subtotal"
        Layout.fillWidth: true
        label: L10n.texts.billingCheckout.coSubtotal()
        paise: checkout.subtotalPaise
    }
    AmountRow {
        objectName: "bill-discount"
        Layout.fillWidth: true
        visible: checkout.discountRowShown
        label: checkout.discountLabel
        paise: -checkout.discountPaise
        green: true
    }
    Text {
        objectName: "discount-error"
        Layout.fillWidth: true
        visible: checkout.totalsError.length > 0
        text: checkout.totalsError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.error
    }

    Rectangle {
        objectName: "total-band"
        Layout.fillWidth: true
        implicitHeight: 52
        radius: 10
        color: Theme.brandLight
        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            Text {
                Layout.fillWidth: true
                text: L10n.texts.billingCheckout.coTotal()
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.brandDark
            }
            Text {
                objectName: "bill-total"
                text: checkout.totalText
                textFormat: Text.PlainText
                font: TextScale.headlineSmall
                color: Theme.brandDark
            }
        }
    }

    PosSegmented {
        objectName: "payment-method"
        Layout.fillWidth: true
        segments: checkout.methodSegments
        selected: checkout.selectedMethod
        interactive: !checkout.busy
        expand: true
        onChosen: value => checkout.chooseMethod(value)
    }

    SplitPaymentEditor {
        objectName: "split-editor-" + form.draftId
        Layout.fillWidth: true
        visible: checkout.split
        draftId: checkout.split ? form.draftId : ""
        totalPaise: checkout.totalPaise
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

    Text {
        objectName: "upi-blocked"
        Layout.fillWidth: true
        visible: checkout.upiNote.length > 0
        text: checkout.upiNote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.error
    }

    TextButton {
        objectName: "set-upi-id"
        visible: checkout.setUpiIdShown
        text: L10n.texts.billingCheckout.coSetUpiId()
        onClicked: checkout.openUpiSettings()
    }

    Text {
        objectName: "blocking-note"
        Layout.fillWidth: true
        visible: checkout.blockingText.length > 0
        text: checkout.blockingText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.textSecondary
    }
    Text {
        objectName: "pay-help"
        Layout.fillWidth: true
        visible: checkout.payHelpShown
        text: L10n.texts.billingCheckout.coPayHelp()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.textSecondary
    }

    TextButton {
        id: clearButton
        objectName: "clear-bill"
        visible: form.inDrawer
        enabled: !checkout.busy
        text: L10n.texts.billingCheckout.coClearBill()
        onClicked: checkout.clearBill()
        contentItem: Text {
            text: clearButton.text
            textFormat: Text.PlainText
            font: clearButton.font
            color: clearButton.enabled ? Theme.error : Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
