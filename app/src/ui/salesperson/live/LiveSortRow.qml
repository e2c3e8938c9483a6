import QtQuick
import QtQuick.Controls
import Tavelko.App

// The choice between the Recent and the Nearest order, with the count of shops with low
// stock. One row when it fits (the width over the text scale at least 330 and a count to
// show), otherwise a wrapping group.
Item {
    id: row
    property bool nearest: false
    // Empty when no count is shown.
    property string countText
    signal recentTapped()
    signal nearestTapped()

    objectName: "sort-row"
    readonly property bool oneRow: countText !== "" && width / TextScale.factor >= 330
    implicitHeight: placed.height

    component Chip: AbstractButton {
        id: chip
        property bool selected: false
        implicitHeight: Math.max(34, label.implicitHeight + 12)
        implicitWidth: label.implicitWidth + 28
        checkable: false
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Accessible.name: text
        background: Rectangle {
            radius: 8
            color: chip.selected ? "#DCFCE7" : (chip.down ? Theme.selectedGround : "white")
            border.color: chip.selected ? "#15803D" : Theme.border
            border.width: 1
        }
        contentItem: Text {
            id: label
            text: chip.text
            textFormat: Text.PlainText
            font: TextScale.labelLarge
            color: chip.selected ? "#166534" : Theme.chipText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Chip {
        id: recent
        objectName: "sort-recent"
        text: L10n.texts.salespersonLive.slRecent()
        selected: !row.nearest
        onClicked: row.recentTapped()
    }
    Chip {
        id: nearestChip
        objectName: "sort-nearest"
        text: L10n.texts.salespersonLive.slNearest()
        selected: row.nearest
        onClicked: row.nearestTapped()
    }
    Text {
        id: count
        objectName: "list-low-count"
        visible: row.countText !== ""
        width: row.oneRow ? Math.max(0, row.width - x) : Math.min(implicitWidth, row.width)
        height: row.oneRow ? recent.height : Math.max(implicitHeight, recent.height)
        text: row.countText
        textFormat: Text.PlainText
        horizontalAlignment: row.oneRow ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: row.oneRow ? Text.NoWrap : Text.Wrap
        elide: Text.ElideRight
        font: TextScale.bodySmall
        color: "#4B5563"
    }

    // One row: Recent, 8 px, Nearest, 12 px, the count filling the rest. Otherwise the
    // items wrap, 8 px apart across and 4 px between lines.
    readonly property var placed: {
        const items = [recent, nearestChip]
        if (count.visible) items.push(count)
        const out = []
        let x = 0
        let y = 0
        let line = 0
        for (let i = 0; i < items.length; ++i) {
            const w = items[i] === count ? Math.min(count.implicitWidth, row.width) : items[i].implicitWidth
            const gap = i === 0 ? 0 : (oneRow && items[i] === count ? 12 : 8)
            if (!oneRow && i > 0 && x + gap + w > row.width) {
                x = 0
                y += line + 4
                line = 0
            } else {
                x += gap
            }
            out.push({ x: x, y: y })
            x += w
            line = Math.max(line, items[i] === count ? Math.max(count.implicitHeight, recent.implicitHeight) : items[i].implicitHeight)
        }
        out.height = y + line
        return out
    }
    Binding { target: recent; property: "x"; value: row.placed[0].x }
    Binding { target: recent; property: "y"; value: row.placed[0].y }
    Binding { target: nearestChip; property: "x"; value: row.placed[1].x }
    Binding { target: nearestChip; property: "y"; value: row.placed[1].y }
    Binding { target: count; property: "x"; value: row.placed.length > 2 ? row.placed[2].x : 0; when: count.visible }
    Binding { target: count; property: "y"; value: row.placed.length > 2 ? row.placed[2].y : 0; when: count.visible }
}
