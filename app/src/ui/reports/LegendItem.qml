import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A colour square and its words on one line; only as wide as it needs.
RowLayout {
    id: item
    property color color: ReportKit.green
    property string label
    property var style: null
    property real maxWidth: 100000
    spacing: 5
    Rectangle {
        Layout.preferredWidth: 10
        Layout.preferredHeight: 10
        Layout.alignment: Qt.AlignVCenter
        color: item.color
    }
    Text {
        Layout.maximumWidth: Math.max(0, item.maxWidth - 15)
        text: item.label
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: item.style !== null ? item.style
                                  : Qt.font({ family: TextScale.bodyMedium.family,
                                              pixelSize: Math.round(12 * TextScale.factor) })
        color: Theme.textSecondary
    }
}
