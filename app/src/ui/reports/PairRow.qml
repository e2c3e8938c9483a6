import QtQuick
import Tavelko.App

// Two views: side by side in the wide layout (widths in the ratio leftFlex to rightFlex,
// 16 apart; with `equalHeight` as tall as the taller), else the left above the right, 12
// apart, both full width.
Item {
    id: row
    property int leftFlex: 1
    property int rightFlex: 1
    property bool equalHeight: false
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property Item leftView: children.length > 0 ? children[0] : null
    readonly property Item rightView: children.length > 1 ? children[1] : null
    readonly property real leftHeight: leftView ? leftView.implicitHeight : 0
    readonly property real rightHeight: rightView ? rightView.implicitHeight : 0
    readonly property real leftWidth: wide ? (width - 16) * leftFlex / Math.max(1, leftFlex + rightFlex) : width

    implicitHeight: wide ? Math.max(leftHeight, rightHeight) : leftHeight + (rightView ? 12 + rightHeight : 0)

    Binding { target: row.leftView; when: row.leftView !== null; property: "x"; value: 0 }
    Binding { target: row.leftView; when: row.leftView !== null; property: "y"; value: 0 }
    Binding { target: row.leftView; when: row.leftView !== null; property: "width"; value: row.leftWidth }
    Binding {
        target: row.leftView; when: row.leftView !== null; property: "height"
        value: row.wide && row.equalHeight ? row.height : row.leftHeight
    }
    Binding { target: row.rightView; when: row.rightView !== null; property: "x"; value: row.wide ? row.leftWidth + 16 : 0 }
    Binding { target: row.rightView; when: row.rightView !== null; property: "y"; value: row.wide ? 0 : row.leftHeight + 12 }
    Binding {
        target: row.rightView; when: row.rightView !== null; property: "width"
        value: row.wide ? row.width - row.leftWidth - 16 : row.width
    }
    Binding {
        target: row.rightView; when: row.rightView !== null; property: "height"
        value: row.wide && row.equalHeight ? row.height : row.rightHeight
    }
}
