import QtQuick
import QtQuick.Controls
import Tavelko.App

// One labelled text field of the item forms: its label, the field with an optional suffix,
// an optional line under it, and its error (at most two lines) in the error colour. The
// key names the text field itself, so tests type into it.
Column {
    id: root
    property string key
    property string label
    property string helper
    property string suffix
    property string error
    property string counter
    property alias text: field.text
    property alias field: field
    property var allowed: null
    property int maxLength: 32767
    property int hints: Qt.ImhNone
    signal edited(string text)

    spacing: 4

    Text {
        width: parent.width
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.labelMedium
        color: root.error !== "" ? Theme.error : Theme.textSecondary
    }
    TextField {
        id: field
        objectName: root.key
        width: parent.width
        font: TextScale.bodyLarge
        inputMethodHints: root.hints
        maximumLength: root.maxLength
        validator: root.allowed ? allowedValidator : null
        rightPadding: suffixText.visible ? suffixText.implicitWidth + 20 : 12
        onTextEdited: root.edited(text)
        background: Rectangle {
            radius: 10
            color: field.enabled ? Theme.surface : Theme.disabledGround
            border.width: field.activeFocus ? 2 : 1
            border.color: root.error !== "" ? Theme.error : field.activeFocus ? Theme.brand : Theme.border
        }
        Text {
            id: suffixText
            visible: root.suffix !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.suffix
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
    }
    RegularExpressionValidator {
        id: allowedValidator
        regularExpression: root.allowed ? root.allowed : /.*/
    }
    Text {
        width: parent.width
        visible: root.helper !== "" || root.counter !== ""
        text: root.helper
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodySmall
        color: Theme.textSecondary
        Text {
            anchors.right: parent.right
            visible: root.counter !== ""
            text: root.counter
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
    }
    Text {
        objectName: root.key + "-error"
        width: parent.width
        visible: root.error !== ""
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: TextScale.bodySmall
        color: Theme.error
    }
}
