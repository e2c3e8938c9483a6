import QtQuick
import Tavelko.App

// A chart legend's colour square, with a thin border when one is given.
Rectangle {
    property int size: 10
    property color borderColor: "transparent"
    width: size
    height: size
    radius: 2
    border.width: borderColor.a > 0 ? 1 : 0
    border.color: borderColor
}
