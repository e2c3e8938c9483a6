import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The bill sheet of the phone layout. It rises from the bottom of the space it is given,
// between 0.15 and 0.9 of its height, and snaps to one of the two; its header toggles it on
// a tap and follows a drag. While it lives the shell's Back key collapses it when open.
Rectangle {
    id: drawer
    objectName: "bill-drawer"
    // The height the sizes are fractions of: the space the screen gives the drawer.
    property real availableHeight: parent ? parent.height : 0
    readonly property alias open: sheet.open
    readonly property alias size: sheet.size

    function toggle() { sheet.toggle() }
    function collapse() { sheet.collapse() }

    anchors.bottom: parent ? parent.bottom : undefined
    width: parent ? parent.width : 0
    height: availableHeight * sheet.size
    color: Theme.surface
    radius: 20
    border.color: Theme.cardBorder
    border.width: 1
    clip: true

    BillDrawerModel {
        id: sheet
        Component.onCompleted: attached = true
    }
    BillModel {
        id: billModel
        texts: L10n.texts
    }

    // Square bottom corners under the rounded top ones.
    Rectangle {
        id: squareBottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(drawer.radius, drawer.height)
        color: Theme.surface
    }

    Item {
        id: header
        objectName: "drawer-header"
        TextScale.cap: 1.2
        anchors { left: parent.left; right: parent.right; top: parent.top }
        implicitHeight: headerColumn.implicitHeight + 16
        height: implicitHeight

        ColumnLayout {
            id: headerColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; topMargin: 6 }
            spacing: 6
            Rectangle {
                objectName: "drawer-grab-handle"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 40
                implicitHeight: 4
                radius: 2
                color: Theme.border
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                PosCartBadge {
                    size: 36
                    Layout.alignment: Qt.AlignVCenter
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        objectName: "drawer-count"
                        Layout.fillWidth: true
                        text: billModel.countText
                        textFormat: Text.PlainText
                        font: TextScale.titleSmall
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "drawer-hint"
                        Layout.fillWidth: true
                        visible: billModel.hasLines
                        text: billModel.slideHint
                        textFormat: Text.PlainText
                        font: TextScale.bodySmall
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "drawer-total"
                    Layout.alignment: Qt.AlignVCenter
                    text: billModel.totalText
                    textFormat: Text.PlainText
                    font: TextScale.titleLarge
                    color: Theme.text
                }
            }
        }

        MouseArea {
            id: headerArea
            anchors.fill: parent
            property real lastY: 0
            property real pressY: 0
            property real lastTime: 0
            property real velocity: 0
            property bool dragged: false
            onPressed: (mouse) => {
                const y = mapToItem(null, mouse.x, mouse.y).y
                pressY = y
                lastY = y
                lastTime = Date.now()
                velocity = 0
                dragged = false
            }
            onPositionChanged: (mouse) => {
                if (drawer.availableHeight <= 0) return
                const y = mapToItem(null, mouse.x, mouse.y).y
                if (!dragged && Math.abs(y - pressY) < 8) return
                dragged = true
                const now = Date.now()
                const fraction = (lastY - y) / drawer.availableHeight
                if (now > lastTime) velocity = fraction * 1000 / (now - lastTime)
                sheet.dragBy(fraction)
                lastY = y
                lastTime = now
            }
            onReleased: {
                if (dragged) sheet.release(velocity)
                else sheet.toggle()
            }
        }
    }

    Text {
        objectName: "drawer-empty"
        visible: !billModel.hasLines
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 16 }
        text: billModel.emptyText
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    ListView {
        id: lineList
        objectName: "drawer-lines"
        visible: billModel.hasLines
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; leftMargin: 12; rightMargin: 12 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: billModel.lines
        spacing: 4
        delegate: BillLineTile {
            width: lineList.width
        }
        footer: Column {
            width: lineList.width
            BillFormSlot {
                width: parent.width
                bill: billModel
                inDrawer: true
                // Sold or sent: the sheet goes down.
                onFinished: sheet.collapse()
            }
            Item { width: 1; height: 12 }
        }
        ScrollBar.vertical: ScrollBar {}
    }
}
