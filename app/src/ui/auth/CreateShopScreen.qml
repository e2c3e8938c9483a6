import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Creating a shop in four short steps; the session creates it and the gate moves on.
Rectangle {
    id: screen
    objectName: "create-shop-screen"
    TextScale.cap: 1.3
    color: Theme.page

    CreateShopModel {
        id: shop
        texts: L10n.texts
    }

    // The Back key goes back as the arrow does; on the first step with nowhere to go back
    // to it is left alone.
    BackKeys {
        anchors.fill: parent
        active: shop.canGoBack && !shop.creating
        onBack: shop.back()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.signIn.csTitle()
            canGoBack: shop.canGoBack
            backEnabled: !shop.creating
            onBackClicked: shop.back()
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 520
            spacing: 14

            Text {
                objectName: "wizard-progress"
                text: shop.progressText
                textFormat: Text.PlainText
                font: TextScale.labelLarge
                color: Theme.textSecondary
            }
            AppProgressBar {
                value: shop.progress
            }
            Text {
                objectName: "wizard-heading"
                text: shop.heading
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                wrapMode: Text.Wrap
            }

            // Step 1: about the shop.
            CreateShopField {
                visible: shop.step === 0
                fieldKey: "shop-name-field"
                label: L10n.texts.signIn.csShopName()
                value: shop.name
                count: shop.nameCount
                error: shop.nameError
                fieldEnabled: !shop.creating
                onEdited: text => shop.name = text
            }
            CreateShopField {
                visible: shop.step === 0
                fieldKey: "shop-upi-field"
                value: shop.upi
                label: L10n.texts.signIn.csUpi()
                help: L10n.texts.signIn.csUpiHelp()
                placeholder: "name@bank"
                inputHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                error: shop.upiError
                fieldEnabled: !shop.creating
                onEdited: text => shop.upi = text
            }

            // Step 2: where it is.
            UseCurrentLocation {
                visible: shop.step === 1
                buttonKey: "shop-use-current-location"
                target: shop
                targetProperty: "location"
                controlEnabled: !shop.creating
                onBusy: working => shop.locating = working
                onFilled: shop.locationFilled()
            }
            CreateShopField {
                visible: shop.step === 1
                fieldKey: "shop-location-field"
                value: shop.location
                label: L10n.texts.signIn.csLocation()
                help: L10n.texts.signIn.csLocationHelp()
                helpLines: 5
                placeholder: "28.6448, 77.2167"
                inputHints: Qt.ImhNoPredictiveText
                error: shop.locationError
                fieldEnabled: !shop.creating && !shop.locating
                onEdited: text => shop.location = text
            }
            CreateShopField {
                visible: shop.step === 1
                fieldKey: "shop-area-field"
                label: L10n.texts.signIn.csArea()
                help: L10n.texts.signIn.csAreaHelp()
                value: shop.area
                count: shop.areaCount
                error: shop.areaError
                fieldEnabled: !shop.creating
                onEdited: text => shop.area = text
            }
            CreateShopField {
                visible: shop.step === 1
                fieldKey: "shop-address-field"
                label: L10n.texts.signIn.csAddress()
                help: L10n.texts.signIn.csAddressHelp()
                value: shop.address
                count: shop.addressCount
                error: shop.addressError
                fieldEnabled: !shop.creating
                onEdited: text => shop.address = text
            }

            // Step 3: photos; a computer has no camera.
            Text {
                objectName: "photos-no-camera"
                visible: shop.step === 2
                text: L10n.texts.signIn.csNoCamera()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            // Step 4: who can see the shop.
            AppCard {
                objectName: "visibility-card"
                visible: shop.step === 3
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "visibility-notice"
                        width: parent.width
                        text: L10n.texts.signIn.csVisibilityNotice()
                        textFormat: Text.PlainText
                        font: TextScale.bodyMedium
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    AppSwitch {
                        objectName: "shop-visible-switch"
                        width: parent.width
                        text: L10n.texts.signIn.csVisibleSwitch()
                        checked: shop.visible
                        enabled: !shop.creating
                        onToggled: shop.visible = checked
                    }
                }
            }
            AppCard {
                objectName: "sellers-card"
                visible: shop.step === 3
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "sellers-notice"
                        width: parent.width
                        text: L10n.texts.signIn.csSellersNotice()
                        textFormat: Text.PlainText
                        font: TextScale.bodyMedium
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    AppSwitch {
                        objectName: "shop-sellers-switch"
                        width: parent.width
                        text: L10n.texts.signIn.csSellersSwitch()
                        checked: shop.shareLowStock
                        enabled: !shop.creating
                        onToggled: shop.shareLowStock = checked
                    }
                }
            }

            Text {
                objectName: "create-shop-problem"
                visible: shop.problemText !== ""
                text: shop.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                wrapMode: Text.Wrap
            }
            FilledButton {
                objectName: "wizard-next"
                visible: shop.step < 3
                text: L10n.texts.signIn.csNext()
                enabled: shop.stepReady
                onClicked: shop.next()
            }
            FilledButton {
                objectName: "create-shop"
                visible: shop.step === 3
                text: shop.createText
                enabled: shop.stepReady
                onClicked: shop.create()
            }
            TextButton {
                objectName: "wizard-back"
                visible: shop.step > 0
                text: L10n.texts.signIn.back()
                enabled: !shop.creating
                onClicked: shop.back()
            }
            TextButton {
                objectName: "wizard-back-previous"
                visible: shop.step === 0 && shop.canLeave
                text: L10n.texts.signIn.back()
                enabled: !shop.creating
                onClicked: shop.leave()
            }
            TextButton {
                objectName: "use-different-number"
                visible: shop.step === 0
                text: L10n.texts.signIn.useDifferentNumber()
                enabled: !shop.creating
                onClicked: shop.useDifferentNumber()
            }
        }
    }
}
