import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Collects the UPI part of a bill: the QR code of its payment link with the amount and the
// shop's UPI ID, then the cashier's "I received …", the received view for two seconds and
// the close with the sale. A white dialog on the wide layout, a page under the green app
// bar on the phone. Back does nothing while the sale is written and after it.
Rectangle {
    id: page
    objectName: asDialog ? "upi-window" : "upi-page"
    TextScale.cap: 1.3
    property int pageId: -1
    property bool asDialog: false
    property string draftId: ""
    property var netPaise: 0
    property var cashPaise: undefined
    readonly property bool backBlocked: upi.backBlocked
    readonly property real margin: asDialog ? (upi.received ? 40 : 28) : 24

    color: asDialog ? Theme.surface : Theme.page
    radius: asDialog ? 18 : 0

    UpiPaymentPageModel {
        id: upi
        texts: L10n.texts
        pageId: page.pageId
        asDialog: page.asDialog
        draftId: page.draftId
        netPaise: page.netPaise
        cashPaise: page.cashPaise
        availableWidth: body.width
        // The dialog may grow to the window less 48; the page has what it is given.
        availableHeight: page.asDialog ? page.Window.height - 48 : scroll.height
    }

    // The dialog sizes itself inside the host's frame; a page fills the page stack.
    Binding {
        target: page
        property: "width"
        when: page.asDialog && page.parent !== null
        value: Math.max(0, Math.min(560, (page.parent ? page.parent.width : 560) - 48))
    }
    Binding {
        target: page
        property: "height"
        when: page.asDialog && page.parent !== null
        value: Math.max(0, Math.min(scroll.contentHeight, (page.parent ? page.parent.height : 0) - 48))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            visible: !page.asDialog
            title: L10n.texts.billingUpi.upTitle()
            canGoBack: true
            backEnabled: upi.canGoBack
            onBackClicked: upi.goBack()
        }

        Flickable {
            id: scroll
            objectName: "upi-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: body.implicitHeight + 2 * page.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body
                x: page.margin + Math.max(0, (scroll.width - 2 * page.margin - width) / 2)
                y: page.margin
                width: Math.max(0, Math.min(scroll.width - 2 * page.margin, 560))
                spacing: 12

                // Waiting: the code, or why there is none.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !upi.received
                    spacing: 10

                    Text {
                        objectName: "upi-shop-name"
                        Layout.fillWidth: true
                        text: upi.shopName
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.titleSmall
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "upi-waiting"
                        Layout.fillWidth: true
                        text: L10n.texts.billingUpi.upWaiting()
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.titleMedium
                        color: Theme.text
                    }
                    Text {
                        objectName: "upi-amount"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 60
                        text: upi.amountText
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 1
                        // Scaled down to fit the width.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                        font.family: TextScale.headlineLarge.family
                        font.pixelSize: Math.round(48 * TextScale.factor)
                        font.bold: true
                        color: Theme.text
                    }
                    Text {
                        objectName: "upi-split-note"
                        Layout.fillWidth: true
                        visible: upi.splitNote.length > 0
                        text: upi.splitNote
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "upi-cannot"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8
                        visible: !upi.hasLink
                        text: upi.reasonText
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodyLarge
                        color: Theme.error
                    }
                    Rectangle {
                        objectName: "upi-qr-frame"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 4
                        visible: upi.hasLink
                        implicitWidth: upi.qrSide + 16
                        implicitHeight: upi.qrSide + 16
                        color: "white"
                        radius: 12
                        border.width: 1
                        border.color: Theme.border
                        QrView {
                            objectName: "upi-qr"
                            anchors.centerIn: parent
                            text: upi.link
                            side: upi.qrSide
                        }
                    }
                    Text {
                        objectName: "upi-scan-hint"
                        Layout.fillWidth: true
                        visible: upi.hasLink
                        text: L10n.texts.billingUpi.upAskScan()
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                    Text {
                        objectName: "upi-vpa"
                        Layout.fillWidth: true
                        visible: upi.hasLink
                        text: upi.vpaLine
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        font: TextScale.bodySmall
                        color: Theme.textSecondary
                    }
                    Rectangle {
                        objectName: "upi-on-display"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: body.width
                        visible: upi.hasLink && upi.onDisplay
                        implicitWidth: displayRow.implicitWidth + 24
                        implicitHeight: displayRow.implicitHeight + 12
                        radius: height / 2
                        color: Theme.brandLight
                        RowLayout {
                            id: displayRow
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 24)
                            spacing: 8
                            StatusDot {
                                size: 8
                                color: Theme.brand
                                Layout.alignment: Qt.AlignVCenter
                            }
                            Text {
                                Layout.fillWidth: true
                                text: L10n.texts.billingUpi.upOnDisplay()
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodySmall
                                color: Theme.brandDark
                            }
                        }
                    }

                    // "Go back" a third, the confirmation two thirds of the row.
                    Item {
                        id: buttons
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        implicitHeight: Math.max(goBackButton.implicitHeight, confirmButton.implicitHeight)
                        OutlinedButton {
                            id: goBackButton
                            objectName: "upi-go-back"
                            width: (buttons.width - 10) / 3
                            height: buttons.height
                            text: L10n.texts.billingState.bsGoBack()
                            enabled: upi.canGoBack
                            onClicked: upi.goBack()
                        }
                        FilledButton {
                            id: confirmButton
                            objectName: "upi-confirm"
                            x: goBackButton.width + 10
                            width: buttons.width - x
                            height: buttons.height
                            implicitHeight: Math.max(48, confirmLabel.implicitHeight + 16)
                            leftPadding: 12
                            rightPadding: 12
                            text: upi.confirmText
                            enabled: upi.canConfirm
                            onClicked: upi.confirm()
                            contentItem: Text {
                                id: confirmLabel
                                text: confirmButton.text
                                textFormat: Text.PlainText
                                font: confirmButton.font
                                color: "white"
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                    Text {
                        objectName: "upi-nothing-tells"
                        Layout.fillWidth: true
                        text: L10n.texts.billingUpi.upNothingTells()
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodySmall
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "upi-problem"
                        Layout.fillWidth: true
                        visible: upi.problemText.length > 0
                        text: upi.problemText
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.error
                    }
                }

                // Received: the sale, until the page closes with it.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: upi.received
                    spacing: 12

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 76
                        implicitHeight: 76
                        radius: 38
                        color: Theme.brand
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "check"
                            size: 48
                            color: "white"
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: !Theme.iconsAvailable
                            text: "\u2713"
                            font.pixelSize: 40  // a symbol, drawn as the icon would be
                            font.bold: true
                            color: "white"
                        }
                    }
                    Text {
                        objectName: "upi-received"
                        Layout.fillWidth: true
                        text: L10n.texts.billingUpi.upReceived()
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.headlineSmall
                        color: Theme.brandDark
                    }
                    Text {
                        objectName: "upi-received-line"
                        Layout.fillWidth: true
                        text: upi.receivedLine
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.titleMedium
                        color: Theme.text
                    }
                    Text {
                        objectName: "bill-link-notice"
                        Layout.fillWidth: true
                        visible: upi.linkNotice.length > 0
                        text: upi.linkNotice
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
