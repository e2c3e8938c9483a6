import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Creating a salesperson account in five steps; the session creates it and the gate moves
// on to the salesperson's shell.
Rectangle {
    id: screen
    objectName: "seller-signup"
    TextScale.cap: 1.3
    color: Theme.page

    SellerSignupModel {
        id: signup
        texts: L10n.texts
    }

    // The back request goes one step back, and on the first step leaves the signup.
    BackKeys {
        anchors.fill: parent
        active: !signup.creating
        onBack: signup.back()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.salespersonSignup.suTitle()
            showBack: false
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 520
            spacing: 14

            Text {
                objectName: "seller-progress"
                text: signup.progressText
                textFormat: Text.PlainText
                font: TextScale.labelLarge
                color: Theme.textSecondary
            }
            AppProgressBar {
                value: signup.progress
            }
            Text {
                objectName: "seller-heading"
                text: signup.heading
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                wrapMode: Text.Wrap
            }

            // Step 1: about you.
            CreateShopField {
                visible: signup.step === 0
                fieldKey: "seller-name-field"
                label: L10n.texts.salespersonSignup.suName()
                value: signup.name
                error: signup.nameError
                fieldEnabled: !signup.creating
                onEdited: text => signup.name = text
            }
            CreateShopField {
                visible: signup.step === 0
                fieldKey: "seller-company-field"
                label: L10n.texts.salespersonSignup.suCompany()
                help: L10n.texts.salespersonSignup.suCompanyNote()
                value: signup.company
                error: signup.companyError
                fieldEnabled: !signup.creating
                onEdited: text => signup.company = text
            }
            Column {
                visible: signup.step === 0 && signup.phoneText !== ""
                spacing: 4
                Text {
                    text: L10n.texts.salespersonSignup.suPhone()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: Theme.textSecondary
                }
                TextField {
                    objectName: "seller-phone"
                    width: parent.width
                    readOnly: true
                    text: signup.phoneText
                    font: TextScale.bodyLarge
                    color: Theme.textSecondary
                    background: Rectangle {
                        radius: 10
                        color: Theme.disabledGround
                        border.width: 1
                        border.color: Theme.border
                    }
                }
            }
            Text {
                objectName: "seller-phone-note"
                visible: signup.step === 0
                text: L10n.texts.salespersonSignup.suPhoneNote()
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            // Step 2: the selfie.
            SellerSelfieField {
                visible: signup.step === 1
                selfie: signup.selfie
                fieldEnabled: !signup.creating
                onTaken: jpeg => signup.takeSelfie(jpeg)
            }

            // Step 3: where the salesperson works.
            Text {
                objectName: "seller-location-intro"
                visible: signup.step === 2
                text: L10n.texts.salespersonSignup.suLocationIntro()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.text
                wrapMode: Text.Wrap
            }
            SellerLocationField {
                visible: signup.step === 2
                locationSet: signup.locationSet
                fieldEnabled: !signup.creating
                onPicked: (lat, lng) => signup.pickPoint(lat, lng)
                onBusy: working => signup.locationBusy = working
            }
            SellerRadiusField {
                visible: signup.step === 2
                radius: signup.radius
                fieldEnabled: !signup.creating
                onRadiusPicked: km => signup.radius = km
            }

            // Step 4: what they supply.
            Text {
                objectName: "seller-supply-intro"
                visible: signup.step === 3
                text: L10n.texts.salespersonSignup.suSupplyIntro()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.text
                wrapMode: Text.Wrap
            }
            SellerCategoryChips {
                visible: signup.step === 3
                selected: signup.categories
                fieldEnabled: !signup.creating
                onCategoriesPicked: codes => signup.categories = codes
            }

            // Step 5: check and create.
            AppCard {
                objectName: "seller-summary"
                visible: signup.step === 4
                Column {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: [
                            { key: "seller-summary-name", text: signup.summaryName },
                            { key: "seller-summary-company", text: signup.summaryCompany },
                            { key: "seller-summary-coverage", text: signup.summaryCoverage },
                            { key: "seller-summary-count", text: signup.summaryGroupCount },
                            { key: "seller-summary-groups", text: signup.summaryGroups }
                        ]
                        delegate: Text {
                            required property var modelData
                            objectName: modelData.key
                            visible: modelData.text !== ""
                            width: parent.width
                            text: modelData.text
                            textFormat: Text.PlainText
                            font: TextScale.bodyMedium
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            Text {
                objectName: "seller-notice"
                visible: signup.step === 4
                text: L10n.texts.salespersonSignup.suNotice()
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "seller-problem"
                visible: signup.problemText !== ""
                text: signup.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                wrapMode: Text.Wrap
            }
            FilledButton {
                objectName: "seller-next"
                visible: signup.step < 4
                text: L10n.texts.signIn.csNext()
                enabled: signup.stepReady
                onClicked: signup.next()
            }
            FilledButton {
                objectName: "create-seller"
                visible: signup.step === 4
                text: signup.createText
                enabled: signup.stepReady
                onClicked: signup.create()
            }
            TextButton {
                objectName: "seller-back"
                text: L10n.texts.signIn.back()
                enabled: !signup.creating
                onClicked: signup.back()
            }
            TextButton {
                objectName: "seller-different-number"
                visible: signup.step === 0
                text: L10n.texts.signIn.useDifferentNumber()
                enabled: !signup.creating
                onClicked: signup.useDifferentNumber()
            }
        }
    }
}
