import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Who made the offer: the name, the company line, the phone to call and, only on request,
// the salesperson's photo, held in memory while the card shows it.
AppCard {
    id: card
    property OfferSellerCardModel model: null
    objectName: "offer-seller-card"
    visible: model !== null && model.shown

    ColumnLayout {
        width: parent.width
        spacing: 6

        Text {
            Layout.fillWidth: true
            text: L10n.texts.restock.rsOfferedBy()
            textFormat: Text.PlainText
            font: TextScale.labelMedium
            color: Theme.textSecondary
        }
        Text {
            objectName: "offer-seller-name"
            Layout.fillWidth: true
            text: card.model ? card.model.name : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleMedium
            color: Theme.text
        }
        Text {
            objectName: "offer-seller-company"
            visible: card.model !== null && card.model.company !== ""
            Layout.fillWidth: true
            text: card.model ? card.model.company : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        TextEdit {
            objectName: "offer-seller-phone"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            text: L10n.texts.restock.rsPhone() + ": " + (card.model ? card.model.phone : "")
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: TextScale.bodyLarge
            color: Theme.text
        }

        // The photo part, only for a row with a well-formed photo id.
        ColumnLayout {
            visible: card.model !== null && card.model.hasPhotoPart
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8

            Rectangle {
                objectName: "offer-seller-photo"
                visible: card.model !== null && card.model.hasPhoto
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                radius: 12
                color: Theme.page
                clip: true
                Accessible.name: L10n.texts.restock.rsPhotoLabel()
                Image {
                    objectName: "offer-seller-photo-image"
                    anchors.fill: parent
                    visible: card.model !== null && !card.model.photoBroken
                    // Straight from the in-memory provider, never kept by the image cache.
                    cache: false
                    asynchronous: false
                    fillMode: Image.PreserveAspectCrop
                    source: card.model ? card.model.photoSource : ""
                }
                Text {
                    objectName: "offer-seller-photo-broken"
                    visible: card.model !== null && card.model.photoBroken
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.texts.restock.rsPhotoUnavailable()
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "offer-seller-photo-note"
                visible: card.model !== null && card.model.hasPhoto
                Layout.fillWidth: true
                text: L10n.texts.restock.rsPhotoNote()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
            TextButton {
                objectName: "offer-seller-hide-photo"
                visible: card.model !== null && card.model.hasPhoto
                text: L10n.texts.restock.rsHidePhoto()
                onClicked: card.model.drop()
            }
            RowLayout {
                objectName: "offer-seller-photo-loading"
                visible: card.model !== null && card.model.loading
                spacing: 8
                BusyIndicator {
                    running: parent.visible
                    implicitWidth: 24
                    implicitHeight: 24
                }
                Text {
                    text: L10n.texts.restock.rsLoadingPhoto()
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "offer-seller-photo-problem"
                visible: card.model !== null && !card.model.hasPhoto && !card.model.loading
                         && card.model.problemText !== ""
                Layout.fillWidth: true
                text: card.model ? card.model.problemText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.error
            }
            OutlinedButton {
                objectName: "offer-seller-show-photo"
                visible: card.model !== null && !card.model.hasPhoto && !card.model.loading
                text: L10n.texts.restock.rsShowPhoto()
                onClicked: card.model.show()
            }
        }
    }
}
