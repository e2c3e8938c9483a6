import QtQuick
import Tavelko.App

// The form under the bill lines: the send-to-counter form on a helper device, the checkout
// form elsewhere. It is made afresh for every draft, so a new draft starts with a new form.
Item {
    id: slot
    property BillModel bill
    property bool inDrawer: false
    // The form's finish button stands outside it; `form` tells what it shows and does.
    property bool finishPinned: false
    signal finished()
    readonly property Item form: loader.item

    readonly property string formKey: bill ? bill.formKey : ""
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onFormKeyChanged: {
        loader.sourceComponent = null
        loader.sourceComponent = formKey === "" ? null : (bill.helper ? sendForm : checkoutForm)
    }
    Component.onCompleted: loader.sourceComponent = formKey === "" ? null : (bill.helper ? sendForm : checkoutForm)

    Loader {
        id: loader
        width: slot.width
    }

    Component {
        id: sendForm
        BillSendToCounterForm {
            width: slot.width
            draftId: slot.bill.draftId
            inDrawer: slot.inDrawer
            finishPinned: slot.finishPinned
            onFinished: slot.finished()
        }
    }
    Component {
        id: checkoutForm
        BillCheckoutForm {
            objectName: "checkout-" + draftId
            width: slot.width
            draftId: slot.bill.draftId
            inDrawer: slot.inDrawer
            finishPinned: slot.finishPinned
            onFinished: slot.finished()
        }
    }
}
