import QtQuick
import QtQuick.Controls
import Tavelko.App

// Puts up the views that flows open through the page stack: full pages on a stack over the
// content, dialogs and bottom sheets over everything on a dimmed ground. Back closes the
// newest one unless it blocks Back for now (`backBlocked` on the view), which then hears it
// through its `backRequested()` when it has one. Enter presses the `defaultButton` of a
// dialog on top, when it names one.
Item {
    id: host
    objectName: "page-host"
    default property alias content: base.data
    // pageId -> { item, frame, kind }, and the open ids oldest first.
    property var views: ({})
    property var order: []

    PageStackModel {
        id: pages
        host: true
        onShowRequested: (pageId, url, properties, kind) => host.put(pageId, url, properties, kind)
        onCloseRequested: pageId => host.takeDown(pageId)
    }

    function put(pageId, url, properties, kind) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("page host:", component.errorString())
            pages.close(pageId)
            return
        }
        const props = Object.assign({}, properties)
        props.pageId = pageId
        let item = null
        let frame = null
        if (kind === 0) {
            item = stack.push(component, props, StackView.Immediate)
        } else {
            frame = (kind === 1 ? dialogFrame : sheetFrame).createObject(overlays, { "pageId": pageId })
            item = component.createObject(frame.slot, props)
            if (item) frame.view = item
        }
        if (!item) {
            if (frame) frame.destroy()
            pages.close(pageId)
            return
        }
        const v = host.views
        v[pageId] = { "item": item, "frame": frame, "kind": kind }
        host.views = v
        host.order = host.order.concat([pageId])
        item.forceActiveFocus()
    }

    function takeDown(pageId) {
        const v = host.views[pageId]
        if (!v) return
        const rest = host.views
        delete rest[pageId]
        host.views = rest
        host.order = host.order.filter(id => id !== pageId)
        if (v.kind === 0) {
            // Pages above a page that ends go with it.
            const above = []
            for (let i = 0; i < stack.depth; ++i) {
                const it = stack.get(i, StackView.DontLoad)
                if (it === v.item) {
                    for (let j = i + 1; j < stack.depth; ++j) above.push(stack.get(j, StackView.DontLoad))
                    break
                }
            }
            if (stack.depth > 0) {
                const index = stack.depth - 1 - above.length
                if (index > 0) stack.pop(stack.get(index - 1, StackView.DontLoad), StackView.Immediate)
                else stack.clear(StackView.Immediate)
            }
            // A removed page is destroyed later; hide it at once.
            v.item.visible = false
            for (const it of above) if (it.pageId !== undefined) pages.close(it.pageId)
        } else {
            // Destroyed later; gone from sight at once.
            v.frame.visible = false
            v.frame.destroy()
        }
    }

    function back() {
        if (host.order.length === 0) return
        const top = host.order[host.order.length - 1]
        const v = host.views[top]
        if (v && v.item && v.item.backBlocked === true) {
            // A view that blocks Back may still want to hear it (to ask before it goes).
            if (typeof v.item.backRequested === "function") v.item.backRequested()
            return
        }
        pages.close(top)
    }

    Item {
        id: base
        anchors.fill: parent
    }
    // Under a page, the content takes no input.
    MouseArea {
        anchors.fill: parent
        visible: stack.depth > 0
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    StackView {
        id: stack
        objectName: "page-stack"
        anchors.fill: parent
        visible: depth > 0
    }
    Item {
        id: overlays
        anchors.fill: parent
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: host.order.length > 0
        context: Qt.WindowShortcut
        onActivated: host.back()
        onActivatedAmbiguously: host.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        enabled: host.order.length > 0
        onTapped: host.back()
    }
    // Escape is Back above, which closes a dialog without an answer: its no.
    DialogKeys {
        readonly property var top: host.order.length > 0 ? host.views[host.order[host.order.length - 1]] : null
        active: top !== null && top !== undefined && top.kind === 1
        defaultButton: active && top.item.defaultButton ? top.item.defaultButton : null
    }

    // A dialog: centred over a dim ground that a tap does not close, unless the view asks for
    // it (`closesOnTapOutside`): then the tap closes it without a result.
    Component {
        id: dialogFrame
        Rectangle {
            id: frame
            property int pageId
            property Item view: null
            readonly property Item slot: frame
            objectName: "page-dialog-" + pageId
            anchors.fill: parent
            color: "#66000000"
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onPressed: if (frame.view && frame.view.closesOnTapOutside === true) pages.close(frame.pageId)
                onWheel: wheel => wheel.accepted = true
            }
            onViewChanged: if (view) view.anchors.centerIn = frame
        }
    }

    // A bottom sheet with a drag handle, as high as its view asks within the window and as
    // wide as its `sheetMaxWidth` when it names one; a tap on the dim ground closes it without
    // a result, unless the view blocks Back for now.
    Component {
        id: sheetFrame
        Rectangle {
            id: frame
            property int pageId
            property Item view: null
            readonly property Item slot: body
            objectName: "page-sheet-" + pageId
            anchors.fill: parent
            color: "#66000000"
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onClicked: if (!(frame.view && frame.view.backBlocked === true)) pages.close(frame.pageId)
                onWheel: wheel => wheel.accepted = true
            }
            Rectangle {
                id: panel
                width: Math.min(frame.width, frame.view && frame.view.sheetMaxWidth > 0 ? frame.view.sheetMaxWidth : 720)
                height: Math.min(frame.height * 0.92, 28 + (frame.view ? frame.view.implicitHeight : 0))
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                radius: 16
                color: Theme.surface
                // Square bottom corners.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: parent.radius
                    color: parent.color
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                }
                Rectangle {
                    objectName: "sheet-handle"
                    width: 40
                    height: 4
                    radius: 2
                    color: Theme.border
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 12
                }
                Item {
                    id: body
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: parent.top; topMargin: 28 }
                }
            }
            onViewChanged: if (view) view.anchors.fill = body
        }
    }
}
