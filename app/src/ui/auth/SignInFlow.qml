import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Phone sign-in: the number, then the code the server sends by SMS.
Rectangle {
    id: screen
    objectName: "sign-in-flow"
    TextScale.cap: 1.3
    property int role: SignInRole.Shopkeeper
    signal back()
    color: Theme.page

    // The Back key cannot close the screen: it goes back as the arrow does.
    BackKeys {
        anchors.fill: parent
        onBack: signIn.goBack()
    }

    SignInFlowModel {
        id: signIn
        texts: L10n.texts
        role: screen.role
        onBackRequested: screen.back()
        onPhoneReplaced: text => {
            phoneField.text = text
            phoneField.cursorPosition = text.length
        }
        onCodeCleared: otpField.text = ""
        onFocusCode: Qt.callLater(() => { if (signIn.onCodePage) otpField.forceActiveFocus() })
    }

    // The number field takes the focus when the phone page opens, and again when the code
    // page goes back to it, so the number can be typed straight away.
    readonly property bool phonePage: !signIn.onCodePage
    function focusPhone() {
        if (screen.phonePage) phoneField.forceActiveFocus()
    }
    onPhonePageChanged: if (phonePage) Qt.callLater(screen.focusPhone)
    Component.onCompleted: Qt.callLater(screen.focusPhone)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            visible: !Theme.useSideRail(screen.Window.width, screen.Window.height)
            title: "Tavelko"
            subtitle: signIn.roleLabel
            showBack: false
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 420
            spacing: 14

            RowLayout {
                BackArrowButton {
                    objectName: "sign-in-back"
                    enabled: !signIn.busy
                    onClicked: signIn.goBack()
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    objectName: "sign-in-role-chip"
                    radius: height / 2
                    color: Theme.brandLight
                    implicitWidth: chipRow.implicitWidth + 20
                    implicitHeight: chipRow.implicitHeight + 10
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        MaterialIcon {
                            name: signIn.role === SignInRole.Seller ? "local_shipping" : "storefront"
                            size: 16
                            color: Theme.brandDark
                        }
                        Text {
                            objectName: "sign-in-role-label"
                            text: signIn.roleLabel
                            textFormat: Text.PlainText
                            font: TextScale.labelMedium
                            color: Theme.brandDark
                        }
                    }
                }
            }
            Text {
                text: "Tavelko"
                textFormat: Text.PlainText
                font: TextScale.headlineMedium
                color: Theme.text
            }
            Text {
                objectName: "sign-in-title"
                text: signIn.title
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                wrapMode: Text.Wrap
            }

            // The phone page.
            Text {
                objectName: "sign-in-help"
                visible: !signIn.onCodePage
                text: L10n.texts.signIn.signInHelp()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Column {
                visible: !signIn.onCodePage
                spacing: 4
                Text {
                    text: L10n.texts.signIn.signInPhoneLabel()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: signIn.phoneError !== "" ? Theme.error : Theme.textSecondary
                }
                TextField {
                    id: phoneField
                    objectName: "phone-field"
                    width: parent.width
                    enabled: !signIn.busy
                    placeholderText: "98765 43210"
                    leftPadding: prefix.implicitWidth + 14
                    maximumLength: 16
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9+\s-]*/ }
                    font: TextScale.bodyLarge
                    background: Rectangle {
                        radius: 10
                        color: phoneField.enabled ? Theme.surface : Theme.disabledGround
                        border.width: phoneField.activeFocus ? 2 : 1
                        border.color: signIn.phoneError !== "" ? Theme.error
                                      : phoneField.activeFocus ? Theme.brand : Theme.border
                    }
                    onTextEdited: signIn.phoneChanged(text)
                    onAccepted: signIn.sendCode(false)
                    Text {
                        id: prefix
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+91 "
                        textFormat: Text.PlainText
                        font: TextScale.bodyLarge
                        color: Theme.text
                    }
                }
                Text {
                    objectName: "phone-field-error"
                    width: parent.width
                    visible: signIn.phoneError !== ""
                    text: signIn.phoneError
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
            }
            FilledButton {
                objectName: "send-code"
                visible: !signIn.onCodePage
                text: signIn.sendLabel
                enabled: signIn.sendEnabled
                onClicked: signIn.sendCode(false)
            }

            // The code page.
            RowLayout {
                visible: signIn.onCodePage
                Text {
                    objectName: "code-sent-to"
                    Layout.fillWidth: true
                    text: signIn.sentToText
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
                TextButton {
                    objectName: "change-number"
                    text: L10n.texts.signIn.signInChange()
                    enabled: !signIn.busy
                    onClicked: signIn.goBack()
                }
            }
            Column {
                visible: signIn.onCodePage
                spacing: 4
                Text {
                    text: L10n.texts.signIn.signInCodeLabel()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: signIn.codeWrong ? Theme.error : Theme.textSecondary
                }
                TextField {
                    id: otpField
                    objectName: "otp-field"
                    width: parent.width
                    enabled: signIn.codeEntryEnabled
                    maximumLength: 6
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: Math.round(28 * TextScale.factor)
                    font.letterSpacing: 10
                    onTextEdited: signIn.codeChanged(text)
                    onAccepted: signIn.verify()
                    background: Rectangle {
                        radius: 10
                        color: otpField.enabled ? Theme.surface : Theme.disabledGround
                        border.width: signIn.codeWrong || otpField.activeFocus ? 2 : 1
                        border.color: signIn.codeWrong ? Theme.error : otpField.activeFocus ? Theme.brand : Theme.border
                    }
                }
            }
            RowLayout {
                objectName: "sign-in-status"
                visible: signIn.onCodePage && signIn.statusShown
                spacing: 8
                BusyIndicator {
                    running: parent.visible
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                }
                Text {
                    objectName: "sign-in-status-text"
                    Layout.fillWidth: true
                    text: signIn.statusText
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
            }
            FilledButton {
                objectName: "verify-code"
                visible: signIn.onCodePage
                text: L10n.texts.signIn.signInVerify()
                enabled: signIn.verifyEnabled
                onClicked: signIn.verify()
            }
            TextButton {
                objectName: "resend-code"
                visible: signIn.onCodePage
                text: signIn.resendText
                enabled: signIn.resendEnabled
                onClicked: signIn.sendCode(true)
            }

            Text {
                objectName: "sign-in-problem"
                visible: signIn.problemText !== ""
                text: signIn.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                wrapMode: Text.Wrap
            }
        }
    }
}
