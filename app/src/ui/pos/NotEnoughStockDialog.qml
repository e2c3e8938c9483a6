import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Explains why a product could not be added; on the owner's device it leads to stock in.
// Shown through the page stack; any way of closing it other than "Stock IN" answers no.
Rectangle {
    id: dialog
    objectName: "not-enough-stock-dialog"
    property int pageId: -1
    // The shortfall, as its model reads it from the page stack.
    property string productId: ""
    property string productName: ""
    property string unitType: ""
    property var inStockMilli: 0
    property var onBillMilli: 0
    property var wantedMilli: 0
    property bool owner: false
    // The page host's Enter is OK; Escape closes it without an answer.
    readonly property Item defaultButton: okButton
    // A tap on the dim ground closes it, as OK does.
    readonly property bool closesOnTapOutside: true

    readonly property NotEnoughStockDialogModel model: NotEnoughStockDialogModel {
        texts: L10n.texts
    }

    width: Math.max(0, Math.min(420, (parent ? parent.width : 420) - 48))
    height: column.implicitHeight
    radius: 20
    color: Theme.surface

    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0
        Label {
            objectName: "not-enough-stock-title"
            Layout.fillWidth: true
            text: L10n.texts.billingState.bsNotEnoughTitle()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            padding: 24
            bottomPadding: 0
            wrapMode: Text.Wrap
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.margins: 24
            Layout.preferredHeight: Math.min(bodyText.implicitHeight, 280)
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyText
                objectName: "not-enough-stock-text"
                width: flick.width
                text: dialog.model.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.text
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            TextButton {
                objectName: "not-enough-stock-in"
                visible: dialog.model.offersStockIn
                text: L10n.texts.billingState.bsStockIn()
                onClicked: dialog.model.answer(true)
                Layout.bottomMargin: 20
            }
            FilledButton {
                id: okButton
                objectName: "not-enough-stock-ok"
                text: L10n.texts.billingState.bsOk()
                onClicked: dialog.model.answer(false)
                Layout.rightMargin: 24
                Layout.bottomMargin: 20
            }
        }
    }
}
