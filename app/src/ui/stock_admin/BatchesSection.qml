import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The stock batches of one item on the owner's device, inside the item page. Nothing loads
// until "See batches"; then the list with its finished switch, "Show more" and a pencil on
// every batch with stock left, which opens the buy-price dialog.
//
// Embed with the item's id and whether this device is the owner's:
//     BatchesSection { productId: item.id; owner: true; Layout.fillWidth: true }
Item {
    id: root
    objectName: "batches-" + productId
    property string productId: ""
    property bool owner: false
    readonly property alias model: section

    visible: owner
    implicitWidth: 360
    implicitHeight: owner ? (section.opened ? column.implicitHeight : openButton.implicitHeight) : 0

    BatchesSectionModel {
        id: section
        texts: L10n.texts
        productId: root.productId
        owner: root.owner
    }

    OutlinedButton {
        id: openButton
        objectName: "batches-open"
        visible: !section.opened
        text: L10n.texts.catAdmin.btSeeBatches()
        onClicked: section.load()
    }

    ColumnLayout {
        id: column
        objectName: "batches-section"
        visible: section.opened
        width: root.width
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: L10n.texts.catAdmin.btHeading()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleMedium
            color: Theme.text
        }
        AppSwitch {
            objectName: "batches-finished"
            Layout.fillWidth: true
            text: L10n.texts.catAdmin.btShowFinished()
            checked: section.showFinished
            enabled: !section.loading
            onToggled: {
                section.setShowFinished(checked)
                // The model decides; the switch follows it again.
                checked = Qt.binding(() => section.showFinished)
            }
        }
        AppProgressBar {
            objectName: "batches-loading"
            Layout.fillWidth: true
            visible: section.loading
            indeterminate: true
        }
        Text {
            objectName: "batches-error"
            Layout.fillWidth: true
            visible: section.loadError !== ""
            text: section.loadError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.error
        }
        TextButton {
            objectName: "batches-retry"
            visible: section.loadError !== ""
            text: L10n.texts.catAdmin.btTryAgain()
            enabled: !section.loading
            onClicked: section.load()
        }
        Text {
            objectName: "batches-empty"
            Layout.fillWidth: true
            visible: section.emptyText !== ""
            text: section.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        // The rows lay themselves out in a plain column: a Repeater straight in a Qt Quick
        // layout crashes when its model changes.
        Column {
            Layout.fillWidth: true
            visible: batchRows.count > 0
            spacing: 8
            Repeater {
                id: batchRows
                model: section.batches
                delegate: Rectangle {
                    id: row
                    required property string batchId
                    required property string quantityLine
                    required property string pricesLine
                    required property bool pendingSwitch
                    required property bool finished
                    objectName: "batch-" + batchId
                    width: parent ? parent.width : 0
                    implicitHeight: Math.max(lines.implicitHeight + 16, 56)
                    radius: 10
                    color: Theme.surface
                    border.color: Theme.cardBorder
                    border.width: 1

                    ColumnLayout {
                        id: lines
                        anchors.left: parent.left
                        anchors.right: editButton.visible ? editButton.left : parent.right
                        anchors.leftMargin: 12
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            objectName: "batch-line-" + row.batchId
                            Layout.fillWidth: true
                            text: row.quantityLine
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyLarge
                            color: Theme.text
                        }
                        Text {
                            objectName: "batch-prices-" + row.batchId
                            Layout.fillWidth: true
                            text: row.pricesLine
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                        Text {
                            objectName: "batch-waiting-" + row.batchId
                            Layout.fillWidth: true
                            visible: row.pendingSwitch
                            text: L10n.texts.catAdmin.btPendingSwitch()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodySmall
                            color: Theme.tertiary
                        }
                        Text {
                            objectName: "batch-finished-" + row.batchId
                            Layout.fillWidth: true
                            visible: row.finished
                            text: L10n.texts.catAdmin.btFinished()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodySmall
                            color: Theme.textSecondary
                        }
                    }
                    ToolButton {
                        id: editButton
                        objectName: "batch-edit-" + row.batchId
                        visible: !row.finished
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 44
                        implicitHeight: 44
                        ToolTip.visible: hovered
                        ToolTip.text: L10n.texts.catAdmin.btChangeBuyPrice()
                        Accessible.name: L10n.texts.catAdmin.btChangeBuyPrice()
                        contentItem: MaterialIcon {
                            name: "edit"
                            size: 20
                            color: Theme.brandDark
                        }
                        background: Rectangle {
                            radius: width / 2
                            color: Theme.brandDark
                            opacity: editButton.down ? 0.16 : editButton.hovered ? 0.08 : 0
                        }
                        onClicked: section.editPrice(row.batchId)
                    }
                }
            }
        }
        TextButton {
            objectName: "batches-more"
            visible: section.canShowMore
            text: L10n.texts.catAdmin.btShowMore()
            enabled: !section.loading
            onClicked: section.showMore()
        }
    }
}
