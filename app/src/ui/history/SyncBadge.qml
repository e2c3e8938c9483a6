import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Where a sale stands: an icon and the state's label in the state's one colour.
RowLayout {
    id: badge
    property int syncState: SaleSync.Waiting
    spacing: 4

    SyncBadgeModel {
        id: badgeModel
        texts: L10n.texts
        state: badge.syncState
    }

    MaterialIcon {
        name: badgeModel.icon
        size: 14
        color: badgeModel.color
    }
    Text {
        objectName: badge.objectName === "" ? "" : badge.objectName + "-label"
        Layout.fillWidth: true
        text: badgeModel.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: TextScale.bodySmall.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: badgeModel.color
    }
}
