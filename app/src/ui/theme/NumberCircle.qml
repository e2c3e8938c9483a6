import QtQuick
import Tavelko.App

// A number in a 32 pixel dark green circle.
Rectangle {
    property int number: 1
    width: 32
    height: 32
    radius: 16
    color: Theme.brandDark
    Text {
        anchors.centerIn: parent
        text: parent.number
        textFormat: Text.PlainText
        color: "white"
        font: TextScale.labelLarge
    }
}
