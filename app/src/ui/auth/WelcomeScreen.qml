import QtQuick
import QtQuick.Controls
import Tavelko.App

// The first screen of a signed-out device: how the user will use the app.
Rectangle {
    id: screen
    objectName: "welcome-screen"
    property string message: ""
    // A SignInRole.
    signal chosen(int role)
    // The pairing screen opens above the gate from here.
    signal pairRequested()
    color: Theme.page

    WelcomeModel {
        id: welcome
        texts: L10n.texts
        message: screen.message
    }

    PageScroll {
        anchors.fill: parent
        maxContentWidth: 420
        spacing: 16

        Item {
            implicitHeight: chip.implicitHeight
            LanguageChip {
                id: chip
                objectName: "welcome-language"
                anchors.right: parent.right
            }
        }
        Item {
            implicitHeight: 80
            Image {
                objectName: "welcome-logo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                source: Theme.brandSymbolSource
                sourceSize: Qt.size(160, 160)
                cache: false  // as in BrandSymbol
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            objectName: "welcome-name"
            text: "Tavelko"
            textFormat: Text.PlainText
            font: TextScale.headlineMedium
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Text {
            objectName: "welcome-notice"
            visible: welcome.noticeText !== ""
            text: welcome.noticeText
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.tertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "welcome-heading"
            text: L10n.texts.signIn.welcomeHeading()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RoleCard {
            objectName: "welcome-role-shopkeeper"
            iconName: "storefront"
            title: L10n.texts.signIn.welcomeShopkeeperTitle()
            body: L10n.texts.signIn.welcomeShopkeeperBody()
            lastUsed: welcome.lastUsedRole === SignInRole.Shopkeeper
            badgeKey: "welcome-last-used"
            onClicked: screen.chosen(SignInRole.Shopkeeper)
        }
        RoleCard {
            objectName: "welcome-role-seller"
            iconName: "local_shipping"
            title: L10n.texts.signIn.welcomeSellerTitle()
            body: L10n.texts.signIn.welcomeSellerBody()
            lastUsed: welcome.lastUsedRole === SignInRole.Seller
            badgeKey: "welcome-last-used"
            onClicked: screen.chosen(SignInRole.Seller)
        }
        Item {
            visible: welcome.pairingShown
            implicitHeight: pair.implicitHeight
            TextButton {
                id: pair
                objectName: "pair-device"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                wrap: true
                text: L10n.texts.signIn.welcomePairDevice()
                onClicked: screen.pairRequested()
            }
        }
    }
}
