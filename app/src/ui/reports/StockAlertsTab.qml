import QtQuick
import QtQuick.Layouts
import Tavelko.App

// What runs low or out in the shop, on every device; on the owner's device also the
// restock banner, the money tied up in slow stock and the days left of each low item.
Flickable {
    id: tab
    objectName: "stock-alerts-scroll"
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property real side: wide ? 32 : 16
    readonly property real gap: wide ? 16 : 12
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * gap
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    StockAlertsTabModel {
        id: alerts
        texts: L10n.texts
    }

    // A summary tile: heading (with the owner badge), figure and note.
    component AlertTile: Rectangle {
        id: tile
        property string title
        property string value
        property string note
        property color valueColor: Theme.text
        property color noteColor: Theme.textSecondary
        property bool ownerOnly: false
        property string valueKey
        property string noteKey
        signal tapped()
        property bool tappable: false
        radius: 14
        color: Theme.surface
        border.width: 1
        border.color: Theme.divider
        implicitHeight: tileColumn.implicitHeight + 28
        TapHandler {
            enabled: tile.tappable
            onTapped: tile.tapped()
        }
        Column {
            id: tileColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
            spacing: 4
            RowLayout {
                width: parent.width
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: tile.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: TextScale.bodyMedium.family
                    font.pixelSize: Math.round(13 * TextScale.factor)
                    color: Theme.textSecondary
                }
                OwnerOnlyBadge {
                    Layout.alignment: Qt.AlignTop
                    visible: tile.ownerOnly
                }
            }
            Text {
                objectName: tile.valueKey
                width: parent.width
                text: tile.value
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                font.family: TextScale.headlineSmall.family
                font.pixelSize: Math.round(24 * TextScale.factor)
                font.bold: true
                color: tile.valueColor
            }
            Text {
                objectName: tile.noteKey
                width: parent.width
                text: tile.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: TextScale.bodySmall.family
                font.pixelSize: Math.round(12 * TextScale.factor)
                color: tile.noteColor
            }
        }
    }

    Column {
        id: column
        x: tab.side
        y: tab.gap
        width: tab.width - 2 * tab.side
        spacing: tab.gap

        RestockBanner {
            visible: alerts.owner && implicitHeight > 0
            width: parent.width
            height: implicitHeight
        }

        // The owner's tiles share a row of two (phone) or three (wide) places; other
        // devices have the low tile alone across the width.
        Row {
            id: tiles
            width: parent.width
            spacing: tab.wide ? 12 : 8
            readonly property int places: alerts.owner ? (tab.wide ? 3 : 2) : 1
            readonly property real place: (width - (places - 1) * spacing) / places
            readonly property real tallest: Math.max(lowTile.implicitHeight, slowTile.visible ? slowTile.implicitHeight : 0)
            AlertTile {
                id: lowTile
                objectName: "stock-low-tile"
                width: tiles.place
                height: tiles.tallest
                title: L10n.texts.reportsScreen.saRunningLow()
                value: alerts.lowValue
                valueKey: "stock-low-value"
                valueColor: alerts.lowValueRed ? ReportKit.red : Theme.text
                note: alerts.lowNote
                noteKey: "stock-low-note"
                noteColor: alerts.lowNoteRed ? ReportKit.red : Theme.textSecondary
            }
            AlertTile {
                id: slowTile
                objectName: "stock-slow-tile"
                visible: alerts.slowShown
                width: tiles.place
                height: tiles.tallest
                title: L10n.texts.reportsScreen.saSlowStock()
                ownerOnly: true
                value: alerts.slowValue
                valueKey: "stock-slow-value"
                valueColor: ReportKit.amber
                note: alerts.slowNote
                noteKey: "stock-slow-note"
                tappable: true
                onTapped: alerts.openProducts()
            }
        }

        ReportCard {
            objectName: "stock-low-card"
            width: parent.width
            title: L10n.texts.reportsScreen.saLowStock()
            trailing: Component {
                CardNote {
                    objectName: "stock-low-card-note"
                    text: tab.wide ? L10n.texts.reportsScreen.saLowNoteWide() : L10n.texts.reportsScreen.saLowNotePhone()
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.preferredWidth: parent ? parent.width : 0
                spacing: 12
                LowStockBody {
                    width: parent.width
                    wide: tab.wide
                    runningOut: alerts.runningOut
                }
                Text {
                    objectName: "owner-device-note"
                    visible: alerts.owner && tab.wide
                    width: parent.width
                    text: L10n.texts.reportsScreen.saOwnerDeviceNote()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: TextScale.bodySmall.family
                    font.pixelSize: Math.round(12 * TextScale.factor)
                    color: Theme.textSecondary
                }
            }
        }

        Text {
            objectName: "days-left-note"
            visible: alerts.owner && !tab.wide
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.texts.reportsScreen.saDaysLeftNote()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: TextScale.bodySmall.family
            font.pixelSize: Math.round(12 * TextScale.factor)
            color: Theme.textSecondary
        }
    }
}
