import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// When a new selling price applies while stock is on hand. Closes with "IMMEDIATE" or
// "AFTER_EXISTING_BATCH"; Cancel, Back and a tap beside the card give nothing.
Item {
    id: dialog
    objectName: "price-apply-dialog"
    property int pageId: -1
    // Covers the host's dim ground, so a tap beside the card answers like Cancel.
    width: parent ? parent.width : 480
    height: parent ? parent.height : 320

    PageStackModel { id: pages }

    MouseArea {
        objectName: "price-outside"
        anchors.fill: parent
        onClicked: pages.close(dialog.pageId)
    }

    Rectangle {
        id: card
        objectName: "price-card"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(440, dialog.width - 48))
        height: column.implicitHeight + 48
        radius: 20
        color: Theme.surface
        // Taps on the card stay on it.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: card.width - 48
            spacing: 16
            Text {
                objectName: "price-title"
                Layout.fillWidth: true
                text: L10n.texts.catStock.ckPriceTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Text {
                objectName: "price-text"
                Layout.fillWidth: true
                text: L10n.texts.catStock.ckPriceText()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            // The buttons wrap onto more lines when the words are long, the filled one last.
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: 8
                FilledButton {
                    objectName: "price-now"
                    text: L10n.texts.catStock.ckPriceNow()
                    onClicked: pages.close(dialog.pageId, "IMMEDIATE")
                }
                OutlinedButton {
                    objectName: "price-after"
                    text: L10n.texts.catStock.ckPriceAfter()
                    onClicked: pages.close(dialog.pageId, "AFTER_EXISTING_BATCH")
                }
                TextButton {
                    objectName: "price-cancel"
                    text: L10n.texts.catStock.ckPriceCancel()
                    onClicked: pages.close(dialog.pageId)
                }
            }
        }
    }
}
