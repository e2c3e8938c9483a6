import QtQuick
import QtQuick.Controls
import Tavelko.App

// The salesperson sign-up; its steps come later. Until then it offers the way back out.
Rectangle {
    objectName: "seller-signup"
    TextScale.cap: 1.3
    color: Theme.page

    SignInLandingModel {
        id: exitModel
        texts: L10n.texts
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 16
        Text {
            width: parent.width
            text: L10n.texts.signIn.sellerSignupTitle()
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        TextButton {
            objectName: "use-different-number"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.texts.signIn.useDifferentNumber()
            onClicked: exitModel.useDifferentNumber()
        }
    }
}
