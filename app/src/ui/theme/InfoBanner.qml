import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A tappable notice row in a tone, ending in "›".
AbstractButton {
    id: banner
    property string tone: "grey"
    implicitHeight: row.implicitHeight + 24
    Accessible.name: text
    background: Rectangle {
        radius: 12
        color: Theme.pillGround(banner.tone)
        opacity: banner.down ? 0.8 : 1
    }
    contentItem: RowLayout {
        id: row
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: banner.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.labelLarge
            color: Theme.pillText(banner.tone)
        }
        Text {
            text: "›"
            textFormat: Text.PlainText
            font: TextScale.titleMedium
            color: Theme.pillText(banner.tone)
        }
    }
    leftPadding: 14
    rightPadding: 14
}
