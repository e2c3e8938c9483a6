import QtQuick
import Tavelko.App

// A headline figure: the label, an owner badge when only the owner sees it, the value on
// one line scaled down to fit (keyed `valueKey`), and the note in its tone's colour.
Rectangle {
    id: tile
    property string label
    property string value
    property string noteText
    property string noteTone: "plain"
    property color valueColor: ReportKit.valueInk
    property string valueKey
    property bool ownerOnly: false
    property bool compact: false
    readonly property real pad: compact ? 10 : 14

    color: Theme.surface
    radius: 14
    border.color: Theme.divider
    border.width: 1
    implicitWidth: 160
    implicitHeight: content.implicitHeight + 2 * pad

    Column {
        id: content
        x: tile.pad
        y: tile.pad
        width: tile.width - 2 * tile.pad
        spacing: 2
        Item {
            width: parent.width
            height: Math.max(labelText.implicitHeight, badgeHolder.height)
            Text {
                id: labelText
                objectName: tile.valueKey + "-label"
                width: parent.width - (tile.ownerOnly ? badgeHolder.width + 6 : 0)
                text: tile.label
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(13 * TextScale.factor)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Item {
                id: badgeHolder
                visible: tile.ownerOnly
                anchors.right: parent.right
                readonly property real room: Math.max(24, parent.width * 0.5)
                readonly property real fit: Math.min(1, room / Math.max(1, badgeLoader.implicitWidth))
                width: badgeLoader.implicitWidth * fit
                height: badgeLoader.implicitHeight * fit
                Loader {
                    id: badgeLoader
                    active: tile.ownerOnly
                    scale: badgeHolder.fit
                    transformOrigin: Item.TopLeft
                    sourceComponent: tile.compact ? shortBadge : longBadge
                }
            }
        }
        Text {
            objectName: tile.valueKey
            width: parent.width
            height: Math.round((tile.compact ? 20 : 26) * TextScale.factor * 1.25)
            text: tile.value
            textFormat: Text.PlainText
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round((tile.compact ? 20 : 26) * TextScale.factor)
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            color: tile.valueColor
        }
        Text {
            objectName: tile.valueKey + "-note"
            visible: tile.noteText !== ""
            width: parent.width
            text: tile.noteText
            textFormat: Text.PlainText
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round(12 * TextScale.factor)
            color: ReportKit.noteColor(tile.noteTone)
            wrapMode: Text.Wrap
        }
    }
    Component { id: shortBadge; OwnerOnlyBadge { compact: true; text: L10n.texts.reports.rkOwnerShort() } }
    Component { id: longBadge; OwnerOnlyBadge {} }
}
