import QtQuick
import Tavelko.App

// A Material glyph by its ligature name; nothing at all when the icon font is missing.
Text {
    property string name
    property int size: 24
    visible: Theme.iconsAvailable && name !== ""
    text: Theme.iconsAvailable ? name : ""
    textFormat: Text.PlainText
    font.family: Theme.iconFamily
    font.pixelSize: size
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: visible ? size : 0
    height: visible ? size : 0
    Accessible.ignored: true
}
