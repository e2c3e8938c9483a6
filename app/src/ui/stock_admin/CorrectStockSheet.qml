import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Sets an item's stock to a count on the shelf, checked online against the server's books.
// A bottom sheet through the page stack; closes with the outcome map once the server has
// answered. Back and a tap outside do nothing while the count is being checked.
FocusScope {
    id: root
    objectName: "correct-stock-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    property string productId: ""
    readonly property bool backBlocked: sheet.busy
    // Room for the on-screen keyboard under the content, in logical pixels.
    readonly property real keyboardHeight: Qt.inputMethod.visible
                                           ? Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)
                                           : 0
    implicitWidth: 560
    implicitHeight: content.implicitHeight + 28 + keyboardHeight

    CorrectStockSheetModel {
        id: sheet
        texts: L10n.texts
        pageId: root.pageId
        productId: root.productId
    }

    Flickable {
        id: scroll
        objectName: "correct-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 20
            y: 4
            width: scroll.width - 40
            spacing: 12

            Text {
                objectName: "correct-title"
                Layout.fillWidth: true
                text: L10n.texts.catAdmin.btCorrectTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Text {
                objectName: "correct-item"
                Layout.fillWidth: true
                text: sheet.itemLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleSmall
                color: Theme.text
            }
            Text {
                objectName: "correct-on-device"
                Layout.fillWidth: true
                text: sheet.stockLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.catAdmin.btCountedLabel()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.labelMedium
                    color: sheet.countedError !== "" ? Theme.error : Theme.textSecondary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    TextField {
                        id: countField
                        objectName: "correct-qty"
                        Layout.fillWidth: true
                        focus: true
                        enabled: !sheet.busy
                        font: TextScale.bodyLarge
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                        onTextEdited: sheet.editCounted(text)
                        Keys.onReturnPressed: sheet.save()
                        Keys.onEnterPressed: sheet.save()
                        background: Rectangle {
                            radius: 10
                            color: countField.enabled ? Theme.surface : Theme.disabledGround
                            border.width: countField.activeFocus ? 2 : 1
                            border.color: sheet.countedError !== "" ? Theme.error
                                          : countField.activeFocus ? Theme.brand : Theme.border
                        }
                    }
                    Text {
                        objectName: "correct-unit"
                        text: sheet.unit
                        textFormat: Text.PlainText
                        font: TextScale.bodyLarge
                        color: Theme.textSecondary
                    }
                }
                Text {
                    objectName: "correct-qty-error"
                    Layout.fillWidth: true
                    visible: sheet.countedError !== ""
                    text: sheet.countedError
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.error
                }
            }
            Text {
                objectName: "correct-explain"
                Layout.fillWidth: true
                text: L10n.texts.catAdmin.btCorrectExplain()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
            Text {
                objectName: "correct-error"
                Layout.fillWidth: true
                visible: sheet.formError !== ""
                text: sheet.formError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.error
            }
            FilledButton {
                objectName: "correct-save"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                text: sheet.actionLabel
                enabled: !sheet.busy
                onClicked: sheet.save()
            }
        }
    }
}
