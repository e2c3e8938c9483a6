import QtQuick
import Tavelko.App

// The scrolling body of a report tab: header, cards and footer one under the other, a gap
// after each. It scrolls also when its content is shorter than the view, so it can be
// pulled down; a pull past the mark says `pulled`.
Flickable {
    id: scroll
    objectName: "reports-scroll"
    default property alias content: stack.data
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property real gap: wide ? 16 : 12
    readonly property real side: wide ? 32 : 16
    signal pulled()

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    contentWidth: width
    contentHeight: Math.max(height + 1, stack.implicitHeight + 2 * gap)
    onDragEnded: if (contentY < -64) scroll.pulled()

    Column {
        id: stack
        x: scroll.side
        y: scroll.gap
        width: Math.max(0, scroll.width - 2 * scroll.side)
        spacing: scroll.gap
        // Children fill the width.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return stack.width })
        }
    }
}
