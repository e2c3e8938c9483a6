import QtQuick
import QtQuick.Controls
import Tavelko.App

// The slot above the billing screen's products: a red banner naming the scanner phones that
// stopped answering, and the card of the last code a phone scanned. With neither it takes
// no space.
Item {
    id: slot
    objectName: "scanned-card-slot"
    TextScale.cap: 1.3
    // The space kept around the slot's content.
    property real padding: 0
    readonly property ScannedCardSlotModel model: slotModel

    readonly property color greenGround: "#F0FDF4"
    readonly property color greenBorder: "#BBF7D0"
    readonly property color amberGround: "#FFFBEB"
    readonly property color amberBorder: "#FCD34D"
    readonly property color amberInk: "#B45309"

    visible: slotModel.shown
    implicitHeight: slotModel.shown ? content.implicitHeight + 2 * padding : 0

    ScannedCardSlotModel {
        id: slotModel
        texts: L10n.texts
    }

    Column {
        id: content
        x: slot.padding
        y: slot.padding
        width: Math.max(0, slot.width - 2 * slot.padding)
        spacing: 8

        Rectangle {
            objectName: "scanned-lost"
            visible: slotModel.hasLost
            width: parent.width
            height: lostLine.implicitHeight + 20
            radius: 12
            color: Theme.pillGround("red")
            MaterialIcon {
                id: lostIcon
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                name: "wifi_off"
                size: 18
                color: Theme.pillText("red")
            }
            Text {
                id: lostLine
                objectName: "scanned-lost-text"
                anchors {
                    left: lostIcon.right; leftMargin: lostIcon.visible ? 8 : 0
                    right: parent.right; rightMargin: 12
                    verticalCenter: parent.verticalCenter
                }
                text: slotModel.lostText
                // Built in C++ with every phone name escaped.
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.family: TextScale.bodyMedium.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                color: Theme.pillText("red")
            }
        }

        Loader {
            width: parent.width
            active: slotModel.kind !== ScannedCardSlotModel.None
            visible: active
            sourceComponent: slotModel.kind === ScannedCardSlotModel.Pending ? pendingCard
                           : slotModel.kind === ScannedCardSlotModel.Unknown ? unknownCard : productCard
        }
    }

    // --- the card -------------------------------------------------------------------

    // A product's card before its row is read, or after it left the catalogue: nothing.
    Component {
        id: pendingCard
        Item {
            objectName: "scanned-card"
            height: 0
        }
    }

    Component {
        id: productCard
        Band {
            innerKey: "scanned-" + slotModel.productId
            title: slotModel.title
            subtitle: slotModel.subtitle
            holdEnabled: true
            onHeld: slotModel.exactQuantity()
            actions: Component {
                Actions {
                    AddButton {
                        visible: !slotModel.onBill
                        objectName: slotModel.onBill ? "" : "add-" + slotModel.productId
                        height: 42
                        label: L10n.texts.billingProducts.pvAdd()
                        disabledLook: slotModel.outOfStock
                        onTriggered: slotModel.add()
                    }
                    PosStepper {
                        visible: slotModel.onBill
                        size: 42
                        label: slotModel.inBillText
                        minusKey: slotModel.onBill ? "card-minus-" + slotModel.productId : ""
                        plusKey: slotModel.onBill ? "add-" + slotModel.productId : ""
                        labelKey: slotModel.onBill ? "card-qty-" + slotModel.productId : ""
                        minusTooltip: L10n.texts.billingProducts.pvOneLess()
                        plusTooltip: L10n.texts.billingProducts.pvOneMore()
                        onMinus: slotModel.minus()
                        onPlus: slotModel.plus()
                    }
                    OutlinedButton {
                        objectName: "scanned-stock-in"
                        visible: slotModel.owner
                        height: 42
                        text: L10n.texts.billingState.bsStockIn()
                        onClicked: slotModel.stockIn()
                    }
                    OutlinedButton {
                        objectName: "details-" + slotModel.productId
                        visible: slotModel.owner
                        height: 42
                        text: L10n.texts.billingProducts.pvDetails()
                        onClicked: slotModel.details()
                    }
                }
            }
        }
    }

    Component {
        id: unknownCard
        Band {
            warning: true
            innerKey: "scanned-unknown"
            hasActions: slotModel.owner
            title: slotModel.title
            subtitle: slotModel.subtitle
            actions: Component {
                Actions {
                    FilledButton {
                        objectName: "scanned-add-item"
                        visible: slotModel.owner
                        height: 42
                        text: L10n.texts.billingPages.pgAddItem()
                        onClicked: slotModel.addItem()
                    }
                }
            }
        }
    }

    // The card's buttons, wrapping when they do not fit on one line. Shown buttons only
    // count while the row itself is shown.
    component Actions: Flow {
        spacing: 8
        // The width of all shown buttons on one line.
        readonly property real naturalWidth: {
            let w = 0
            let n = 0
            for (let i = 0; i < children.length; ++i) {
                const c = children[i]
                if (!c.visible) continue
                w += c.implicitWidth
                n += 1
            }
            return n > 0 ? w + (n - 1) * spacing : 0
        }
    }

    component ScanHeader: Row {
        id: scanHeader
        property bool warning: false
        spacing: 6
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "qr_code_scanner"
            size: 18
            color: scanHeader.warning ? slot.amberInk : Theme.brand
        }
        Text {
            objectName: "scanned-just-now"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 200 - 24)
            text: L10n.texts.billingScanned.scJustNow()
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: TextScale.labelMedium.family
            font.pixelSize: Math.round(13 * TextScale.factor)
            font.weight: Font.DemiBold
            color: scanHeader.warning ? slot.amberInk : Theme.brand
        }
    }

    component ScanTitle: Text {
        objectName: "scanned-title"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: TextScale.titleSmall.family
        font.pixelSize: Math.round(16 * TextScale.factor)
        font.weight: Font.Bold
        color: Theme.text
    }

    component ScanSubtitle: Text {
        objectName: "scanned-from"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(13 * TextScale.factor)
        color: Theme.textSecondary
    }

    component DismissButton: AbstractButton {
        objectName: "scanned-dismiss"
        width: 36
        height: 36
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: L10n.texts.billingScanned.scDismiss()
        ToolTip.visible: hovered
        ToolTip.delay: 700
        ToolTip.text: L10n.texts.billingScanned.scDismiss()
        onClicked: slotModel.dismiss()
        background: Rectangle { radius: 18; color: parent.down ? Theme.selectedGround : "transparent" }
        contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textSecondary }
    }

    // The card's frame: its header, title over subtitle, the actions and the dismiss
    // button, in one row from 760 wide, else stacked.
    component Band: Rectangle {
        id: band
        property bool warning: false
        property string innerKey
        property string title
        property string subtitle
        property Component actions: null
        // Whether the actions hold a button for this device.
        property bool hasActions: true
        property bool holdEnabled: false
        signal held()

        readonly property bool wide: slotModel.wideBand(width)
        readonly property real inset: 14

        objectName: "scanned-card"
        implicitHeight: faceLoader.implicitHeight + 2 * inset
        radius: 14
        color: warning ? slot.amberGround : slot.greenGround
        border.color: warning ? slot.amberBorder : slot.greenBorder
        border.width: 1

        // Beneath the buttons: only a hold or a secondary click does something.
        MouseArea {
            anchors.fill: parent
            enabled: band.holdEnabled
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressAndHold: band.held()
            onClicked: (mouse) => { if (mouse.button === Qt.RightButton) band.held() }
        }

        Item {
            objectName: band.innerKey
            anchors { fill: parent; margins: band.inset }
            Loader {
                id: faceLoader
                width: parent.width
                sourceComponent: band.wide ? wideFace : narrowFace
            }
        }

        Component {
            id: wideFace
            Item {
                id: wideRow
                readonly property real headerWidth: Math.min(200, wideHeader.implicitWidth)
                readonly property real free: Math.max(0, width - headerWidth - 28 - 12 - 4 - wideDismiss.width)
                implicitHeight: Math.max(wideHeader.implicitHeight, titleBlock.implicitHeight, wideActions.height,
                                         wideDismiss.height)
                ScanHeader {
                    id: wideHeader
                    warning: band.warning
                    x: 0
                    width: wideRow.headerWidth
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    id: titleBlock
                    x: wideRow.headerWidth + 28
                    width: wideRow.free * 3 / 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ScanTitle { width: parent.width; text: band.title }
                    ScanSubtitle { width: parent.width; text: band.subtitle }
                }
                Item {
                    id: actionArea
                    x: titleBlock.x + titleBlock.width + 12
                    width: wideRow.free * 7 / 10
                    height: parent.height
                    Loader {
                        id: wideActions
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Math.min(parent.width, item ? item.naturalWidth : 0)
                        sourceComponent: band.actions
                    }
                }
                DismissButton {
                    id: wideDismiss
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                }
            }
        }

        Component {
            id: narrowFace
            Column {
                spacing: 8
                Item {
                    width: parent.width
                    height: Math.max(narrowHeader.implicitHeight, narrowDismiss.height)
                    ScanHeader {
                        id: narrowHeader
                        warning: band.warning
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    }
                    DismissButton {
                        id: narrowDismiss
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    }
                }
                Column {
                    width: parent.width
                    spacing: 2
                    ScanTitle { width: parent.width; text: band.title }
                    ScanSubtitle { width: parent.width; text: band.subtitle }
                }
                Loader {
                    id: narrowActions
                    width: parent.width
                    visible: band.hasActions
                    sourceComponent: band.actions
                }
            }
        }
    }
}
