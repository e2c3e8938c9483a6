import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One card of the setup banner: a title, a line, and a button at the end.
Item {
    id: card
    property string cardKey
    property string buttonKey
    property string title
    property string body
    property string buttonLabel
    signal pressed()

    implicitHeight: visible ? frame.implicitHeight + 8 : 0
    height: implicitHeight

    Rectangle {
        id: frame
        objectName: card.cardKey
        x: 12
        y: 8
        width: Math.max(0, card.width - 24)
        implicitHeight: column.implicitHeight + 24
        height: implicitHeight
        radius: 12
        color: Theme.bannerGround("secondary")

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4
            Text {
                objectName: card.cardKey + "-title"
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleSmall
                color: Theme.bannerText("secondary")
            }
            Text {
                objectName: card.cardKey + "-body"
                Layout.fillWidth: true
                text: card.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.bannerText("secondary")
            }
            FilledButton {
                objectName: card.buttonKey
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 4
                Layout.maximumWidth: column.width
                text: card.buttonLabel
                onClicked: card.pressed()
            }
        }
    }
}
