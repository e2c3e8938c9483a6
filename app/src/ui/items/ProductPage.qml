import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One item of the catalogue: its details on every device; on the owner's device also the
// online edit form, the stock sheets, its batches and delete. Back waits while the server
// is asked and asks before unsaved changes are dropped.
Rectangle {
    id: page
    objectName: "product-page"
    property int pageId: -1
    property string productId: ""
    readonly property bool backBlocked: item.busy || item.dirty
    readonly property bool twoColumns: width >= 900 && item.ownerParts
    color: Theme.page

    // The page host asks this when Back is blocked.
    function backRequested() { item.goBack() }

    ProductPageModel {
        id: item
        texts: L10n.texts
        pageId: page.pageId
        productId: page.productId
        onFill: (name, barcode, selling, threshold, other) => {
            nameField.text = name
            barcodeField.text = barcode
            sellingField.text = selling
            thresholdField.text = threshold
            otherField.text = other
        }
    }
    PosMessageBar { id: messages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: item.title
            canGoBack: true
            backEnabled: !item.busy
            onBackClicked: item.goBack()
            ToolButton {
                id: editButton
                objectName: "product-edit"
                visible: item.present && item.editShown
                enabled: !item.busy
                implicitWidth: 44
                implicitHeight: 44
                ToolTip.visible: hovered
                ToolTip.text: L10n.texts.catItem.ipEdit()
                Accessible.name: L10n.texts.catItem.ipEdit()
                contentItem: MaterialIcon {
                    name: "edit"
                    color: Theme.useSideRail(page.Window.width, page.Window.height) ? Theme.text : "white"
                    opacity: editButton.enabled ? 1 : 0.38
                }
                background: Item {}
                onClicked: item.startEdit()
            }
        }

        Text {
            objectName: "product-gone"
            visible: !item.present
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: L10n.texts.catItem.ipGone()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyLarge
            color: Theme.textSecondary
        }

        Flickable {
            id: scroll
            objectName: "product-scroll"
            visible: item.present
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: body.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body
                readonly property real maxWidth: page.twoColumns ? 1000 : 720
                width: Math.max(0, Math.min(scroll.width - 32, maxWidth))
                x: Math.max(16, (scroll.width - width) / 2)
                y: 16
                spacing: 12

                Rectangle {
                    objectName: "product-removed"
                    visible: item.removedText !== ""
                    Layout.fillWidth: true
                    implicitHeight: removedLine.implicitHeight + 24
                    radius: 12
                    color: Theme.pillGround("red")
                    Text {
                        id: removedLine
                        objectName: "product-removed-text"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                        text: item.removedText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.labelLarge
                        color: Theme.error
                    }
                }
                Rectangle {
                    objectName: "product-notice"
                    visible: item.notice !== ""
                    Layout.fillWidth: true
                    implicitHeight: noticeLine.implicitHeight + 24
                    radius: 12
                    color: Theme.pillGround("grey")
                    Text {
                        id: noticeLine
                        objectName: "product-notice-text"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                        text: item.notice
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.labelLarge
                        color: Theme.tertiary
                    }
                }

                // --- details, stock, batches, delete ---
                GridLayout {
                    visible: !item.editing
                    Layout.fillWidth: true
                    columns: page.twoColumns ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 12

                    ColumnLayout {
                        id: leftColumn
                        Layout.fillWidth: true
                        Layout.preferredWidth: 5
                        Layout.alignment: Qt.AlignTop
                        spacing: 12
                        AppCard {
                            objectName: "product-details-card"
                            Layout.fillWidth: true
                            title: item.name
                            ColumnLayout {
                                width: parent.width
                                spacing: 0
                                DetailRow { Layout.fillWidth: true; key: "detail-item-number"; label: L10n.texts.catItem.ipItemNumber(); value: item.itemNumberText }
                                DetailRow { Layout.fillWidth: true; key: "detail-barcode"; label: L10n.texts.catItem.ipBarcode(); value: item.barcodeText }
                                DetailRow { Layout.fillWidth: true; key: "detail-price"; label: L10n.texts.catItem.ipSellingPrice(); value: item.priceText }
                                DetailRow { Layout.fillWidth: true; key: "detail-stock"; label: L10n.texts.catItem.ipInStock(); value: item.stockText; alert: item.lowStock }
                                DetailRow { Layout.fillWidth: true; key: "detail-threshold"; label: L10n.texts.catItem.ipLowAlert(); value: item.thresholdText }
                                DetailRow { Layout.fillWidth: true; key: "detail-category"; label: L10n.texts.catItem.ipCategory(); value: item.categoryText; last: item.namedText === "" }
                                DetailRow { Layout.fillWidth: true; visible: item.namedText !== ""; key: "detail-named"; label: L10n.texts.catItem.ipNamed(); value: item.namedText; last: true }
                            }
                        }
                    }
                    ColumnLayout {
                        id: rightColumn
                        visible: item.ownerParts
                        Layout.fillWidth: true
                        Layout.preferredWidth: 6
                        Layout.alignment: Qt.AlignTop
                        spacing: 12
                        AppCard {
                            objectName: "product-stock-card"
                            Layout.fillWidth: true
                            GridLayout {
                                width: parent.width
                                columns: page.twoColumns ? 3 : 1
                                columnSpacing: 8
                                rowSpacing: 8
                                FilledButton {
                                    objectName: "stock-in"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    text: L10n.texts.catItem.ipStockIn()
                                    enabled: !item.busy
                                    onClicked: item.stockIn()
                                }
                                OutlinedButton {
                                    objectName: "stock-reduce"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    text: L10n.texts.catItem.ipReduce()
                                    enabled: !item.busy
                                    onClicked: item.reduce()
                                }
                                OutlinedButton {
                                    objectName: "stock-correct"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    text: L10n.texts.catItem.ipCorrect()
                                    enabled: !item.busy
                                    onClicked: item.correct()
                                }
                            }
                        }
                        AppCard {
                            objectName: "product-batches-card"
                            Layout.fillWidth: true
                            BatchesSection {
                                width: parent.width
                                productId: page.productId
                                owner: item.owner
                            }
                        }
                    }
                    Button {
                        id: deleteButton
                        objectName: "product-delete"
                        // Under the details on a wide page, last of all on a narrow one.
                        parent: page.twoColumns ? leftColumn : rightColumn
                        visible: item.ownerParts
                        enabled: !item.busy
                        Layout.fillWidth: true
                        implicitHeight: 44
                        font: TextScale.labelLarge
                        contentItem: Text {
                            text: L10n.texts.catItem.ipDelete()
                            textFormat: Text.PlainText
                            font: deleteButton.font
                            color: deleteButton.enabled ? Theme.error : Theme.textSecondary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        background: Rectangle {
                            radius: 10
                            color: deleteButton.down ? Theme.pillGround("red") : Theme.surface
                            border.color: deleteButton.enabled ? Theme.error : Theme.border
                            border.width: 1
                        }
                        onClicked: item.deleteItem()
                    }
                }

                // --- the edit form ---
                AppCard {
                    objectName: "product-edit-card"
                    visible: item.editing
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: 14
                        ItemField {
                            id: nameField
                            Layout.fillWidth: true
                            key: "edit-name"
                            label: L10n.texts.catItem.ipProductName()
                            error: item.nameError
                            hints: Qt.ImhNoPredictiveText
                            onEdited: text => item.editName(text)
                        }
                        ItemField {
                            id: barcodeField
                            Layout.fillWidth: true
                            key: "edit-barcode"
                            label: L10n.texts.catItem.ipBarcodeOptional()
                            error: item.barcodeError
                            allowed: /[0-9]*/
                            hints: Qt.ImhDigitsOnly
                            onEdited: text => item.editBarcode(text)
                        }
                        ItemChoiceBox {
                            Layout.fillWidth: true
                            key: "edit-category"
                            label: L10n.texts.catItem.ipCategory()
                            value: item.editCategoryName
                            enabled: !item.busy
                            onTapped: item.chooseCategory()
                        }
                        ItemField {
                            id: otherField
                            Layout.fillWidth: true
                            visible: item.otherShown
                            key: "edit-category-other"
                            label: L10n.texts.catItem.ipWhatIsIt()
                            counter: item.otherCounter
                            error: item.otherError
                            maxLength: 60
                            onEdited: text => item.editCategoryOther(text)
                        }
                        ItemField {
                            id: sellingField
                            Layout.fillWidth: true
                            key: "edit-selling"
                            label: L10n.texts.catItem.ipSellingPrice()
                            suffix: L10n.texts.catItem.ipRupeePer(item.unitShort)
                            error: item.sellingError
                            allowed: /[0-9.]*/
                            hints: Qt.ImhFormattedNumbersOnly
                            onEdited: text => item.editSelling(text)
                        }
                        ItemField {
                            id: thresholdField
                            Layout.fillWidth: true
                            key: "edit-threshold"
                            label: L10n.texts.catItem.ipLowAlert()
                            suffix: item.unitShort
                            error: item.thresholdError
                            allowed: /[0-9.]*/
                            hints: Qt.ImhFormattedNumbersOnly
                            onEdited: text => item.editThreshold(text)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            DetailRow { Layout.fillWidth: true; key: "edit-item-number"; label: L10n.texts.catItem.ipItemNumber(); value: item.itemNumberText }
                            DetailRow { Layout.fillWidth: true; key: "edit-unit"; label: L10n.texts.catItem.ipUnit(); value: item.unitName }
                            DetailRow { Layout.fillWidth: true; key: "edit-stock"; label: L10n.texts.catItem.ipInStock(); value: item.stockText; last: true }
                        }
                        Text {
                            objectName: "edit-error"
                            Layout.fillWidth: true
                            visible: item.editError !== ""
                            text: item.editError
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.error
                        }
                        FilledButton {
                            objectName: "product-save"
                            Layout.fillWidth: true
                            text: item.saveText
                            enabled: !item.busy
                            onClicked: item.save()
                        }
                        TextButton {
                            objectName: "product-cancel"
                            Layout.fillWidth: true
                            text: L10n.texts.catItem.ipCancel()
                            enabled: !item.busy
                            onClicked: item.cancel()
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "product-message"
        visible: messages.showing
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: messageText.implicitHeight + 24
        radius: 10
        color: Theme.brandDark
        z: 10
        Text {
            id: messageText
            objectName: "product-message-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            text: messages.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font: TextScale.bodyMedium
        }
        MouseArea {
            anchors.fill: parent
            onClicked: messages.dismiss()
        }
    }
}
