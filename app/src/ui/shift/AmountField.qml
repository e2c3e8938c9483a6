import QtQuick
import QtQuick.Controls
import Tavelko.App

// A labelled rupee amount: "₹ " before the number, a decimal keypad, only digits and points
// kept of what is typed or pasted, and the screen's error under it.
Column {
    id: field
    property alias fieldKey: input.objectName
    property string label
    // The text as the screen keeps it; the input shows it after each edit.
    property string value
    property string error
    property bool fieldEnabled: true
    signal edited(string text)
    signal submitted()
    spacing: 4

    onValueChanged: if (input.text !== value) input.text = value
    Component.onCompleted: input.text = value

    Text {
        width: parent.width
        text: field.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.labelMedium
        color: field.error !== "" ? Theme.error : Theme.textSecondary
    }
    TextField {
        id: input
        width: parent.width
        enabled: field.fieldEnabled
        font: TextScale.titleMedium
        leftPadding: prefix.implicitWidth + 14
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: field.label
        background: Rectangle {
            radius: 10
            color: input.enabled ? Theme.surface : Theme.disabledGround
            border.width: input.activeFocus ? 2 : 1
            border.color: field.error !== "" ? Theme.error : input.activeFocus ? Theme.brand : Theme.border
        }
        Text {
            id: prefix
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: "₹ "
            textFormat: Text.PlainText
            font: input.font
            color: Theme.textSecondary
        }
        onTextEdited: {
            field.edited(text)
            if (text !== field.value) text = field.value
        }
        onAccepted: field.submitted()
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
    }
}
