import QtQuick
import QtQuick.Controls
import Tavelko.App

// A labelled field of the stock sheets with a suffix inside it and its message under it.
// The field takes digits and points only (`decimal`) and reports each edit.
Column {
    id: root
    property string key
    property string label
    property string suffix
    property string error
    property bool decimal: true
    property bool on: true
    property int maximumLength: 32767
    property bool startFocus: false
    property alias field: input
    property alias text: input.text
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
        id: input
        objectName: root.key
        width: parent.width
        enabled: root.on
        focus: root.startFocus
        font: TextScale.bodyLarge
        rightPadding: suffixText.visible ? suffixText.implicitWidth + 20 : 12
        maximumLength: root.maximumLength
        inputMethodHints: root.decimal ? Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText : Qt.ImhNone
        validator: root.decimal ? digitsAndPoint : null
        onTextEdited: root.edited(text)
        background: Rectangle {
            radius: 10
            color: input.enabled ? Theme.surface : Theme.disabledGround
            border.width: input.activeFocus ? 2 : 1
            border.color: root.error !== "" ? Theme.error : input.activeFocus ? Theme.brand : Theme.border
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

    RegularExpressionValidator {
        id: digitsAndPoint
        regularExpression: /[0-9.]*/
    }
}
