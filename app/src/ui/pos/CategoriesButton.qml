import QtQuick
import QtQuick.Controls
import Tavelko.App

// The categories menu of the top bar: "All Items" and one entry per group with its count;
// the current choice is bold.
PosTopButton {
    id: face
    property bool compact: false
    objectName: "categories-button"
    leadingIcon: "grid_view"
    label: compact ? "" : L10n.texts.billingProducts.pvCategories()
    trailingIcon: "arrow_drop_down"
    tooltip: L10n.texts.billingProducts.pvCategories()
    onClicked: menu.open()

    CategoryFilterModel {
        id: filter
        texts: L10n.texts
    }

    component Entry: MenuItem {
        id: entry
        property string name
        property string count
        property bool current: false
        height: 48
        implicitWidth: 260
        text: name
        contentItem: Item {
            Text {
                anchors { left: parent.left; right: entryCount.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: entry.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                font.bold: entry.current
                color: Theme.text
            }
            Text {
                id: entryCount
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: entry.count
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(13 * TextScale.factor)
                color: Theme.textSecondary
            }
        }
        background: Rectangle { color: entry.highlighted ? Theme.selectedGround : Theme.surface }
    }

    Menu {
        id: menu
        objectName: "categories-menu"
        y: face.height + 4
        background: Rectangle {
            implicitWidth: 260
            radius: 12
            color: Theme.surface
            border.color: Theme.divider
        }
        Entry {
            objectName: "categories-option-all"
            name: L10n.texts.billingProducts.pvAllItems()
            count: String(filter.totalCount)
            current: filter.allSelected
            onTriggered: filter.choose("")
        }
        Instantiator {
            model: filter
            delegate: Entry {
                required property string code
                required property string label
                required property string countText
                required property bool selected
                objectName: "categories-option-" + code
                name: label
                count: countText
                current: selected
                onTriggered: filter.choose(code)
            }
            onObjectAdded: (index, object) => menu.insertItem(index + 1, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
