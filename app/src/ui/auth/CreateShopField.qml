import QtQuick
import QtQuick.Controls
import Tavelko.App

// A labelled text field of the create-shop steps with its help line and its error.
Column {
    id: field
    property alias fieldKey: input.objectName
    property string label
    property string help
    property int helpLines: 3
    property string error
    property alias text: input.text
    // The text as the screen keeps it (cut at its limit); the field shows it after each edit.
    property string value
    // "118/120" near the limit; empty hides it.
    property string count
    property alias placeholder: input.placeholderText
    property alias inputHints: input.inputMethodHints
    property bool fieldEnabled: true
    signal edited(string text)
    spacing: 4
    // A value set from elsewhere (the current location) shows in the field.
    onValueChanged: if (input.text !== value) input.text = value

    Text {
        text: field.label
        textFormat: Text.PlainText
        font: TextScale.labelMedium
        color: field.error !== "" ? Theme.error : Theme.textSecondary
    }
    TextField {
        id: input
        width: parent.width
        enabled: field.fieldEnabled
        font: TextScale.bodyLarge
        background: Rectangle {
            radius: 10
            color: input.enabled ? Theme.surface : Theme.disabledGround
            border.width: input.activeFocus ? 2 : 1
            border.color: field.error !== "" ? Theme.error : input.activeFocus ? Theme.brand : Theme.border
        }
        onTextEdited: {
            field.edited(text)
            if (text !== field.value) text = field.value
        }
    }
    Text {
        objectName: input.objectName + "-count"
        width: parent.width
        visible: field.count !== ""
        text: field.count
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignRight
    }
    Text {
        width: parent.width
        visible: field.help !== ""
        text: field.help
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        maximumLineCount: field.helpLines
        elide: Text.ElideRight
    }
    Text {
        objectName: input.objectName + "-error"
        width: parent.width
        visible: field.error !== ""
        text: field.error
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.error
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
