import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The salesperson's Digests tab: the digest notes in the server's order, each opening its
// shop's low items. The digest inbox's state decides what the body shows.
Rectangle {
    id: screen
    objectName: "digest-inbox"
    TextScale.cap: 1.3
    color: Theme.page
    readonly property DigestInboxScreenModel model: inbox

    DigestInboxScreenModel {
        id: inbox
        texts: L10n.texts
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SalesPageHeader {
            Layout.fillWidth: true
            title: L10n.texts.shell.spTabDigests()
            wide: inbox.wide
            actions: [
                AbstractButton {
                    id: refreshButton
                    objectName: "digest-refresh"
                    enabled: !inbox.loading
                    implicitWidth: 44
                    implicitHeight: 44
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: L10n.texts.salespersonLive.slRefresh()
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: L10n.texts.salespersonLive.slRefresh()
                    onClicked: inbox.refresh()
                    background: Rectangle {
                        radius: 22
                        color: !(refreshButton.down || refreshButton.hovered) ? "transparent"
                             : inbox.wide ? Theme.selectedGround : Qt.rgba(1, 1, 1, 0.16)
                    }
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "refresh"
                            size: 24
                            color: inbox.wide ? Theme.text : "white"
                            opacity: refreshButton.enabled ? 1 : 0.5
                        }
                    }
                },
                SalespersonMenu {
                    onGreenBand: !inbox.wide
                }
            ]
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                objectName: "digest-inactive"
                anchors.fill: parent
                active: inbox.body === DigestInboxScreenModel.Inactive
                visible: active
                sourceComponent: AccessInactiveView {}
            }

            BusyIndicator {
                objectName: "digest-loading"
                anchors.centerIn: parent
                visible: inbox.body === DigestInboxScreenModel.Loading
                running: visible
            }

            Loader {
                anchors.fill: parent
                active: inbox.body === DigestInboxScreenModel.Problem
                visible: active
                sourceComponent: FeedErrorView {
                    problemText: inbox.problemText
                    offline: inbox.problemOffline
                    retryKey: "digest-retry"
                    onRetry: inbox.refresh()
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: inbox.body === DigestInboxScreenModel.Loaded
                spacing: 0

                StaleBanner {
                    Layout.fillWidth: true
                    visible: inbox.stale
                    Layout.preferredHeight: visible ? implicitHeight : 0
                    problemText: inbox.problemText
                    loadedAtMs: inbox.loadedAtMs
                    onRetry: inbox.refresh()
                }

                // It always scrolls, and a pull refreshes.
                ListView {
                    id: list
                    objectName: "digest-list"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 8
                    topMargin: 12
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}
                    onDragEnded: if (verticalOvershoot < -64) inbox.refresh()
                    readonly property real cardWidth: Math.min(width - 24, 760)
                    model: inbox.notes

                    delegate: Rectangle {
                        id: card
                        required property string key
                        required property string digestId
                        required property bool pinned
                        required property string shopId
                        required property string shopName
                        required property string productName
                        required property string detail
                        objectName: key
                        x: (ListView.view.width - width) / 2
                        width: list.cardWidth
                        implicitHeight: cardRow.implicitHeight + 24
                        radius: 14
                        color: tap.pressed ? Theme.selectedGround : Theme.surface
                        border.width: 1
                        border.color: "#E5E7EB"

                        RowLayout {
                            id: cardRow
                            x: 12
                            y: 12
                            width: card.width - 24
                            spacing: 12
                            MaterialIcon {
                                objectName: card.key + "-symbol"
                                Layout.alignment: Qt.AlignTop
                                name: card.pinned ? "star" : "warning"
                                size: 24
                                color: card.pinned ? "#92400E" : "#4B5563"
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    objectName: card.key + "-product"
                                    Layout.fillWidth: true
                                    text: card.productName
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    font: TextScale.titleSmall
                                    color: Theme.text
                                }
                                Text {
                                    objectName: card.key + "-shop"
                                    Layout.fillWidth: true
                                    text: card.shopName
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font: TextScale.bodyMedium
                                    color: Theme.textSecondary
                                }
                                Text {
                                    objectName: card.key + "-detail"
                                    Layout.fillWidth: true
                                    text: card.detail
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font: TextScale.bodyMedium
                                    color: Theme.textSecondary
                                }
                                StatusPill {
                                    objectName: "note-vip-" + card.digestId
                                    visible: card.pinned
                                    Layout.topMargin: 4
                                    Layout.maximumWidth: cardRow.width - 36
                                    tone: "amber"
                                    text: L10n.texts.salespersonDigests.dgPinnedShop()
                                }
                            }
                        }
                        TapHandler {
                            id: tap
                            onTapped: inbox.openShop(card.shopId, card.shopName)
                        }
                    }

                    footer: Column {
                        width: list.width
                        topPadding: 8
                        bottomPadding: 16
                        spacing: 8
                        BusyIndicator {
                            objectName: "digest-loading-more"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: inbox.loadingMore
                            running: visible
                        }
                        TextButton {
                            objectName: "digest-load-more"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: inbox.showLoadMore
                            text: L10n.texts.salespersonLive.slLoadMore()
                            onClicked: inbox.loadMore()
                        }
                        Column {
                            objectName: "digest-empty"
                            visible: inbox.empty
                            width: parent.width
                            topPadding: 24
                            spacing: 8
                            MaterialIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "inbox"
                                size: 40
                                color: Theme.textHint
                            }
                            Text {
                                objectName: "digest-empty-text"
                                x: 24
                                width: parent.width - 48
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: L10n.texts.salespersonDigests.dgEmpty()
                                textFormat: Text.PlainText
                                font: TextScale.bodyLarge
                                color: Theme.text
                            }
                        }
                    }
                }
            }
        }
    }
}
