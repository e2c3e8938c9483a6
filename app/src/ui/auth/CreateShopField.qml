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
    property alias placeholder: input.placeholderText
    property alias maximumLength: input.maximumLength
    property alias inputHints: input.inputMethodHints
    property bool fieldEnabled: true
    signal edited(string text)
    spacing: 4

    Text {
        text: field.label
        textFormat: Text.PlainText
        font: Theme.labelMedium
        color: field.error !== "" ? Theme.error : Theme.textSecondary
    }
    TextField {
        id: input
        width: parent.width
        enabled: field.fieldEnabled
        font: Theme.bodyLarge
        onTextEdited: field.edited(text)
    }
    Text {
        width: parent.width
        visible: field.help !== ""
        text: field.help
        textFormat: Text.PlainText
        font: Theme.bodySmall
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
        font: Theme.bodySmall
        color: Theme.error
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
