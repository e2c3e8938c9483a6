import QtQuick
import Tavelko.App

// A tappable green pin in its 44 × 52 box: the pin stands bottom-centred with its tip 4 px
// above the projected point, a halo under the tip when selected, and a red badge with the
// count of low items when there are any. Nothing in the box is clipped; the canvas decides
// which box a tap hits.
Item {
    id: mark
    required property string shopId
    required property real boxX
    required property real boxY
    required property bool selected
    required property real lowCount
    required property string label
    // Accessibility pressed the pin.
    signal activated

    readonly property real pinWidth: selected ? 34 : 26
    readonly property real pinHeight: 1.3 * pinWidth
    readonly property real pinLeft: (width - pinWidth) / 2
    readonly property real pinTop: height - 6 - pinHeight

    objectName: "map-pin-" + shopId
    x: boxX
    y: boxY
    z: selected ? 2 : 1
    width: 44
    height: 52

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: mark.activated()

    Rectangle {
        visible: mark.selected
        width: 40
        height: 16
        radius: 8
        x: (mark.width - width) / 2
        // Centred on the tip.
        y: mark.height - 6 - height / 2
        color: "#5586EFAC"
    }

    TeardropPainter {
        readonly property real shadowRoom: 3
        x: mark.pinLeft - shadowRoom
        y: mark.pinTop - shadowRoom
        width: mark.pinWidth + 2 * shadowRoom
        height: mark.pinHeight + 2 * shadowRoom
        margin: shadowRoom
        elevated: true
        color: mark.selected ? "#14532D" : "#15803D"
    }

    Rectangle {
        objectName: "map-badge-" + mark.shopId
        visible: mark.lowCount > 0
        height: Math.max(20, badgeText.implicitHeight + 4)
        width: Math.max(height, badgeText.implicitWidth + 8)
        radius: 10
        // Top edge 7 px above the pin's box, right edge 9 px beyond it.
        x: mark.pinLeft + mark.pinWidth + 9 - width
        y: mark.pinTop - 7
        color: "#DC2626"
        border.color: "white"
        border.width: 2

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: mark.lowCount.toFixed(0)
            textFormat: Text.PlainText
            color: "white"
            font.family: TextScale.bodySmall.family
            font.pixelSize: Math.round(11 * TextScale.factor)
            font.bold: true
            lineHeight: 1.1
        }
    }
}
