import QtQuick
import QtQuick.Window
import Tavelko.App

// One figure: its label, its value in bold and, when given, a note coloured by how the
// figure moved. A window 600 wide or more shows the large size.
Rectangle {
    id: tile
    property string label
    property string value
    property string note
    property int way: SalesLook.Flat
    property string valueKey
    readonly property bool large: SalesLook.largeTile(tile.Window.width)

    implicitWidth: 160
    implicitHeight: column.implicitHeight + 2 * column.padding
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.cardBorder

    Column {
        id: column
        readonly property real padding: tile.large ? 14 : 12
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: padding }
        spacing: 4
        Text {
            objectName: tile.objectName !== "" ? tile.objectName + "-label" : ""
            width: parent.width
            text: tile.label
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: tile.valueKey
            width: parent.width
            text: tile.value
            textFormat: Text.PlainText
            font.family: TextScale.headlineSmall.family
            font.pixelSize: Math.round((tile.large ? 26 : 22) * TextScale.factor)
            font.bold: true
            color: Theme.text
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            objectName: tile.objectName !== "" ? tile.objectName + "-note" : ""
            visible: tile.note !== ""
            width: parent.width
            text: tile.note
            textFormat: Text.PlainText
            font: TextScale.bodySmall
            color: SalesLook.trendColor(tile.way)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
