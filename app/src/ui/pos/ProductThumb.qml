import QtQuick
import Tavelko.App

// A product's picture, fitted inside rounded corners; the name's first letter on a light
// grey-blue square while it loads, when it fails, and for any address it may not load.
Item {
    id: thumb
    property string name
    property string imageUrl
    readonly property string source: PosStyle.safeImageUrl(imageUrl)
    readonly property bool showsImage: picture.status === Image.Ready
    width: 52
    height: 52

    Rectangle {
        objectName: "thumb-placeholder"
        anchors.fill: parent
        radius: 8
        color: PosStyle.thumbGround
        visible: !thumb.showsImage
        Text {
            objectName: "thumb-letter"
            anchors.centerIn: parent
            text: PosStyle.thumbLetter(thumb.name)
            textFormat: Text.PlainText
            font.family: TextScale.titleLarge.family
            font.pixelSize: Math.round((thumb.width >= 44 ? 20 : 15) * TextScale.factor)
            font.weight: Font.DemiBold
            color: PosStyle.thumbInk
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        clip: true
        color: "transparent"
        visible: thumb.showsImage
        Image {
            id: picture
            objectName: "thumb-image"
            anchors.fill: parent
            source: thumb.source
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: true
            sourceSize.width: Math.ceil(thumb.width * 2)
            sourceSize.height: Math.ceil(thumb.height * 2)
        }
    }
}
