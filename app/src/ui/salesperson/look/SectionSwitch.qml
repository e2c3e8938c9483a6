import QtQuick
import Tavelko.App

// The overview's sections as equal segments on a grey track. A tap reports the segment's
// index, the selected one's too; the caller moves the highlight.
SegmentedTabs {
    id: sectionSwitch
    property int selected: 0
    signal select(int index)

    expand: true
    compact: false
    selectedIndex: selected
    onChanged: index => sectionSwitch.select(index)
}
