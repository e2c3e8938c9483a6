import QtQuick
import Tavelko.App

// One line of the profit details: the label at the start, the value at the end; the value
// wraps below when both do not fit on one line.
Item {
    id: line
    property string label
    property string value
    property bool bold: false
    property color valueColor: Theme.text
    property string valueKey
    readonly property bool fits: labelText.implicitWidth + 12 + valueText.implicitWidth <= width
    implicitHeight: fits ? Math.max(labelText.implicitHeight, valueText.implicitHeight)
                         : labelText.implicitHeight + valueText.implicitHeight
    Text {
        id: labelText
        width: line.fits ? implicitWidth : line.width
        text: line.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(14 * TextScale.factor)
        font.weight: line.bold ? Font.Bold : Font.Normal
        color: Theme.text
    }
    Text {
        id: valueText
        objectName: line.valueKey
        anchors.right: parent.right
        y: line.fits ? 0 : labelText.implicitHeight
        text: line.value
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(14 * TextScale.factor)
        font.weight: line.bold ? Font.Bold : Font.Medium
        color: line.valueColor
    }
}
