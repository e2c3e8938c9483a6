import QtQuick
import Tavelko.App

// One sent quote in Restock Orders: the shop, the size and total, when it was sent and its
// status as of the list's building. A tap asks to open the quote; the host decides.
Rectangle {
    id: card
    required property string quoteId
    required property string shopName
    required property string sizeText
    required property string sentText
    required property string statusText
    required property string statusTone
    signal opened()

    objectName: "quote-" + quoteId
    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: "white"
    border.color: "#E5E7EB"
    border.width: 1

    TapHandler {
        onTapped: card.opened()
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 4
        Text {
            objectName: "quote-shop-" + card.quoteId
            width: parent.width
            text: card.shopName
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.family: TextScale.titleMedium.family
            font.weight: Font.DemiBold
            font.pixelSize: Math.round(16 * TextScale.factor)
            color: Theme.text
        }
        Text {
            objectName: "quote-size-" + card.quoteId
            width: parent.width
            text: card.sizeText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        Text {
            objectName: "quote-sent-" + card.quoteId
            width: parent.width
            text: card.sentText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        Item {
            width: 1
            height: 2
        }
        StatusPill {
            objectName: "quote-status-" + card.quoteId
            width: Math.min(implicitWidth, parent.width)
            text: card.statusText
            tone: card.statusTone
        }
    }
}
