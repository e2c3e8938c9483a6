import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Opened by the welcome screen's pairing link, above the gate, while this version of the app
// cannot pair a device yet: says so; the back arrow and the Back key close it.
Rectangle {
    id: page
    objectName: "pair-device-page"
    signal closed()
    color: Theme.page

    BackKeys {
        anchors.fill: parent
        active: !languageChip.sheetOpen
        onBack: page.closed()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.signIn.pairLaterTitle()
            canGoBack: true
            onBackClicked: page.closed()
            LanguageChip {
                id: languageChip
                objectName: "pair-language"
            }
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 460
            topPadding: 32
            spacing: 16

            Item {
                implicitHeight: 48
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "devices"
                    size: 48
                    color: Theme.brand
                }
            }
            Text {
                objectName: "pair-later-text"
                text: L10n.texts.signIn.pairLaterText()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
