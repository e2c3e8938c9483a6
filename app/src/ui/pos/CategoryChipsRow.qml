import QtQuick
import Tavelko.App

// The category chips of the billing screen: "All Items", then one chip per group that has
// products, scrolling sideways; the count of the shown products after them.
Item {
    id: row
    implicitHeight: 44
    height: 44

    CategoryFilterModel {
        id: filter
        texts: L10n.texts
    }

    Flickable {
        objectName: "category-chips"
        anchors { left: parent.left; right: countText.left; rightMargin: 12; top: parent.top; bottom: parent.bottom }
        contentWidth: chips.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            y: 2
            spacing: 8
            leftPadding: 2
            rightPadding: 2
            CategoryChip {
                objectName: "category-chip-all"
                label: L10n.texts.billingProducts.pvAllItems()
                selected: filter.allSelected
                onClicked: filter.choose("")
            }
            Repeater {
                model: filter
                delegate: CategoryChip {
                    required property string code
                    required property var model
                    objectName: "category-chip-" + code
                    label: model.label
                    glyph: model.glyph
                    selected: model.selected
                    onClicked: filter.choose(code)
                }
            }
        }
    }
    Text {
        id: countText
        objectName: "category-count"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: filter.countText
        textFormat: Text.PlainText
        font.family: TextScale.labelMedium.family
        font.pixelSize: Math.round(13 * TextScale.factor)
        font.weight: Font.Medium
        color: Theme.textSecondary
    }
}
