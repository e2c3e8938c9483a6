import QtQuick
import QtQuick.Controls
import Tavelko.App

// The groups a salesperson supplies, one chip each; a tap reports the new set.
Column {
    id: field
    property var selected: []
    property bool fieldEnabled: true
    signal categoriesPicked(var codes)
    spacing: 8

    SellerFormFields { id: rules; texts: L10n.texts }

    Flow {
        width: field.width
        spacing: 8
        Repeater {
            model: rules.groups
            delegate: AbstractButton {
                id: chip
                required property var modelData
                readonly property bool chosen: field.selected.indexOf(modelData.code) >= 0
                objectName: "category-" + modelData.code
                enabled: field.fieldEnabled
                checkable: false
                height: Math.max(36, label.implicitHeight + 16)
                width: Math.min(label.implicitWidth + (chosen ? 46 : 28), field.width)
                text: modelData.name
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.name
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: field.categoriesPicked(rules.toggled(field.selected, modelData.code))
                background: Rectangle {
                    radius: height / 2
                    color: chip.chosen ? Theme.brandDark : (chip.down ? Theme.selectedGround : Theme.surface)
                    border.width: chip.chosen ? 0 : 1
                    border.color: Theme.border
                    opacity: chip.enabled ? 1 : 0.6
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon {
                            visible: chip.chosen
                            name: "check"
                            size: 16
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, field.width - (chip.chosen ? 46 : 28))
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                            font: TextScale.labelLarge
                            color: chip.chosen ? "white" : Theme.chipText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
    Text {
        objectName: "categories-needed"
        visible: field.selected.length === 0
        width: field.width
        text: L10n.texts.salespersonSignup.suChooseOne()
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
