import QtQuick
import Tavelko.App

// A white rounded square holding the brand symbol; the logo of the green headers.
Rectangle {
    property real size: 40
    objectName: "header-logo"
    width: size
    height: size
    radius: size * 0.28
    color: "white"
    BrandSymbol {
        anchors.centerIn: parent
        size: parent.size - 3
        clip: true
    }
}
