import QtQuick
import Tavelko.App

// Tiles in rows of equal places: 2 a row on phones; in the wide layout `columns` a row, or
// all in one row when `columns` is 0. Places after the last tile stay empty; the tiles of a
// row are as tall as the tallest. Hidden tiles take no place; a Repeater's tiles are laid out
// like any other.
Item {
    id: row
    property int columns: 0
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property real gap: wide ? 12 : 8
    readonly property var shown: {
        const list = []
        for (let i = 0; i < children.length; ++i)
            if (children[i].visible && children[i].delegate === undefined) list.push(children[i])
        return list
    }
    readonly property int places: wide ? (columns > 0 ? columns : Math.max(1, shown.length)) : 2
    readonly property real placeWidth: Math.max(0, (width - (places - 1) * gap) / places)
    // Each shown tile's x, y, width and height, and the whole height.
    readonly property var geometry: {
        const boxes = []
        let y = 0
        for (let first = 0; first < shown.length; first += places) {
            let h = 0
            const last = Math.min(shown.length, first + places)
            for (let i = first; i < last; ++i) h = Math.max(h, shown[i].implicitHeight)
            for (let i = first; i < last; ++i)
                boxes.push({ x: (i - first) * (placeWidth + gap), y: y, w: placeWidth, h: h })
            y += h + gap
        }
        return { boxes: boxes, height: shown.length > 0 ? y - gap : 0 }
    }
    implicitHeight: geometry.height
    onGeometryChanged: {
        for (let i = 0; i < shown.length; ++i) {
            const b = geometry.boxes[i]
            shown[i].x = b.x
            shown[i].y = b.y
            shown[i].width = b.w
            shown[i].height = b.h
        }
    }
}
