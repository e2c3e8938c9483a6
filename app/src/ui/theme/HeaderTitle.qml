import QtQuick
import Tavelko.App

// The title of a green header (white, bold) and, when given, its subtitle under it.
Column {
    TextScale.cap: 1.3
    property string title
    property string subtitle
    property int maxLines: 1
    property int subtitleLines: 1
    property string titleKey: "header-title"
    property string subtitleKey: "header-subtitle"
    spacing: 2
    Text {
        objectName: parent.titleKey
        width: parent.width
        text: parent.title
        textFormat: Text.PlainText
        color: "white"
        font.family: TextScale.titleLarge.family
        font.pixelSize: Math.round(19 * TextScale.factor)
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
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(13 * TextScale.factor)
        wrapMode: parent.subtitleLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: parent.subtitleLines
        elide: Text.ElideRight
    }
}
