import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The exact-quantity pad, shown through the page stack. "Add" or the done key answers with
// the quantity; "Cancel" and any other way of closing it answer nothing.
FocusScope {
    id: dialog
    objectName: "quantity-pad"
    property int pageId: -1
    // The question, as its model reads it from the page stack.
    property string title: ""
    property string unitLabel: ""
    // The page host's Enter; Escape closes it without an answer.
    readonly property Item defaultButton: addButton
    // A tap on the dim ground closes it, as Cancel does.
    readonly property bool closesOnTapOutside: true

    width: Math.min(380, (parent ? parent.width : 380) - 48)
    height: column.implicitHeight

    QuantityPadModel {
        id: pad
        texts: L10n.texts
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.surface
    }
    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0
        Label {
            objectName: "quantity-pad-title"
            Layout.fillWidth: true
            text: pad.title
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            padding: 24
            bottomPadding: 0
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 24
            spacing: 6
            Text {
                text: L10n.texts.billingBill.blQuantity()
                textFormat: Text.PlainText
                font: TextScale.labelMedium
                color: Theme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    id: field
                    objectName: "quantity-pad-field"
                    Layout.fillWidth: true
                    // The pad's keys go here as soon as it is up.
                    focus: true
                    text: pad.text
                    font: TextScale.bodyLarge
                    placeholderText: L10n.texts.billingBill.blQuantity()
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    // Only digits and the decimal point can be typed.
                    validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                    onTextEdited: pad.text = text
                    onAccepted: pad.submit()
                }
                Text {
                    objectName: "quantity-pad-unit"
                    text: pad.unitLabel
                    textFormat: Text.PlainText
                    font: TextScale.bodyLarge
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "quantity-pad-error"
                Layout.fillWidth: true
                visible: pad.error !== ""
                text: pad.error
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.error
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            TextButton {
                id: noButton
                objectName: "quantity-pad-cancel"
                text: L10n.texts.billingBill.blCancel()
                onClicked: pad.cancel()
                Layout.bottomMargin: 20
            }
            FilledButton {
                id: addButton
                objectName: "quantity-pad-add"
                text: L10n.texts.billingBill.blAdd()
                onClicked: pad.submit()
                Layout.rightMargin: 24
                Layout.bottomMargin: 20
            }
        }
    }
}
