import QtQuick
import Tavelko.App

// A pill-shaped one-line label in a tone ("green", "amber", "red", "grey").
Rectangle {
    property string text
    property string tone: "grey"
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Theme.pillGround(tone)
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 20)
        text: parent.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: TextScale.bodySmall.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        font.weight: Font.DemiBold
        color: Theme.pillText(parent.tone)
    }
}
