import QtQuick
import Tavelko.App

// Tiles in `columns` columns across the width it is given, `spacing` apart both ways; each
// tile keeps its own height.
Flow {
    id: grid
    property int columns: 1
    readonly property real tileWidth: SalesLook.tileWidth(width, columns, spacing)

    // Flow's own `spacing` is both across and between rows.
    flow: Flow.LeftToRight
    Component.onCompleted: fit()
    onChildrenChanged: fit()
    function fit() {
        for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => grid.tileWidth)
    }
}
