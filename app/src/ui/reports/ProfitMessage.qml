import QtQuick
import QtQuick.Layouts
import Tavelko.App

// What stands in for the figures when there are none to show: the period and the message,
// centred, in a body that can be pulled down.
Flickable {
    id: message
    property var range
    property string message
    signal pulled()
    objectName: "reports-scroll"
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    contentWidth: width
    contentHeight: Math.max(height + 1, column.implicitHeight + 48)
    onDragEnded: if (contentY < -64) message.pulled()

    ReportTextsModel { id: words; texts: L10n.texts; range: message.range }

    ColumnLayout {
        id: column
        width: Math.min(message.width - 32, 560)
        x: (message.width - width) / 2
        y: Math.max(24, (message.height - implicitHeight) / 2)
        spacing: 8
        Text {
            objectName: "profit-message-range"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: words.rangeText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleSmall
            color: Theme.text
        }
        Text {
            objectName: "profit-message"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: message.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
    }
}
