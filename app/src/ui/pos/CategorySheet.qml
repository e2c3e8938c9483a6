import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// "Choose a category": the 14 groups with their examples; the current code's group is
// ticked. Opened by showCategorySheet as a sheet of the page stack; a tap answers with the
// row's code, and closed any other way it answers nothing.
Item {
    id: sheet
    objectName: "category-sheet"
    property int pageId: -1
    // The code whose group is ticked, as its model reads it from the page stack.
    property string current: ""
    // No wider than this on a wide window.
    readonly property real sheetMaxWidth: 560
    implicitHeight: content.implicitHeight + 16

    CategorySheetModel {
        id: sheetModel
        texts: L10n.texts
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 8
        Text {
            objectName: "category-sheet-title"
            x: 20
            width: parent.width - 40
            text: L10n.texts.billingProducts.pvChooseCategory()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
        }
        ListView {
            objectName: "category-sheet-list"
            width: parent.width
            height: Math.min(contentHeight, (sheet.Window.window ? sheet.Window.height * 0.85 : 600) - 80)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheetModel
            delegate: AbstractButton {
                id: option
                required property string code
                required property string name
                required property string example
                required property bool selected
                objectName: "category-option-" + code
                width: ListView.view.width
                implicitHeight: Math.max(56, optionText.implicitHeight + 16)
                text: name
                Accessible.role: Accessible.Button
                Accessible.name: name
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: sheetModel.pick(code)
                background: Rectangle {
                    color: option.selected ? Theme.brandLight : (option.down ? Theme.selectedGround : "transparent")
                }
                contentItem: Item {
                    Column {
                        id: optionText
                        anchors { left: parent.left; leftMargin: 20; right: tick.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        Text {
                            width: parent.width
                            text: option.name
                            textFormat: Text.PlainText
                            font.family: TextScale.bodyLarge.family
                            font.pixelSize: Math.round(15 * TextScale.factor)
                            font.weight: Font.Medium
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            visible: text !== ""
                            text: option.example
                            textFormat: Text.PlainText
                            font: TextScale.bodySmall
                            color: Theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                    MaterialIcon {
                        id: tick
                        objectName: option.selected ? "category-tick-" + option.code : ""
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        name: option.selected ? "check" : ""
                        size: 22
                        color: Theme.brand
                    }
                }
            }
        }
    }
}
