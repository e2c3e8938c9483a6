import QtQuick
import QtQuick.Controls
import Tavelko.App

// Whether salespeople of the shop's area may see its low stock: what sharing means, then the
// server's switch with its state. Shown as a bottom sheet; every opening asks the server.
Item {
    id: root
    objectName: "low-stock-sharing-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    implicitWidth: 560
    implicitHeight: content.implicitHeight + content.y + 16

    LowStockSharingSheetModel {
        id: sheet
        texts: L10n.texts
    }

    component Note: Text {
        property bool strong: false
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: TextScale.bodyMedium.pixelSize
        font.weight: strong ? Font.Bold : Font.Normal
        color: Theme.text
    }

    // One indented line after a bullet; the text wraps beside the bullet.
    component Bullet: Row {
        id: bullet
        property alias text: line.text
        width: parent ? parent.width : 0
        leftPadding: 8
        Text {
            id: mark
            text: "•  "
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.text
        }
        Text {
            id: line
            width: bullet.width - bullet.leftPadding - mark.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.text
        }
    }

    Flickable {
        id: scroll
        objectName: "sharing-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 16
            y: 4
            width: scroll.width - 32
            spacing: 12

            Text {
                objectName: "sharing-title"
                width: parent.width
                text: L10n.texts.mirrors.mrSharingTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Note {
                objectName: "sharing-see-intro"
                text: L10n.texts.mirrors.mrSeeIntro()
            }
            Column {
                width: parent.width
                spacing: 4
                Bullet {
                    objectName: "sharing-see-shop"
                    text: L10n.texts.mirrors.mrSeeShop()
                }
                Bullet {
                    objectName: "sharing-see-products"
                    text: L10n.texts.mirrors.mrSeeProducts()
                }
            }
            Note {
                objectName: "sharing-alerts"
                text: L10n.texts.mirrors.mrSharingAlerts()
            }
            Note {
                objectName: "sharing-never"
                text: L10n.texts.mirrors.mrSharingNever()
                strong: true
            }
            Note {
                objectName: "sharing-offers"
                text: L10n.texts.mirrors.mrSharingOffers()
            }
            Note {
                objectName: "sharing-footer"
                text: L10n.texts.mirrors.mrSharingFooter()
                color: Theme.textSecondary
            }

            BusyIndicator {
                objectName: "sharing-loading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: sheet.spinnerShown
                running: visible
                implicitWidth: 40
                implicitHeight: 40
            }

            Column {
                width: parent.width
                spacing: 2
                visible: sheet.switchShown
                AppSwitch {
                    id: toggle
                    objectName: "sharing-switch"
                    width: parent.width
                    text: L10n.texts.mirrors.mrSwitchTitle()
                    checked: sheet.switchOn
                    enabled: sheet.switchEnabled
                    onToggled: {
                        sheet.toggle(checked)
                        // The switch shows what the sheet says, not where the finger left it.
                        checked = Qt.binding(() => sheet.switchOn)
                    }
                }
                Text {
                    objectName: "sharing-switch-subtitle"
                    width: parent.width
                    leftPadding: 4
                    rightPadding: 60
                    text: sheet.switchSubtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }

            AppProgressBar {
                objectName: "sharing-saving"
                width: parent.width
                visible: sheet.saving
                // A running fill: how long a change takes is not known.
                NumberAnimation on value {
                    running: sheet.saving
                    from: 0
                    to: 1
                    duration: 1200
                    loops: Animation.Infinite
                }
            }

            Note {
                objectName: "sharing-no-location"
                visible: sheet.noLocationShown
                text: L10n.texts.mirrors.mrNoLocation()
                color: Theme.error
            }
            Note {
                objectName: "sharing-saved"
                visible: sheet.savedShown
                text: L10n.texts.mirrors.mrSharingSaved()
                color: Theme.textSecondary
            }
            Note {
                objectName: "sharing-problem"
                visible: sheet.problemText !== ""
                text: sheet.problemText
                color: Theme.error
            }
            TextButton {
                objectName: "sharing-retry"
                visible: sheet.retryShown
                enabled: sheet.retryEnabled
                text: L10n.texts.signIn.tryAgain()
                onClicked: sheet.retry()
            }
        }
    }
}
