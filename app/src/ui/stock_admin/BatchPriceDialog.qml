import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Changes one batch's buy price. Shown as a dialog through the page stack; closes with true
// after a change the server accepted. Back does nothing while the change is on its way.
FocusScope {
    id: root
    objectName: "batch-price-dialog"
    property int pageId: -1
    property string productId: ""
    property string batchId: ""
    property var receivedAt: 0
    property var remainingMilli: 0
    property var purchasePricePaise: 0
    readonly property bool backBlocked: dialog.saving

    width: Math.max(0, Math.min(480, (parent ? parent.width : 480) - 32))
    height: Math.max(0, Math.min(scroll.contentHeight, (parent ? parent.height : 0) - 48))

    BatchPriceDialogModel {
        id: dialog
        texts: L10n.texts
        pageId: root.pageId
        productId: root.productId
        batchId: root.batchId
        receivedAt: root.receivedAt
        remainingMilli: root.remainingMilli
        purchasePricePaise: root.purchasePricePaise
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.surface
    }

    Flickable {
        id: scroll
        objectName: "batch-price-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: 24
            y: 24
            width: scroll.width - 48
            spacing: 12

            Text {
                objectName: "batch-price-title"
                Layout.fillWidth: true
                text: L10n.texts.catAdmin.btChangeBuyPrice()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Text {
                objectName: "batch-price-item"
                Layout.fillWidth: true
                text: dialog.itemLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Text {
                objectName: "batch-price-explain"
                Layout.fillWidth: true
                text: dialog.explanation
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.text
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.catAdmin.btBuyPrice()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.labelMedium
                    color: dialog.priceError !== "" ? Theme.error : Theme.textSecondary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    TextField {
                        id: priceField
                        objectName: "batch-price"
                        Layout.fillWidth: true
                        focus: true
                        text: dialog.initialPrice
                        enabled: !dialog.saving
                        font: TextScale.bodyLarge
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                        onTextEdited: dialog.editPrice(text)
                        Keys.onReturnPressed: dialog.save()
                        Keys.onEnterPressed: dialog.save()
                        background: Rectangle {
                            radius: 10
                            color: priceField.enabled ? Theme.surface : Theme.disabledGround
                            border.width: priceField.activeFocus ? 2 : 1
                            border.color: dialog.priceError !== "" ? Theme.error
                                          : priceField.activeFocus ? Theme.brand : Theme.border
                        }
                    }
                    Text {
                        objectName: "batch-price-suffix"
                        text: dialog.suffix
                        textFormat: Text.PlainText
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                }
                Text {
                    objectName: "batch-price-field-error"
                    Layout.fillWidth: true
                    visible: dialog.priceError !== ""
                    text: dialog.priceError
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: TextScale.bodySmall
                    color: Theme.error
                }
            }
            Text {
                objectName: "batch-price-error"
                Layout.fillWidth: true
                visible: dialog.saveError !== ""
                text: dialog.saveError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.error
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 8
                Item { Layout.fillWidth: true }
                TextButton {
                    objectName: "batch-price-cancel"
                    text: L10n.texts.catAdmin.btCancel()
                    enabled: !dialog.saving
                    onClicked: dialog.cancel()
                }
                FilledButton {
                    objectName: "batch-price-save"
                    text: dialog.saveLabel
                    enabled: !dialog.saving
                    onClicked: dialog.save()
                }
            }
        }
    }
}
