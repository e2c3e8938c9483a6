import QtQuick
import Tavelko.App

// A chart legend's entry: its colour square, outlined when a border colour is given, and its
// label, only as wide as both need.
Row {
    id: legend
    property color color
    property string label
    property color borderColor: "transparent"
    property string labelKey
    spacing: 5
    LegendSquare {
        anchors.verticalCenter: parent.verticalCenter
        color: legend.color
        borderColor: legend.borderColor
    }
    Text {
        objectName: legend.labelKey
        anchors.verticalCenter: parent.verticalCenter
        text: legend.label
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        elide: Text.ElideRight
    }
}
