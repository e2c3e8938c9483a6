import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The bill's discount: "%" or "₹" and the value, checked and stored as it is typed.
ColumnLayout {
    id: editor
    property string draftId
    // What is typed reads; the form holds completion back while it does not.
    readonly property bool valid: editorModel.valid

    spacing: 6

    DiscountEditorModel {
        id: editorModel
        draftId: editor.draftId
        texts: L10n.texts
        fieldFocused: valueField.activeFocus
    }

    Text {
        text: L10n.texts.billingCheckout.coDiscount()
        textFormat: Text.PlainText
        font: TextScale.labelLarge
        color: Theme.textSecondary
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PosSegmented {
            objectName: "discount-mode"
            segments: editorModel.segments
            selected: editorModel.mode
            expand: false
            onChosen: value => editorModel.chooseMode(value)
        }
        TextField {
            id: valueField
            objectName: "discount-value"
            Layout.fillWidth: true
            Layout.minimumWidth: 64
            text: editorModel.text
            font: TextScale.bodyMedium
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
            onTextEdited: editorModel.edit(text)
            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: editorModel.hasError ? 1.5 : 1
                border.color: editorModel.hasError ? "#B91C1C" : (valueField.activeFocus ? Theme.brand : Theme.border)
            }
        }
    }
    // The room of the longest sentence the field can show is kept whether or not one shows,
    // so the form never moves under the cashier's pointer as the sentence comes and goes.
    ReservedErrorText {
        objectName: "discount-error-space"
        Layout.fillWidth: true
        errorKey: "discount-field-error"
        shown: editorModel.hasError
        text: editorModel.errorText
        possibleTexts: editorModel.possibleErrors
        maximumLineCount: 3
        color: "#B91C1C"
    }
}
