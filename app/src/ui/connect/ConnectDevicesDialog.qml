import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Connect devices", shown through the page stack: while it is up this PC is offered to
// phones (QR code, address and code) and the phones joined now are listed; closing it by the
// close button, a tap outside or Back withdraws the offer, and joined phones stay.
Rectangle {
    id: dialog
    objectName: "connect-dialog"
    property int pageId: -1
    readonly property bool closesOnTapOutside: true
    readonly property bool sideBySide: cd.sideBySide(dialog.Window.width)

    width: Math.max(0, Math.min(900, (parent ? parent.width : 900) - 32))
    height: Math.max(0, Math.min(scroll.contentHeight, (parent ? parent.height : 800) - 32))
    radius: 20
    color: Theme.surface

    ConnectDevicesDialogModel {
        id: cd
        texts: L10n.texts
    }
    // Taps on the dialog stay in it.
    MouseArea { anchors.fill: parent }

    Flickable {
        id: scroll
        objectName: "connect-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * body.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            readonly property real margin: dialog.sideBySide ? 24 : 16
            x: margin
            y: margin
            width: scroll.width - 2 * margin
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        objectName: "connect-title"
                        Layout.fillWidth: true
                        text: L10n.texts.connect.cnTitle()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.titleLarge
                        color: Theme.text
                    }
                    Text {
                        objectName: "connect-intro"
                        Layout.fillWidth: true
                        text: L10n.texts.connect.cnIntro()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                }
                ToolButton {
                    id: done
                    objectName: "connect-done"
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 40
                    implicitHeight: 40
                    ToolTip.visible: hovered
                    ToolTip.text: L10n.texts.connect.cnClose()
                    Accessible.name: L10n.texts.connect.cnClose()
                    onClicked: cd.close()
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "close"
                            color: Theme.text
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: !Theme.iconsAvailable
                            text: "\u2715"
                            textFormat: Text.PlainText
                            font: TextScale.titleMedium
                            color: Theme.text
                        }
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: done.down ? Theme.divider : Theme.disabledGround
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: dialog.sideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16

                AppCard {
                    id: addCard
                    objectName: "connect-add"
                    title: L10n.texts.connect.cnAddTitle()
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: dialog.sideBySide ? 330 : -1
                    Layout.fillWidth: !dialog.sideBySide
                    implicitWidth: 330

                    Column {
                        width: parent.width
                        spacing: 12

                        Text {
                            objectName: "connect-problem"
                            width: parent.width
                            visible: cd.card === ConnectDevicesDialogModel.Problem
                            text: cd.problemText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            font: TextScale.bodyMedium
                            color: Theme.error
                        }
                        Item {
                            width: parent.width
                            height: 80
                            visible: cd.card === ConnectDevicesDialogModel.Waiting
                            BusyIndicator {
                                objectName: "connect-waiting"
                                anchors.centerIn: parent
                                running: parent.visible
                            }
                        }
                        Column {
                            width: parent.width
                            spacing: 12
                            visible: cd.card === ConnectDevicesDialogModel.Offer

                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 190 + 24
                                height: 190 + 24
                                radius: 12
                                color: "white"
                                border.color: Theme.divider
                                border.width: 1
                                QrView {
                                    objectName: "connect-qr"
                                    anchors.centerIn: parent
                                    side: 190
                                    text: cd.qrData
                                    label: L10n.texts.connect.cnTitle()
                                }
                            }
                            NumberedSteps {
                                width: parent.width
                                gap: 6
                                texts: [L10n.texts.connect.cnStep1(), L10n.texts.connect.cnStep2(),
                                    L10n.texts.connect.cnStep3()]
                            }
                            Text {
                                objectName: "connect-address"
                                width: parent.width
                                // Styled by the model; the addresses and the code inside are escaped.
                                text: cd.addressLine
                                textFormat: Text.StyledText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: Theme.text
                            }
                            Text {
                                objectName: "connect-code-lasts"
                                width: parent.width
                                text: L10n.texts.connect.cnCodeLasts()
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodySmall
                                color: Theme.textSecondary
                            }
                            Text {
                                objectName: "connect-countdown"
                                width: parent.width
                                visible: cd.countdownShown
                                text: cd.countdownLine
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.labelMedium
                                color: Theme.textSecondary
                            }
                        }
                    }
                }

                AppCard {
                    objectName: "connect-list"
                    title: L10n.texts.connect.cnConnectedNow()
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true

                    // A plain Column: the rows follow the joined phones, and a layout holding a
                    // Repeater whose rows go can reach them in its next polish.
                    Column {
                        width: parent.width
                        spacing: 0

                        Text {
                            objectName: "connect-none"
                            width: parent.width
                            visible: !cd.hasPhones
                            bottomPadding: 8
                            text: L10n.texts.connect.cnNone()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                        Repeater {
                            model: cd.phones
                            delegate: DeviceRow {
                                required property string sessionId
                                required property string name
                                required property string job
                                required property bool choosing
                                required property bool lost
                                required property string detail
                                required property bool detailRed
                                objectName: "connect-session-" + sessionId
                                width: parent ? parent.width : 0
                                dotColor: lost ? Theme.error : Theme.brand
                                title: name
                                jobText: job
                                chipMuted: choosing
                                detailText: detail
                                detailKey: "connect-state-" + sessionId
                                detailColor: detailRed ? Theme.error : Theme.textSecondary
                                buttonText: L10n.texts.connect.cnDisconnect()
                                buttonKey: "connect-disconnect-" + sessionId
                                onButtonClicked: cd.disconnectPhone(sessionId)
                            }
                        }
                        DeviceRow {
                            objectName: "connect-usb"
                            width: parent.width
                            dotColor: Theme.brand
                            title: L10n.texts.connect.cnUsbTitle()
                            jobText: L10n.texts.connect.cnUsbChip()
                            detailText: L10n.texts.connect.cnUsbDetail()
                        }
                        DeviceRow {
                            objectName: "connect-monitor"
                            width: parent.width
                            opacity: 0.55
                            dotColor: Theme.textHint
                            title: L10n.texts.connect.cnMonitorTitle()
                            jobText: L10n.texts.connect.cnMonitorChip()
                            detailText: L10n.texts.connect.cnMonitorDetail()
                            buttonText: L10n.texts.connect.cnOpen()
                            buttonKey: "connect-monitor-open"
                            // Planned: the customer screen in a browser window.
                            buttonEnabled: false
                        }
                        Item { width: 1; height: 12 }
                        // Side by side; each label wraps rather than being cut.
                        Row {
                            id: actions
                            width: parent.width
                            spacing: 8
                            readonly property real half: (width - spacing) / 2
                            OutlinedButton {
                                objectName: "connect-disconnect-all"
                                width: actions.half
                                height: Math.max(implicitHeight, testButton.implicitHeight)
                                enabled: cd.hasPhones
                                text: L10n.texts.connect.cnDisconnectAll()
                                contentItem: Text {
                                    text: parent.text
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font: TextScale.labelLarge
                                    color: parent.enabled ? Theme.chipText : Theme.textHint
                                }
                                onClicked: cd.disconnectAll()
                            }
                            FilledButton {
                                id: testButton
                                objectName: "connect-test"
                                width: actions.half
                                enabled: cd.hasPhones
                                text: L10n.texts.connect.cnTest()
                                contentItem: Text {
                                    text: parent.text
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font: TextScale.labelLarge
                                    color: "white"
                                }
                                onClicked: cd.test()
                            }
                        }
                        Item { width: 1; height: 10; visible: sent.visible }
                        Text {
                            id: sent
                            objectName: "connect-test-sent"
                            width: parent.width
                            visible: cd.testSentShown
                            text: L10n.texts.connect.cnTestSent()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodySmall
                            color: Theme.brand
                        }
                        Item { width: 1; height: 10 }
                        Text {
                            objectName: "connect-note"
                            width: parent.width
                            text: L10n.texts.connect.cnNote()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodySmall
                            color: Theme.textSecondary
                        }
                        TextButton {
                            objectName: "connect-guide-link"
                            leftPadding: 0
                            wrap: true
                            width: Math.min(implicitWidth, parent.width)
                            text: L10n.texts.connect.cnGuideLink()
                            onClicked: cd.openGuide()
                        }
                    }
                }
            }
        }
    }
}
