import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Cards one above the other; with `fillLast` in the wide layout the last card takes the
// height that is left.
ColumnLayout {
    id: stack
    property bool fillLast: false
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    spacing: wide ? 16 : 12
    function arrange() {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.fillHeight = fillLast && wide && i === children.length - 1
        }
    }
    onChildrenChanged: arrange()
    onFillLastChanged: arrange()
    onWideChanged: arrange()
}
