import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Choose a category": the 14 groups with their examples; the current code's group is
// ticked. Opened by showCategorySheet through its prompt; a tap answers with the row's code.
Popup {
    id: sheet
    objectName: "category-sheet"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Follows its prompt; closed any other way, it answers nothing.
    Connections {
        target: sheetModel
        function onOpenChanged() { if (sheetModel.open) sheet.open(); else sheet.close() }
    }
    Component.onCompleted: if (sheetModel.open) sheet.open()
    onClosed: sheetModel.dismiss()
    width: parent ? Math.min(parent.width, 560) : 560
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.min(implicitHeight, parent ? parent.height * 0.85 : implicitHeight)
    topPadding: 20
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 16

    CategorySheetModel {
        id: sheetModel
        texts: L10n.texts
    }

    background: Rectangle {
        color: Theme.surface
        radius: 20
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 20
            color: Theme.surface
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 32
            height: 4
            radius: 2
            color: Theme.border
        }
    }

    contentItem: Column {
        spacing: 8
        Text {
            objectName: "category-sheet-title"
            x: 20
            width: parent.width - 40
            text: L10n.texts.billingProducts.pvChooseCategory()
            textFormat: Text.PlainText
            font: Theme.titleLarge
            color: Theme.text
        }
        ListView {
            objectName: "category-sheet-list"
            width: parent.width
            height: Math.min(contentHeight, (sheet.parent ? sheet.parent.height * 0.85 : 600) - 80)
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
                            font.family: Theme.bodyLarge.family
                            font.pixelSize: 15
                            font.weight: Font.Medium
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            visible: text !== ""
                            text: option.example
                            textFormat: Text.PlainText
                            font: Theme.bodySmall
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
