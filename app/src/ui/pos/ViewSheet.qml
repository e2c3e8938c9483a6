import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Show items as": list or cards. The current view is ticked; a tap stores the choice and
// closes the sheet. Opened by the actions row as a sheet of the page stack.
Item {
    id: sheet
    objectName: "view-sheet"
    property int pageId: -1
    // No wider than this on a wide window.
    readonly property real sheetMaxWidth: 560
    implicitHeight: content.implicitHeight + 16

    ViewSheetModel {
        id: sheetModel
        texts: L10n.texts
    }

    component Option: AbstractButton {
        id: option
        property string title
        property string subtitle
        property string glyph
        property bool selected: false
        width: parent ? parent.width : 0
        implicitHeight: 64
        text: title
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.checkable: true
        Accessible.checked: selected
        background: Rectangle {
            color: option.selected ? Theme.brandLight : (option.down ? Theme.selectedGround : "transparent")
        }
        contentItem: Item {
            MaterialIcon {
                id: lead
                anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                name: option.glyph
                size: 22
            }
            Column {
                anchors { left: lead.right; leftMargin: 14; right: tick.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    width: parent.width
                    text: option.title
                    textFormat: Text.PlainText
                    font.family: TextScale.bodyLarge.family
                    font.pixelSize: Math.round(15 * TextScale.factor)
                    font.weight: option.selected ? Font.DemiBold : Font.Medium
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: option.subtitle
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }
            MaterialIcon {
                id: tick
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                name: option.selected ? "check" : ""
                size: 22
                color: Theme.brand
            }
        }
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 8
        Text {
            objectName: "view-sheet-title"
            x: 20
            width: parent.width - 40
            text: L10n.texts.billingProducts.pvShowItemsAs()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
        }
        Option {
            objectName: "view-option-list"
            title: L10n.texts.billingProducts.pvList()
            subtitle: L10n.texts.billingProducts.pvListSub()
            glyph: "view_list"
            selected: sheetModel.view === BillingActionsModel.List
            onClicked: sheetModel.choose(BillingActionsModel.List)
        }
        Option {
            objectName: "view-option-cards"
            title: L10n.texts.billingProducts.pvCards()
            subtitle: L10n.texts.billingProducts.pvCardsSub()
            glyph: "grid_view"
            selected: sheetModel.view === BillingActionsModel.Cards
            onClicked: sheetModel.choose(BillingActionsModel.Cards)
        }
    }
}
