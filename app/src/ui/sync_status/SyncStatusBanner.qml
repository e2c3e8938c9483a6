import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One status banner: an icon and a message in the colours of its role, and optionally a
// button that ends the row, or stands under the message at large text.
Rectangle {
    id: banner
    // "error", "secondary", "tertiary" or "neutral".
    property string tone: "neutral"
    property string icon
    property string message
    // At most two lines, ended with an ellipsis.
    property bool compact: false
    property string actionLabel
    property string actionKey
    property bool actionBelow: false
    property font messageFont: Theme.labelMedium
    property font actionFont: Theme.labelLarge
    readonly property color foreground: Theme.bannerText(tone)
    signal actionPressed()

    color: Theme.bannerGround(tone)
    implicitHeight: grid.implicitHeight + 12

    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        columns: 3
        columnSpacing: 8
        rowSpacing: 0

        MaterialIcon {
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignVCenter
            name: banner.icon
            size: 18
            color: banner.foreground
        }
        Text {
            objectName: banner.objectName + "-text"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            Layout.rightMargin: action.visible && !banner.actionBelow ? 0 : 8
            text: banner.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: banner.compact ? 2 : 1000
            elide: banner.compact ? Text.ElideRight : Text.ElideNone
            font: banner.messageFont
            color: banner.foreground
        }
        TextButton {
            id: action
            objectName: banner.actionKey
            visible: banner.actionLabel !== ""
            Layout.row: banner.actionBelow ? 1 : 0
            Layout.column: banner.actionBelow ? 0 : 2
            Layout.columnSpan: banner.actionBelow ? 3 : 1
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
            text: banner.actionLabel
            font: banner.actionFont
            textColor: banner.foreground
            onClicked: banner.actionPressed()
        }
    }
}
