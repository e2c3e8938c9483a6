import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One line of the bill: picture, title and "quantity × price", the quantity stepper, the line
// total and a remove button. Narrower than 400 the stepper moves under the first row.
Item {
    id: tile
    TextScale.cap: 1.3
    required property string draftId
    required property string productId
    required property var qtyMilli
    required property var unitPricePaise

    objectName: "line-" + productId
    readonly property bool narrow: width < 400
    implicitHeight: body.implicitHeight + 16

    BillLineModel {
        id: line
        texts: L10n.texts
        draftId: tile.draftId
        productId: tile.productId
        qtyMilli: tile.qtyMilli
        unitPricePaise: tile.unitPricePaise
    }

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Item {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                ProductThumb {
                    anchors.fill: parent
                    visible: line.hasProduct
                    name: line.productName
                    imageUrl: line.imageUrl
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "line-title-" + tile.productId
                    Layout.fillWidth: true
                    text: line.title
                    textFormat: Text.PlainText
                    font: TextScale.titleSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "line-sub-" + tile.productId
                    Layout.fillWidth: true
                    text: line.subtitle
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            Loader {
                active: !tile.narrow
                visible: active
                sourceComponent: stepperComponent
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                objectName: "line-total-" + tile.productId
                Layout.minimumWidth: 56
                Layout.alignment: Qt.AlignVCenter
                text: line.lineTotalText
                textFormat: Text.PlainText
                font: TextScale.titleSmall
                color: Theme.text
                horizontalAlignment: Text.AlignRight
            }

            ToolButton {
                id: removeButton
                objectName: "remove-" + tile.productId
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 36
                implicitHeight: 36
                ToolTip.visible: hovered
                ToolTip.text: L10n.texts.billingBill.blRemove()
                Accessible.name: L10n.texts.billingBill.blRemove()
                contentItem: MaterialIcon { name: "close"; size: 20 }
                background: Rectangle {
                    radius: width / 2
                    color: removeButton.down || removeButton.hovered ? Theme.selectedGround : "transparent"
                }
                onClicked: line.remove()
            }
        }

        Loader {
            active: tile.narrow
            visible: active
            sourceComponent: stepperComponent
            Layout.alignment: Qt.AlignRight
        }
    }

    Component {
        id: stepperComponent
        PosStepper {
            label: line.qtyText
            minusEnabled: line.minusEnabled
            plusEnabled: true
            labelTappable: line.canTypeQuantity
            labelTooltip: L10n.texts.billingBill.blQtyTooltip()
            minusKey: "minus-" + tile.productId
            plusKey: "plus-" + tile.productId
            labelKey: "qty-" + tile.productId
            minusTooltip: L10n.texts.billingBill.blOneLess()
            plusTooltip: L10n.texts.billingBill.blOneMore()
            size: 36
            onMinus: line.minus()
            onPlus: line.plus()
            onLabelTapped: if (line.canTypeQuantity) line.typeQuantity()
        }
    }
}
