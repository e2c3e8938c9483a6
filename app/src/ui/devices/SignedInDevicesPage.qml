import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Sign-in and devices": this device, the account's other signed-in devices with a way to
// sign each out, the counters, and signing out from all devices. Device labels and
// counter codes are the server's text, drawn as plain text.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "signed-in-devices-page"
    property int pageId: -1
    color: Theme.page

    SignedInDevicesModel {
        id: devices
        texts: L10n.texts
        pageId: page.pageId
        onScrollToTopRequested: Qt.callLater(() => { if (scroll.visible) scroll.contentY = 0 })
    }
    PageStackModel { id: pages }
    PosMessageBar { id: messages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            id: bar
            Layout.fillWidth: true
            title: L10n.texts.billingPages.pgSignInDevices()
            canGoBack: true
            onBackClicked: pages.close(page.pageId)
            ToolButton {
                id: refreshButton
                objectName: "devices-refresh"
                enabled: devices.canRefresh
                implicitWidth: Theme.iconsAvailable ? 44 : implicitContentWidth + 24
                implicitHeight: 44
                ToolTip.visible: hovered
                ToolTip.text: L10n.texts.signedIn.sdRefresh()
                Accessible.name: L10n.texts.signedIn.sdRefresh()
                readonly property color ink: bar.wide ? Theme.text : "white"
                contentItem: Item {
                    implicitWidth: Theme.iconsAvailable ? 24 : refreshLabel.implicitWidth
                    implicitHeight: 24
                    opacity: refreshButton.enabled ? 1 : 0.38
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "refresh"
                        color: refreshButton.ink
                    }
                    Text {
                        id: refreshLabel
                        anchors.centerIn: parent
                        visible: !Theme.iconsAvailable
                        text: L10n.texts.signedIn.sdRefresh()
                        textFormat: Text.PlainText
                        font: TextScale.labelLarge
                        color: refreshButton.ink
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    color: refreshButton.ink
                    opacity: refreshButton.down ? 0.16 : refreshButton.hovered && refreshButton.enabled ? 0.08 : 0
                }
                onClicked: devices.load()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "devices-loading"
                visible: devices.firstLoad
                running: visible
                anchors.centerIn: parent
            }

            PageScroll {
                id: scroll
                objectName: "devices-scroll"
                visible: !devices.firstLoad
                anchors.fill: parent
                maxContentWidth: 720

                SignedInDevicesNotice {
                    objectName: "devices-session-ended"
                    visible: devices.sessionEnded
                    text: L10n.texts.signedIn.sdSessionEnded()
                    buttonText: L10n.texts.signedIn.sdSignInAgain()
                    buttonKey: "devices-sign-in-again"
                    onButtonClicked: devices.signInAgain()
                }
                SignedInDevicesNotice {
                    objectName: "devices-problem"
                    visible: devices.problemShown
                    text: devices.problemText
                    buttonText: L10n.texts.signedIn.sdTryAgain()
                    buttonKey: "devices-retry"
                    buttonEnabled: !devices.loading
                    onButtonClicked: devices.load()
                }
                SignedInDevicesNotice {
                    objectName: "devices-banner"
                    visible: devices.banner !== ""
                    error: true
                    text: devices.banner
                }

                AppCard {
                    objectName: "devices-this-card"
                    title: L10n.texts.signedIn.sdThisDevice()
                    SignedInDeviceRow {
                        objectName: "devices-this"
                        width: parent.width
                        computer: devices.thisComputer
                        name: devices.thisName
                        detail: devices.thisDetail
                    }
                }

                AppCard {
                    objectName: "devices-others-card"
                    visible: devices.hasList
                    title: L10n.texts.signedIn.sdOtherDevices()
                    Column {
                        width: parent.width
                        spacing: 0
                        Text {
                            objectName: "devices-none"
                            visible: devices.noOthers
                            width: parent.width
                            text: L10n.texts.signedIn.sdNoOthers()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                        Repeater {
                            model: devices.others
                            delegate: Column {
                                id: entry
                                required property int index
                                required property string sessionId
                                required property string name
                                required property string detail
                                required property bool computer
                                width: parent ? parent.width : 0
                                spacing: 0
                                Rectangle {
                                    visible: entry.index > 0
                                    width: parent.width
                                    height: 1
                                    color: Theme.divider
                                }
                                SignedInDeviceRow {
                                    objectName: "device-session-" + entry.sessionId
                                    width: parent.width
                                    // Room above and below, so the dividers stand apart.
                                    height: implicitHeight + 16
                                    computer: entry.computer
                                    name: entry.name
                                    detail: entry.detail
                                    TextButton {
                                        objectName: "devices-sign-out-" + entry.sessionId
                                        text: L10n.texts.signedIn.sdSignOut()
                                        enabled: devices.canSignOutOne
                                        onClicked: devices.signOutOne(entry.sessionId)
                                    }
                                }
                            }
                        }
                    }
                }

                AbstractButton {
                    id: countersCard
                    objectName: "devices-counters"
                    visible: !devices.salesperson
                    hoverEnabled: true
                    implicitHeight: countersRow.implicitHeight + 32
                    Accessible.name: L10n.texts.signedIn.sdCountersTitle()
                    onClicked: devices.openCounters()
                    background: Rectangle {
                        color: countersCard.down ? Theme.brandLight : countersCard.hovered ? Theme.selectedGround : Theme.surface
                        radius: 14
                        border.color: Theme.divider
                        border.width: 1
                    }
                    contentItem: Item {}
                    RowLayout {
                        id: countersRow
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 12 }
                        spacing: 12
                        MaterialIcon {
                            name: "point_of_sale"
                            color: Theme.textSecondary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: L10n.texts.signedIn.sdCountersTitle()
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.titleSmall
                                color: Theme.text
                            }
                            Text {
                                objectName: "devices-counters-line"
                                Layout.fillWidth: true
                                text: L10n.texts.signedIn.sdCountersLine()
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodySmall
                                color: Theme.textSecondary
                            }
                        }
                        MaterialIcon {
                            name: "chevron_right"
                            color: Theme.textSecondary
                        }
                    }
                }

                AppCard {
                    objectName: "devices-sign-out-all-card"
                    ColumnLayout {
                        width: parent.width
                        spacing: 12
                        Text {
                            Layout.fillWidth: true
                            text: L10n.texts.signedIn.sdSignOutAllLine()
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.text
                        }
                        OutlinedButton {
                            id: allButton
                            objectName: "devices-sign-out-all"
                            Layout.maximumWidth: parent.width
                            enabled: devices.canSignOutAll
                            text: L10n.texts.signedIn.sdSignOutAll()
                            onClicked: devices.signOutAll()
                            contentItem: RowLayout {
                                spacing: 8
                                opacity: allButton.enabled || devices.busy ? 1 : 0.5
                                BusyIndicator {
                                    objectName: "devices-sign-out-all-busy"
                                    visible: devices.busy
                                    running: visible
                                    Layout.preferredWidth: 20
                                    Layout.preferredHeight: 20
                                }
                                MaterialIcon {
                                    visible: !devices.busy && Theme.iconsAvailable
                                    name: "logout"
                                    size: 20
                                    color: Theme.chipText
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: allButton.text
                                    textFormat: Text.PlainText
                                    font: allButton.font
                                    color: Theme.chipText
                                    wrapMode: Text.Wrap
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }

                Text {
                    objectName: "devices-limit-note"
                    text: L10n.texts.signedIn.sdLimitNote()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }

            // The passing notice of the last action.
            Rectangle {
                objectName: "devices-message"
                visible: messages.showing
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                height: messageText.implicitHeight + 24
                radius: 10
                color: Theme.brandDark
                z: 10
                Text {
                    id: messageText
                    objectName: "devices-message-text"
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
    }
}
