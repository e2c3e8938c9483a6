import QtQuick
import QtQuick.Controls
import Tavelko.App

// The billing screen's one search field, for typing and for USB scanners: a quantity
// preview or the last addition under it, refusals and unknown codes as its error, a clear
// button, and the scan sounds after Enter. A focus scope: giving it the focus gives it to
// the field.
FocusScope {
    id: bar
    // Drawn on the green header band: the lines under the field use light colours.
    property bool onGreen: false
    // Empty: the default hint.
    property string hint: ""
    // Placed after the clear button (the screen's scanner mark).
    property Component trailing: null
    property bool autofocus: false
    // The field keeps the focus after Enter.
    property bool keepFocus: false
    signal unknownBarcode(string code)

    function focusField() { input.forceActiveFocus() }

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    OmniSearchBarModel {
        id: barModel
        texts: L10n.texts
        onUnknownBarcode: (code) => bar.unknownBarcode(code)
        onFieldTextChanged: if (input.text !== fieldText) input.text = fieldText
    }

    // Autofocus once the bar is in a window: a view built before it is shown takes it then.
    readonly property bool inWindow: Window.window !== null
    onInWindowChanged: if (inWindow && bar.autofocus) input.forceActiveFocus()
    Component.onCompleted: {
        input.text = barModel.fieldText
        if (bar.autofocus) input.forceActiveFocus()
    }

    FontMetrics {
        id: helpLine
        font: TextScale.bodySmall
    }

    Column {
        id: column
        width: parent.width
        spacing: 4

        TextField {
            id: input
            objectName: "omni-search-field"
            focus: true
            width: parent.width
            font: TextScale.bodyLarge
            placeholderText: bar.hint !== "" ? bar.hint : barModel.defaultHint
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeyDone
            leftPadding: 44
            rightPadding: trailingRow.width + 8
            background: Rectangle {
                radius: 10
                color: Theme.surface
                border.width: input.activeFocus ? 2 : 1
                border.color: barModel.errorText !== "" ? Theme.error : input.activeFocus ? Theme.brand : Theme.border
            }
            onTextEdited: barModel.edit(text)
            onAccepted: {
                barModel.submit()
                if (!bar.keepFocus) input.focus = false
            }

            MaterialIcon {
                name: "search"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
            }

            Row {
                id: trailingRow
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                ToolButton {
                    id: clearButton
                    objectName: "omni-search-clear"
                    visible: barModel.hasText
                    width: visible ? 32 : 0
                    height: 32
                    focusPolicy: Qt.NoFocus
                    // Inside the field's border, drawn only while pointed at.
                    background: Rectangle {
                        radius: 16
                        color: clearButton.hovered || clearButton.down ? Theme.page : "transparent"
                    }
                    ToolTip.visible: hovered
                    ToolTip.text: barModel.clearTooltip
                    Accessible.name: barModel.clearTooltip
                    contentItem: MaterialIcon { name: "close"; size: 20 }
                    onClicked: barModel.clearField()
                }
                Loader {
                    objectName: "omni-search-trailing"
                    active: bar.trailing !== null
                    sourceComponent: bar.trailing
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Text {
            objectName: "omni-search-help"
            width: parent.width
            // Keeps its line while empty, so the bar does not grow when a note appears.
            visible: barModel.errorText === ""
            height: Math.max(implicitHeight, helpLine.height)
            text: barModel.helpText
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: bar.onGreen ? Theme.headerSubtitle : Theme.textSecondary
            elide: Text.ElideRight
        }
        Text {
            objectName: "omni-search-error"
            width: parent.width
            visible: barModel.errorText !== ""
            text: barModel.errorText
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: bar.onGreen ? "#FFD6D6" : Theme.error
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
}
