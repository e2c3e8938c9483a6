import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Signing this computer in by a QR code that a signed-in phone approves.
Rectangle {
    id: screen
    objectName: "pc-sign-in"
    TextScale.cap: 1.3
    property int role: SignInRole.Shopkeeper
    signal back()
    signal usePhone()
    color: Theme.page

    PcSignInModel {
        id: pcs
        texts: L10n.texts
        role: screen.role
    }
    Component.onCompleted: pcs.start()
    Component.onDestruction: pcs.close()

    // The Back key goes back as the arrow does, and not while the sign-in finishes.
    BackKeys {
        anchors.fill: parent
        active: pcs.backEnabled && !languageChip.sheetOpen
        onBack: screen.back()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            // A title of two lines makes the bar taller rather than touching its edges.
            implicitHeight: Math.max(56, pcsTitle.implicitHeight + 16)
            color: Theme.page
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 12
                spacing: 8
                BackArrowButton {
                    objectName: "pcs-back"
                    enabled: pcs.backEnabled
                    onClicked: screen.back()
                }
                Text {
                    id: pcsTitle
                    Layout.fillWidth: true
                    text: L10n.texts.signIn.pcsTitle()
                    textFormat: Text.PlainText
                    font: TextScale.titleLarge
                    color: Theme.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                LanguageChip {
                    id: languageChip
                    objectName: "pcs-language"
                }
            }
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 560
            spacing: 12

            Item {
                implicitHeight: 240
                Item {
                    width: 240
                    height: 240
                    anchors.horizontalCenter: parent.horizontalCenter
                    QrView {
                        objectName: "pcs-qr"
                        visible: pcs.qrShown
                        text: pcs.qrData
                        side: 240
                        label: L10n.texts.signIn.pcsQrLabel()
                    }
                    BusyIndicator {
                        objectName: "pcs-starting"
                        anchors.centerIn: parent
                        visible: !pcs.qrShown && pcs.phase === PcSignInModel.Starting
                        running: visible
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: !pcs.qrShown && pcs.phase === PcSignInModel.Finishing
                        running: visible
                    }
                }
            }
            Text {
                objectName: "pcs-countdown"
                visible: pcs.phase === PcSignInModel.Waiting
                text: L10n.texts.signIn.pcsCountdown(pcs.countdownText)
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "pcs-waiting"
                visible: pcs.phase === PcSignInModel.Waiting
                text: L10n.texts.signIn.pcsWaiting()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "pcs-finishing"
                visible: pcs.phase === PcSignInModel.Finishing
                text: L10n.texts.signIn.pcsFinishing()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "pcs-denied"
                visible: pcs.phase === PcSignInModel.Denied
                text: L10n.texts.signIn.pcsDenied()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            FilledButton {
                objectName: "pcs-new-code"
                visible: pcs.phase === PcSignInModel.Denied
                text: L10n.texts.signIn.pcsNewCode()
                onClicked: pcs.start()
            }
            Text {
                objectName: "pcs-problem"
                visible: pcs.phase === PcSignInModel.Problem
                text: pcs.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            FilledButton {
                objectName: "pcs-retry"
                visible: pcs.phase === PcSignInModel.Problem
                text: pcs.retryText
                onClicked: pcs.retry()
            }
            TextButton {
                objectName: "pcs-use-code"
                visible: pcs.usePhoneShown
                text: L10n.texts.signIn.pcsUseCode()
                onClicked: screen.usePhone()
            }
            NumberedSteps {
                visible: pcs.phase !== PcSignInModel.Finishing
                texts: [pcs.stepOne, L10n.texts.signIn.pcsStep2(), L10n.texts.signIn.pcsStep3()]
            }
            Column {
                visible: pcs.phase !== PcSignInModel.Finishing
                spacing: 4
                AppRadioButton {
                    objectName: "pcs-remember-device"
                    width: parent.width
                    text: L10n.texts.signIn.pcsRememberDevice()
                    checkable: false
                    checked: pcs.remember === PcSignInModel.Device
                    onClicked: pcs.chooseRemember(PcSignInModel.Device)
                }
                AppRadioButton {
                    objectName: "pcs-remember-shared"
                    width: parent.width
                    text: L10n.texts.signIn.pcsRememberShared()
                    checkable: false
                    checked: pcs.remember === PcSignInModel.Shared
                    onClicked: pcs.chooseRemember(PcSignInModel.Shared)
                }
            }
        }
    }
}
