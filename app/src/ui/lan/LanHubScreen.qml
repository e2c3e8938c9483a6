import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The owner's "Local hub": the switch that makes this device the shop's hub, the hub's
// state and problem, the addresses counters can type, and the key check.
Rectangle {
    id: page
    objectName: "lan-hub-screen"
    property int pageId: -1
    color: Theme.page

    LanHubScreenModel {
        id: hub
        texts: L10n.texts
    }
    PageStackModel { id: pages }
    Component.onCompleted: hub.start()

    // One note, at the end of the running card or under the hub card.
    Text {
        id: note
        objectName: "lan-hub-note"
        parent: hub.noteInRunningCard ? noteInCard : noteUnderCard
        width: parent ? parent.width : 0
        text: L10n.texts.lan.lhKeyChecked()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.brandDark
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.billingPages.pgLanHub()
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        PageScroll {
            objectName: "lan-hub-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 720

            AppCard {
                objectName: "lan-hub-card"
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        text: L10n.texts.lan.lhIntro()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    RowLayout {
                        objectName: "lan-hub-switch-row"
                        Layout.fillWidth: true
                        spacing: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: L10n.texts.lan.lhSwitchTitle()
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.titleSmall
                                color: Theme.text
                            }
                            Text {
                                objectName: "lan-hub-status"
                                Layout.fillWidth: true
                                text: hub.statusLine
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: hub.running ? Theme.brand : Theme.textSecondary
                            }
                        }
                        AppSwitch {
                            id: hubSwitch
                            objectName: "lan-hub-switch"
                            Accessible.name: L10n.texts.lan.lhSwitchTitle()
                            checked: hub.switchOn
                            enabled: hub.switchEnabled
                            onToggled: {
                                const on = checked
                                // The switch shows the hub's state, never its own.
                                checked = Qt.binding(() => hub.switchOn)
                                hub.toggle(on)
                            }
                        }
                    }
                    Text {
                        objectName: "lan-hub-problem"
                        Layout.fillWidth: true
                        visible: hub.problemText !== ""
                        text: hub.problemText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.error
                    }
                }
            }

            // The key-check note under the hub card, once the hub is not running.
            Item {
                id: noteUnderCard
                visible: hub.noteUnderHubCard
                height: visible ? note.implicitHeight : 0
            }

            AppCard {
                objectName: "lan-hub-running-card"
                visible: hub.running
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    Text {
                        objectName: "lan-hub-announced"
                        Layout.fillWidth: true
                        text: hub.announcementText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                    Text {
                        objectName: "lan-hub-port-changed"
                        Layout.fillWidth: true
                        visible: hub.portMoved
                        text: L10n.texts.lan.lhPortChanged()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: L10n.texts.lan.lhAddressesIntro()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "lan-hub-no-address"
                        Layout.fillWidth: true
                        visible: hub.noAddress
                        text: L10n.texts.lan.lhNoAddress()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                    Column {
                        Layout.fillWidth: true
                        visible: !hub.noAddress
                        spacing: 2
                        Repeater {
                            model: hub.addressRows
                            delegate: Item {
                                id: row
                                required property string modelData
                                required property int index
                                // What the row reads: the address, a colon and the port.
                                readonly property string text: modelData
                                objectName: "lan-hub-address-" + index
                                width: parent ? parent.width : 0
                                implicitHeight: Math.max(44, addressText.implicitHeight)
                                height: implicitHeight
                                TextEdit {
                                    id: addressText
                                    objectName: "lan-hub-address-text-" + row.index
                                    anchors.left: parent.left
                                    anchors.right: copyButton.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData
                                    textFormat: TextEdit.PlainText
                                    readOnly: true
                                    selectByMouse: true
                                    wrapMode: TextEdit.WrapAnywhere
                                    font: TextScale.titleMedium
                                    color: Theme.text
                                    selectionColor: Theme.brandLight
                                    selectedTextColor: Theme.text
                                }
                                ToolButton {
                                    id: copyButton
                                    objectName: "lan-hub-copy-" + row.index
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Theme.iconsAvailable ? 44 : implicitContentWidth + 16
                                    height: 44
                                    ToolTip.visible: hovered
                                    ToolTip.text: L10n.texts.lan.lhCopy()
                                    Accessible.name: L10n.texts.lan.lhCopy()
                                    onClicked: hub.copyAddress(row.index)
                                    contentItem: Item {
                                        implicitWidth: Theme.iconsAvailable ? 20 : copyLabel.implicitWidth
                                        MaterialIcon {
                                            anchors.centerIn: parent
                                            name: "content_copy"
                                            size: 20
                                            color: Theme.brandDark
                                        }
                                        Text {
                                            id: copyLabel
                                            anchors.centerIn: parent
                                            visible: !Theme.iconsAvailable
                                            text: L10n.texts.lan.lhCopy()
                                            textFormat: Text.PlainText
                                            font: TextScale.labelMedium
                                            color: Theme.brandDark
                                        }
                                    }
                                    background: Rectangle {
                                        radius: height / 2
                                        color: Theme.brand
                                        opacity: copyButton.down ? 0.16 : copyButton.hovered ? 0.08 : 0
                                    }
                                }
                            }
                        }
                    }
                    TextButton {
                        objectName: "lan-hub-refresh-key"
                        Layout.leftMargin: -12
                        Layout.maximumWidth: parent.width + 12
                        wrap: true
                        text: L10n.texts.lan.lhCheckKey()
                        enabled: hub.checkKeyEnabled
                        onClicked: hub.refreshKey()
                    }
                    Item {
                        id: noteInCard
                        Layout.fillWidth: true
                        visible: hub.noteInRunningCard
                        Layout.preferredHeight: visible ? note.implicitHeight : 0
                    }
                }
            }

            Text {
                objectName: "lan-hub-footnote"
                text: L10n.texts.lan.lhFootnote()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
        }
    }
}
