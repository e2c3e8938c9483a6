import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The one-time pairing code of a new cashier counter or helper device as a QR code, with
// the time it still works; or, once it has run out, the way to a new one. "Done" answers
// false, "Make a new code" true, the back arrow nothing.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "pairing-qr-page"
    property int pageId: -1
    property string qrPayload: ""
    property string role: "CASHIER"
    property real expiresAtMs: 0
    color: Theme.page

    PairingQrPageModel {
        id: offer
        texts: L10n.texts
        qrPayload: page.qrPayload
        role: page.role
        expiresAtMs: page.expiresAtMs
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: offer.title
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }
        PageScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 420
            topPadding: 24
            spacing: 16

            Text {
                objectName: "pairing-instruction"
                text: offer.instruction
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: TextScale.titleMedium
                color: Theme.text
            }
            Item {
                visible: !offer.expired
                implicitHeight: qr.side
                QrView {
                    id: qr
                    objectName: "pairing-qr"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: offer.qrPayload
                    side: Math.max(180, Math.min(280, parent.width))
                    label: L10n.texts.counters.ctQrLabel()
                }
            }
            Text {
                objectName: "pairing-time"
                text: offer.timeLine
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            ColumnLayout {
                visible: !offer.expired
                spacing: 8
                OutlinedButton {
                    id: copyButton
                    objectName: "pairing-copy"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: scroll.width - 32
                    text: L10n.texts.counters.ctCopyCode()
                    contentItem: RowLayout {
                        spacing: 8
                        MaterialIcon {
                            name: "content_copy"
                            size: 20
                            color: Theme.chipText
                        }
                        Text {
                            Layout.fillWidth: true
                            text: copyButton.text
                            textFormat: Text.PlainText
                            font: copyButton.font
                            color: Theme.chipText
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: offer.copy()
                }
                TextButton {
                    objectName: "pairing-done"
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.texts.counters.ctDone()
                    onClicked: pages.close(page.pageId, false)
                }
            }
            FilledButton {
                objectName: "pairing-new"
                visible: offer.expired
                text: L10n.texts.counters.ctNewCode()
                onClicked: pages.close(page.pageId, true)
            }
        }
    }

    Rectangle {
        id: noticeBar
        objectName: "pairing-notice"
        visible: offer.notice !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(parent.width - 32, 560)
        height: noticeText.implicitHeight + 24
        radius: 8
        color: Theme.brandDark
        Text {
            id: noticeText
            objectName: "pairing-notice-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            text: offer.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: "white"
        }
        Timer {
            running: noticeBar.visible
            interval: 4000
            onTriggered: offer.dismissNotice()
        }
    }
}
