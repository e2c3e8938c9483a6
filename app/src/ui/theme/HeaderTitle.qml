import QtQuick
import Tavelko.App

// The title of a green header (white, bold) and, when given, its subtitle under it.
Column {
    property string title
    property string subtitle
    property int maxLines: 1
    property string titleKey: "header-title"
    property string subtitleKey: "header-subtitle"
    spacing: 2
    Text {
        objectName: parent.titleKey
        width: parent.width
        text: parent.title
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.titleLarge.family
        font.pixelSize: 19
        font.bold: true
        lineHeight: 1.2
        wrapMode: Text.Wrap
        maximumLineCount: parent.maxLines
        elide: Text.ElideRight
    }
    Text {
        objectName: parent.subtitleKey
        visible: parent.subtitle !== ""
        width: parent.width
        text: parent.subtitle
        textFormat: Text.PlainText
        color: Theme.headerSubtitle
        font.family: Theme.bodyMedium.family
        font.pixelSize: 13
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
