import QtQuick
import QtQuick.Controls
import Tavelko.App

// A scrolling page body whose content stays a centred column on wide windows.
Flickable {
    id: page
    default property alias content: column.data
    property real maxContentWidth: 720
    property real sidePadding: 16
    property real topPadding: 16
    property real bottomPadding: 24
    property real spacing: 12
    readonly property real effectiveSidePadding: Theme.pageSidePadding(width, maxContentWidth, sidePadding)

    contentWidth: width
    contentHeight: column.implicitHeight + topPadding + bottomPadding
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: page.effectiveSidePadding
        y: page.topPadding
        width: page.width - 2 * page.effectiveSidePadding
        spacing: page.spacing
        // Children take the column's width.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => column.width)
        }
    }
}
