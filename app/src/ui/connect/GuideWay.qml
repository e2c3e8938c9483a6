import QtQuick
import Tavelko.App

// One way of the connect guide: its number in a circle beside its title, a coloured tag,
// four numbered steps and a footnote in small type.
Rectangle {
    id: way
    property int number: 1
    property string title
    property string tag
    property color tagGround
    property color tagColor
    property var steps: []
    property string footnote
    readonly property real contentHeight: content.implicitHeight + 2 * content.y

    radius: 14
    color: Theme.surface
    border.color: Theme.divider
    border.width: 1

    Column {
        id: content
        x: 18
        y: 16
        width: way.width - 2 * x
        spacing: 10
        Row {
            spacing: 10
            width: parent.width
            NumberCircle {
                number: way.number
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 42
                text: way.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleMedium
                color: Theme.text
            }
        }
        Rectangle {
            width: Math.min(parent.width, tagText.implicitWidth + 20)
            height: tagText.implicitHeight + 8
            radius: height / 2
            color: way.tagGround
            Text {
                id: tagText
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
                text: way.tag
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.labelMedium
                color: way.tagColor
            }
        }
        NumberedSteps {
            width: parent.width
            gap: 6
            texts: way.steps
        }
        Text {
            width: parent.width
            text: Theme.boldMarkup(way.footnote)
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
    }
}
