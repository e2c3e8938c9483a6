import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The split box: the cash part typed, the UPI part worked out as the rest.
ColumnLayout {
    id: editor
    property string draftId
    property double totalPaise: 0

    spacing: 6

    SplitPaymentEditorModel {
        id: splitModel
        draftId: editor.draftId
        totalPaise: editor.totalPaise
        texts: L10n.texts
        fieldFocused: cashField.activeFocus
    }

    Rectangle {
        objectName: "split-box"
        Layout.fillWidth: true
        implicitHeight: boxColumn.implicitHeight + 24
        radius: 12
        color: "white"
        border.width: 1
        border.color: Theme.cardBorder

        ColumnLayout {
            id: boxColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.preferredWidth: 48
                    text: L10n.texts.billingCheckout.coCash()
                    textFormat: Text.PlainText
                    font: TextScale.labelLarge
                    color: Theme.text
                }
                TextField {
                    id: cashField
                    objectName: "split-cash"
                    Layout.fillWidth: true
                    text: splitModel.cashText
                    font: TextScale.titleLarge
                    leftPadding: prefix.implicitWidth + 12
                    rightPadding: typedNote.visible ? typedNote.implicitWidth + 16 : 8
                    placeholderText: L10n.texts.billingCheckout.coSplitCashHint()
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                    onTextEdited: splitModel.edit(text)
                    Text {
                        id: prefix
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        text: "₹ "
                        textFormat: Text.PlainText
                        font: TextScale.titleLarge
                        color: Theme.text
                    }
                    Text {
                        id: typedNote
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        visible: cashField.text.length > 0
                        text: L10n.texts.billingCheckout.coSplitCashHint()
                        textFormat: Text.PlainText
                        font: TextScale.bodySmall
                        color: Theme.textHint
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.preferredWidth: 48
                    text: L10n.texts.billingCheckout.coUpi()
                    textFormat: Text.PlainText
                    font: TextScale.labelLarge
                    color: Theme.text
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    radius: 8
                    color: Theme.page
                    Text {
                        objectName: "split-upi"
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                        text: splitModel.upiText
                        textFormat: Text.PlainText
                        font: TextScale.titleLarge
                        color: Theme.text
                    }
                    Text {
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        text: L10n.texts.billingCheckout.coSplitRest()
                        textFormat: Text.PlainText
                        font: TextScale.bodySmall
                        color: Theme.textSecondary
                    }
                }
            }

            Rectangle {
                id: bar
                objectName: "split-bar"
                Layout.fillWidth: true
                visible: splitModel.splitValid
                implicitHeight: 12
                radius: 6
                clip: true
                color: "#1B7A45"
                Rectangle {
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: bar.width * splitModel.cashShare
                    color: "#5B6B7F"
                }
            }

            Flow {
                objectName: "split-legend"
                Layout.fillWidth: true
                visible: splitModel.splitValid
                spacing: 12
                Row {
                    spacing: 6
                    Rectangle { width: 10; height: 10; radius: 3; color: "#5B6B7F"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "split-legend-cash"
                        text: splitModel.legendCash
                        textFormat: Text.PlainText
                        font: TextScale.bodySmall
                        color: Theme.text
                    }
                }
                Row {
                    spacing: 6
                    Rectangle { width: 10; height: 10; radius: 3; color: "#1B7A45"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "split-legend-upi"
                        text: splitModel.legendUpi
                        textFormat: Text.PlainText
                        font: TextScale.bodySmall
                        color: Theme.text
                    }
                }
                Text {
                    objectName: "split-left"
                    text: splitModel.leftText
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: "#1B7A45"
                }
            }
        }
    }

    Text {
        objectName: "split-note"
        Layout.fillWidth: true
        visible: splitModel.noteText.length > 0
        text: splitModel.noteText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: splitModel.noteIsError ? Theme.error : Theme.textSecondary
    }
}
