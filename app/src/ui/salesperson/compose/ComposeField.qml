import QtQuick
import QtQuick.Controls
import Tavelko.App

// A compact number field of a line card: its label, a prefix or suffix inside, and its note
// under it. The page keeps the text: whatever it drops of an edit (anything but digits and
// points, typed or pasted) disappears from the field at once.
Column {
    id: field
    property alias fieldKey: input.objectName
    property string label
    property string prefix
    property string suffix
    // The text as the page keeps it.
    property string value
    property string error
    property bool fieldEnabled: true
    signal edited(string text)
    spacing: 3

    onValueChanged: if (input.text !== value) input.text = value
    Component.onCompleted: input.text = value

    Text {
        width: parent.width
        text: field.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: TextScale.labelMedium
        color: field.error !== "" ? Theme.error : Theme.textSecondary
    }
    TextField {
        id: input
        width: parent.width
        enabled: field.fieldEnabled
        font: TextScale.bodyLarge
        topPadding: 6
        bottomPadding: 6
        leftPadding: prefixText.visible ? prefixText.implicitWidth + 14 : 10
        rightPadding: suffixText.visible ? suffixText.implicitWidth + 16 : 10
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        Accessible.name: field.label
        color: enabled ? Theme.text : Theme.textSecondary
        background: Rectangle {
            radius: 8
            color: input.enabled ? Theme.surface : Theme.disabledGround
            border.width: input.activeFocus ? 2 : 1
            border.color: field.error !== "" ? Theme.error : input.activeFocus ? Theme.brand : Theme.border
        }
        Text {
            id: prefixText
            visible: field.prefix !== ""
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: field.prefix
            textFormat: Text.PlainText
            font: input.font
            color: Theme.textSecondary
        }
        Text {
            id: suffixText
            visible: field.suffix !== ""
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            text: field.suffix
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        onTextEdited: {
            field.edited(text)
            if (text !== field.value) text = field.value
        }
    }
    Text {
        objectName: input.objectName + "-error"
        width: parent.width
        visible: field.error !== ""
        text: field.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.error
    }
}
