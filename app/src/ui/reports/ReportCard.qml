import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A white report card: a heading row of the title (3 parts of the width) and an optional
// trailing view at the top end (`trailingFlex` parts), then the body 12 below. Only as tall
// as its content; the body's views fill its width (Layout.fillWidth).
Rectangle {
    id: card
    property string title
    property Component trailing: null
    property int trailingFlex: 2
    default property alias body: bodyColumn.data
    readonly property bool roomy: Window.width >= 600
    readonly property real padH: roomy ? 20 : 14
    readonly property real padV: roomy ? 18 : 12
    readonly property real innerWidth: Math.max(0, width - 2 * padH)

    color: Theme.surface
    radius: 14
    border.color: Theme.divider
    border.width: 1
    implicitHeight: heading.height + 12 + bodyColumn.implicitHeight + 2 * padV

    Item {
        id: heading
        x: card.padH
        y: card.padV
        width: card.innerWidth
        readonly property real titleWidth: card.trailing === null
                                           ? width : (width - 12) * 3 / (3 + Math.max(1, card.trailingFlex))
        height: Math.max(titleText.implicitHeight, trailingLoader.item ? trailingLoader.item.implicitHeight : 0)
        Text {
            id: titleText
            objectName: "report-card-title"
            width: heading.titleWidth
            text: card.title
            textFormat: Text.PlainText
            font: TextScale.titleMedium
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Loader {
            id: trailingLoader
            active: card.trailing !== null
            sourceComponent: card.trailing
            readonly property real room: heading.width - heading.titleWidth - 12
            // Only the width is set: the item keeps its own height, which may follow the width.
            width: item ? Math.min(item.implicitWidth, room) : 0
            x: heading.width - width
        }
    }
    ColumnLayout {
        id: bodyColumn
        x: card.padH
        y: heading.y + heading.height + 12
        width: card.innerWidth
        spacing: 0
    }
}
