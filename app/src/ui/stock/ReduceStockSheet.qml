import QtQuick
import QtQuick.Controls
import Tavelko.App

// Takes stock of an item off the books for a reason other than a sale. A bottom sheet;
// closes with the item's row after the save.
FocusScope {
    id: root
    objectName: "reduce-stock-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    property var product: ({})
    readonly property bool backBlocked: sheet.busy
    readonly property real keyboardHeight: Qt.inputMethod.visible
                                           ? Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)
                                           : 0
    implicitWidth: 560
    implicitHeight: content.implicitHeight + content.y + 16 + keyboardHeight

    ReduceStockSheetModel {
        id: sheet
        texts: L10n.texts
        pageId: root.pageId
        product: root.product
    }

    component Line: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }

    component ReasonChip: Button {
        id: chip
        required property string code
        required property string label
        readonly property bool selected: sheet.reason === code
        objectName: "reduce-reason-" + code
        text: label
        enabled: !sheet.busy
        checkable: false
        implicitHeight: 36
        leftPadding: 14
        rightPadding: 14
        font: TextScale.labelLarge
        onClicked: sheet.chooseReason(code)
        contentItem: Text {
            text: chip.text
            textFormat: Text.PlainText
            font: chip.font
            color: chip.selected ? Theme.brandDark : Theme.chipText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 18
            color: chip.selected ? Theme.brandLight : Theme.surface
            border.width: chip.selected ? 2 : 1
            border.color: chip.selected ? Theme.brand : Theme.border
            opacity: chip.enabled ? 1 : 0.6
        }
    }

    Flickable {
        id: scroll
        objectName: "reduce-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 16
            y: 4
            width: scroll.width - 32
            spacing: 12

            Text {
                objectName: "reduce-title"
                width: parent.width
                text: L10n.texts.catStock.ckReduceTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Line {
                objectName: "reduce-item"
                text: sheet.itemLine
                font: TextScale.titleSmall
                color: Theme.text
            }
            Line {
                objectName: "reduce-stock"
                text: sheet.stockLine
            }
            StockField {
                width: parent.width
                key: "reduce-qty"
                label: L10n.texts.catStock.ckQtyOff()
                suffix: sheet.unitSuffix
                error: sheet.qtyError
                on: !sheet.busy
                startFocus: true
                onEdited: text => sheet.editQty(text)
            }
            Text {
                objectName: "reduce-why"
                width: parent.width
                text: L10n.texts.catStock.ckWhy()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleSmall
                color: Theme.text
            }
            Flow {
                objectName: "reduce-reasons"
                width: parent.width
                spacing: 8
                Repeater {
                    model: sheet.reasons
                    delegate: ReasonChip {
                        required property var modelData
                        code: modelData.code
                        label: modelData.label
                    }
                }
            }
            Line {
                objectName: "reduce-reason-error"
                visible: sheet.reasonError !== ""
                text: sheet.reasonError
                font: TextScale.bodySmall
                color: Theme.error
            }
            StockField {
                id: noteField
                width: parent.width
                key: "reduce-note"
                label: sheet.noteLabel
                error: sheet.noteError
                decimal: false
                on: !sheet.busy
                maximumLength: 200
                onEdited: text => sheet.editNote(text)
            }
            Line {
                objectName: "reduce-note-counter"
                text: sheet.noteCounter
                font: TextScale.bodySmall
                horizontalAlignment: Text.AlignRight
            }
            Line {
                objectName: "reduce-offline-note"
                text: L10n.texts.catStock.ckOfflineNote()
                font: TextScale.bodySmall
            }
            Line {
                objectName: "reduce-error"
                visible: sheet.formError !== ""
                text: sheet.formError
                color: Theme.error
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            FilledButton {
                objectName: "reduce-save"
                width: parent.width
                text: L10n.texts.catStock.ckTakeOff()
                enabled: !sheet.busy
                onClicked: sheet.save()
            }
        }
    }
}
