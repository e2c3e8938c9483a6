import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The owner's add-item form as a bottom sheet: written on the device, sent later. Closes
// with the added item, the item brought back, or the item to stock in instead.
FocusScope {
    id: root
    objectName: "add-item-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    property string barcode: ""
    readonly property bool backBlocked: sheet.busy
    // Room for the on-screen keyboard under the content, in logical pixels.
    readonly property real keyboardHeight: Qt.inputMethod.visible
                                           ? Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)
                                           : 0
    implicitWidth: 640
    implicitHeight: content.implicitHeight + content.y + 24 + keyboardHeight

    AddItemSheetModel {
        id: sheet
        texts: L10n.texts
        pageId: root.pageId
        givenBarcode: root.barcode
        onReplaceText: (key, text) => {
            if (key === "item-barcode") barcodeField.text = text
            else if (key === "item-plu") pluField.text = text
            else if (key === "item-threshold") thresholdField.text = text
        }
    }

    Component.onCompleted: {
        sheet.start()
        // The host gives the sheet the focus; it goes on to this field.
        if (root.barcode !== "") nameField.field.focus = true
        else barcodeField.field.focus = true
    }
    // Phone scans reach the sheet once it is on screen.
    Connections {
        target: root.Window.window
        enabled: root.Window.window !== null
        function onFrameSwapped() { sheet.drawn() }
    }
    Timer {
        // Offscreen windows may not swap frames; the first tick after opening counts too.
        interval: 0
        running: true
        onTriggered: sheet.drawn()
    }

    Flickable {
        id: scroll
        objectName: "add-item-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 20
            y: 4
            width: scroll.width - 40
            spacing: 14

            Text {
                objectName: "add-item-title"
                Layout.fillWidth: true
                text: L10n.texts.catItem.ipAddItem()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            ItemField {
                id: barcodeField
                Layout.fillWidth: true
                key: "item-barcode"
                label: L10n.texts.catItem.ipBarcodeOptional()
                helper: L10n.texts.catItem.ipScanHint()
                error: sheet.barcodeError
                allowed: /[0-9]*/
                hints: Qt.ImhDigitsOnly
                onEdited: text => sheet.editBarcode(text)
            }
            ItemField {
                id: nameField
                Layout.fillWidth: true
                key: "item-name"
                label: L10n.texts.catItem.ipProductName()
                error: sheet.nameError
                hints: Qt.ImhNoPredictiveText
                onEdited: text => sheet.editName(text)
            }
            Column {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    width: parent.width
                    text: L10n.texts.catItem.ipUnit()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: Theme.textSecondary
                }
                ComboBox {
                    id: unitBox
                    objectName: "item-unit"
                    width: parent.width
                    font: TextScale.bodyLarge
                    model: sheet.unitNames
                    currentIndex: sheet.unitIndex
                    onActivated: index => sheet.chooseUnit(index)
                    // Drawn as text like the category box's mark: the style's picture
                    // would be one more texture to load and let go.
                    indicator: Text {
                        x: unitBox.width - width - 12
                        y: (unitBox.height - height) / 2
                        text: "\u25BE"
                        font: TextScale.bodyLarge
                        color: Theme.textSecondary
                    }
                }
            }
            ItemChoiceBox {
                Layout.fillWidth: true
                key: "item-category"
                label: L10n.texts.catItem.ipCategory()
                value: sheet.categoryName
                error: sheet.categoryError
                enabled: !sheet.busy
                onTapped: sheet.chooseCategory()
            }
            ItemField {
                Layout.fillWidth: true
                visible: sheet.otherShown
                key: "item-category-other"
                label: L10n.texts.catItem.ipWhatIsIt()
                counter: sheet.otherCounter
                error: sheet.otherError
                maxLength: 60
                onEdited: text => sheet.editCategoryOther(text)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ItemField {
                    id: pluField
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    key: "item-plu"
                    label: L10n.texts.catItem.ipItemNumber()
                    helper: L10n.texts.catItem.ipSackLine()
                    error: sheet.pluError
                    allowed: /[0-9]*/
                    hints: Qt.ImhDigitsOnly
                    onEdited: text => sheet.editPlu(text)
                }
                ItemField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    key: "item-selling"
                    label: L10n.texts.catItem.ipSellingPrice()
                    suffix: "₹"
                    error: sheet.sellingError
                    allowed: /[0-9.]*/
                    hints: Qt.ImhFormattedNumbersOnly
                    onEdited: text => sheet.editSelling(text)
                }
            }
            ItemField {
                id: thresholdField
                Layout.fillWidth: true
                key: "item-threshold"
                label: L10n.texts.catItem.ipLowAlert()
                suffix: sheet.unitShort
                error: sheet.thresholdError
                allowed: /[0-9.]*/
                hints: Qt.ImhFormattedNumbersOnly
                onEdited: text => sheet.editThreshold(text)
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: L10n.texts.catItem.ipOpeningStock()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleSmall
                color: Theme.text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ItemField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    key: "item-qty"
                    label: L10n.texts.catItem.ipQuantity()
                    suffix: sheet.unitShort
                    error: sheet.qtyError
                    allowed: /[0-9.]*/
                    hints: Qt.ImhFormattedNumbersOnly
                    onEdited: text => sheet.editOpeningQty(text)
                }
                ItemField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    key: "item-purchase"
                    label: L10n.texts.catItem.ipPurchasePrice()
                    suffix: "₹"
                    error: sheet.purchaseError
                    allowed: /[0-9.]*/
                    hints: Qt.ImhFormattedNumbersOnly
                    onEdited: text => sheet.editPurchase(text)
                }
            }
            RowLayout {
                objectName: "below-cost"
                Layout.fillWidth: true
                visible: sheet.belowCost
                spacing: 8
                MaterialIcon {
                    name: "warning"
                    size: 20
                    color: Theme.error
                }
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.catItem.ipBelowCost()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
            }
            Text {
                objectName: "form-error"
                Layout.fillWidth: true
                visible: sheet.formError !== ""
                text: sheet.formError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.error
            }
            OutlinedButton {
                objectName: "stock-in-existing"
                Layout.fillWidth: true
                visible: sheet.stockInOffered
                text: sheet.stockInText
                onClicked: sheet.stockInInstead()
            }
            OutlinedButton {
                objectName: "bring-back-existing"
                Layout.fillWidth: true
                visible: sheet.bringBackOffered
                enabled: !sheet.busy
                text: sheet.bringBackText
                onClicked: sheet.bringBack()
            }
            FilledButton {
                objectName: "item-save"
                Layout.fillWidth: true
                text: L10n.texts.catItem.ipSave()
                enabled: !sheet.busy
                onClicked: sheet.save()
            }
        }
    }
}
