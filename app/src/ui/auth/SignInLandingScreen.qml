import QtQuick
import QtQuick.Controls
import Tavelko.App

// After a sign-in that cannot simply enter the asked role: the situation and the ways on.
Rectangle {
    id: screen
    objectName: "sign-in-landing"
    TextScale.cap: 1.3
    color: Theme.page
    focus: true
    Keys.onBackPressed: landing.useDifferentNumber()

    SignInLandingModel {
        id: landing
        texts: L10n.texts
    }

    PageScroll {
        anchors.fill: parent
        maxContentWidth: 420
        topPadding: 40
        spacing: 14

        Item {
            implicitHeight: 48
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: landing.icon
                size: 48
                color: Theme.brand
            }
        }
        Text {
            objectName: "landing-title"
            text: landing.title
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "landing-body"
            text: landing.body
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "landing-problem"
            visible: landing.problemText !== ""
            text: landing.problemText
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        FilledButton {
            objectName: "landing-continue"
            visible: landing.mainText !== ""
            text: landing.busy ? "" : landing.mainText
            enabled: !landing.busy
            onClicked: landing.main()
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: landing.busy
                running: visible
            }
        }
        OutlinedButton {
            objectName: landing.secondKey
            visible: landing.secondText !== ""
            text: landing.secondText
            enabled: !landing.busy
            onClicked: landing.second()
        }
        TextButton {
            objectName: "landing-use-different"
            text: L10n.texts.signIn.useDifferentNumber()
            enabled: !landing.busy
            onClicked: landing.useDifferentNumber()
        }
    }
}
