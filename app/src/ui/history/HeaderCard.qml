import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The top of a bill's page: when it was, how it was paid, where it stands, and a note in
// the error colour under the badge when there is one.
AppCard {
    id: card
    property string when
    property string detail
    property int syncState: SaleSync.Waiting
    property string note
    objectName: "bill-header-card"

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6
        Text {
            objectName: "bill-when"
            Layout.fillWidth: true
            text: card.when
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: TextScale.titleMedium.family
            font.pixelSize: TextScale.titleMedium.pixelSize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            objectName: "bill-detail"
            Layout.fillWidth: true
            text: card.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        SyncBadge {
            objectName: "bill-badge"
            Layout.fillWidth: true
            syncState: card.syncState
        }
        Text {
            objectName: "bill-note"
            visible: card.note !== ""
            Layout.fillWidth: true
            text: card.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.error
        }
    }
}
