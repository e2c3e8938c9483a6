import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A numbered list of instructions; "**" pairs in a step are bold.
ColumnLayout {
    id: steps
    property var texts: []
    property font font: Theme.bodyMedium
    property real gap: 8
    spacing: gap
    Repeater {
        model: steps.texts
        delegate: RowLayout {
            required property string modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.preferredWidth: 20
                Layout.alignment: Qt.AlignTop
                text: (index + 1) + "."
                textFormat: Text.PlainText
                font: steps.font
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                // Escaped by boldMarkup, so a step's text cannot become markup.
                text: Theme.boldMarkup(modelData)
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: steps.font
                color: Theme.text
            }
        }
    }
}
