import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The "Shop Wi-Fi" screen of a counter or helper: this device's LAN key, finding the hub,
// the last hub reached and trying an address typed from the owner's Local hub screen.
Rectangle {
    id: page
    objectName: "lan-connect-screen"
    property int pageId: -1
    color: Theme.page

    LanConnectScreenModel {
        id: lan
        texts: L10n.texts
    }
    PageStackModel { id: pages }
    Component.onCompleted: lan.start()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.billingPages.pgShopWifi()
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        PageScroll {
            objectName: "lan-connect-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 720

            AppCard {
                objectName: "lan-key-card"
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        text: L10n.texts.lan.lcIntro()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    RowLayout {
                        objectName: "lan-key-status"
                        // What the row reads: whether this device has the key.
                        readonly property string text: lan.keyLine
                        Layout.fillWidth: true
                        spacing: 12
                        MaterialIcon {
                            Layout.alignment: Qt.AlignTop
                            name: lan.hasKey ? "key" : "key_off"
                            color: lan.hasKey ? Theme.brand : Theme.textSecondary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                objectName: "lan-key-line"
                                Layout.fillWidth: true
                                text: lan.keyLine
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.titleSmall
                                color: Theme.text
                            }
                            Text {
                                objectName: "lan-key-note"
                                Layout.fillWidth: true
                                visible: lan.keyProblemText !== ""
                                text: lan.keyProblemText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: Theme.error
                            }
                        }
                    }
                    TextButton {
                        objectName: "lan-get-key"
                        Layout.leftMargin: -12
                        visible: !lan.hasKey
                        enabled: !lan.busy
                        text: L10n.texts.lan.lcGetKey()
                        onClicked: lan.getKey()
                    }
                }
            }

            AppCard {
                objectName: "lan-find-card"
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    FilledButton {
                        id: findButton
                        objectName: "lan-find"
                        Layout.maximumWidth: parent.width
                        enabled: lan.canSearch
                        text: L10n.texts.lan.lcFind()
                        onClicked: lan.find()
                        contentItem: Row {
                            spacing: 8
                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "wifi_find"
                                size: 20
                                color: "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: findButton.text
                                textFormat: Text.PlainText
                                font: findButton.font
                                color: "white"
                            }
                        }
                    }
                    RowLayout {
                        objectName: "lan-saved"
                        Layout.fillWidth: true
                        visible: lan.hasLastHub
                        spacing: 8
                        Text {
                            objectName: "lan-saved-line"
                            Layout.fillWidth: true
                            text: lan.lastHubLine
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            font: TextScale.bodyMedium
                            color: Theme.text
                        }
                        TextButton {
                            objectName: "lan-forget"
                            text: L10n.texts.lan.lcForget()
                            onClicked: lan.forget()
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: L10n.texts.lan.lcTypeIntro()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            text: L10n.texts.lan.lcAddressLabel()
                            textFormat: Text.PlainText
                            font: TextScale.labelMedium
                            color: Theme.textSecondary
                        }
                        TextField {
                            id: addressField
                            objectName: "lan-address-field"
                            Layout.fillWidth: true
                            // An address reads the same in every language.
                            placeholderText: "192.168.1.20:47831"
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            font: TextScale.bodyLarge
                            background: Rectangle {
                                radius: 10
                                color: Theme.surface
                                border.width: addressField.activeFocus ? 2 : 1
                                border.color: addressField.activeFocus ? Theme.brand : Theme.border
                            }
                            onTextEdited: lan.addressText = text
                            onAccepted: lan.submit()
                        }
                    }
                    OutlinedButton {
                        objectName: "lan-try"
                        Layout.maximumWidth: parent.width
                        enabled: lan.canSearch
                        text: L10n.texts.lan.lcTry()
                        onClicked: lan.tryAddress()
                    }
                    AppProgressBar {
                        objectName: "lan-busy"
                        Layout.fillWidth: true
                        visible: lan.busy
                        indeterminate: true
                    }
                    Text {
                        objectName: "lan-result"
                        Layout.fillWidth: true
                        visible: lan.resultText !== ""
                        text: lan.resultText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: lan.resultIsError ? Theme.error : Theme.text
                    }
                }
            }
        }
    }
}
