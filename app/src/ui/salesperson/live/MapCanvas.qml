import QtQuick
import Tavelko.App

// The live map the app paints itself: the field, the coverage circle, the grey pins and the
// radius pill underneath, the "you" mark at the saved point, and the green pins on top, the
// selected one last. A tap goes to the topmost pin box under it, which the layout decides.
Item {
    id: canvas
    objectName: "live-map"
    property MapCanvasModel model: null
    // The rounded corners of the box that frames the map.
    property real cornerRadius: 0
    // A green pin was tapped.
    signal tapped(string shopId)

    Binding {
        target: canvas.model
        property: "viewWidth"
        value: canvas.width
        when: canvas.model !== null
    }
    Binding {
        target: canvas.model
        property: "viewHeight"
        value: canvas.height
        when: canvas.model !== null
    }

    MapPainter {
        anchors.fill: parent
        model: canvas.model
        cornerRadius: canvas.cornerRadius
        labelFont.family: TextScale.bodySmall.family
        labelFont.pixelSize: Math.round(11 * TextScale.factor)
        labelFont.bold: true
    }

    YouMark {
        objectName: "map-you"
        x: canvas.width / 2 - 15
        y: canvas.height / 2 - 15
        size: 30
        elevated: true
        Accessible.role: Accessible.Graphic
        Accessible.name: L10n.texts.salespersonFeed.lmYourSavedPoint()
    }

    Repeater {
        model: canvas.model ? canvas.model.pins : null
        delegate: GreenPinMark {
            onActivated: canvas.tapped(shopId)
        }
    }

    TapHandler {
        onTapped: eventPoint => {
            if (canvas.model === null)
                return;
            const shopId = canvas.model.pinAt(eventPoint.position.x, eventPoint.position.y);
            if (shopId !== "")
                canvas.tapped(shopId);
        }
    }
}
