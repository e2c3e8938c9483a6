import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One sent quote: its size and total, status, how long it stays open, its lines and, while
// it is open, its withdrawal. It shows what the sent list holds for the id and follows it;
// the page goes when the session is no longer the salesperson's.
Rectangle {
    id: page
    objectName: "quote-detail-page"
    TextScale.cap: 1.3
    property int pageId: -1
    property string quoteId: ""
    color: Theme.page

    QuoteDetailPageModel {
        id: detail
        texts: L10n.texts
        pageId: page.pageId
        quoteId: page.quoteId
    }
    PageStackModel { id: pages }
    PosMessageBar { id: messages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: detail.title
            titleLines: 1
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "quote-missing"
                visible: !detail.found
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.salespersonOrders.roMissing()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            ListView {
                id: list
                objectName: "quote-lines"
                anchors.fill: parent
                visible: detail.found
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: detail.lines
                ScrollBar.vertical: ScrollBar {}
                readonly property real rowWidth: Math.min(width - 32, 760)
                readonly property real rowX: Math.max(16, (width - rowWidth) / 2)

                header: Item {
                    width: list.width
                    implicitHeight: summary.implicitHeight + 16
                    Column {
                        id: summary
                        x: list.rowX
                        y: 16
                        width: list.rowWidth
                        spacing: 6
                        Text {
                            objectName: "quote-summary"
                            width: parent.width
                            text: detail.summaryText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.titleMedium
                            color: Theme.text
                        }
                        Flow {
                            width: parent.width
                            spacing: 10
                            Text {
                                objectName: "quote-sent"
                                width: Math.min(implicitWidth, summary.width)
                                height: Math.max(implicitHeight, statusChip.height)
                                verticalAlignment: Text.AlignVCenter
                                text: detail.sentText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: Theme.textSecondary
                            }
                            // The theme's plain chip.
                            Rectangle {
                                id: statusChip
                                objectName: "quote-status"
                                property string text: detail.statusText
                                implicitWidth: statusLabel.implicitWidth + 24
                                implicitHeight: statusLabel.implicitHeight + 10
                                width: Math.min(implicitWidth, summary.width)
                                height: implicitHeight
                                radius: 8
                                color: Theme.surface
                                border.color: Theme.border
                                border.width: 1
                                Text {
                                    id: statusLabel
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - 24)
                                    text: statusChip.text
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font: TextScale.labelLarge
                                    color: Theme.chipText
                                }
                            }
                        }
                        Text {
                            objectName: "quote-open-until"
                            visible: detail.openUntilText !== ""
                            width: parent.width
                            text: detail.openUntilText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                        Item {
                            width: 1
                            height: 4
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Theme.divider
                        }
                    }
                }

                delegate: Item {
                    id: row
                    required property string shopProductId
                    required property string productName
                    required property string detailText
                    required property string totalText
                    objectName: "quote-line-" + shopProductId
                    width: ListView.view.width
                    implicitHeight: Math.max(lineColumn.implicitHeight, lineTotal.implicitHeight) + 20

                    Column {
                        id: lineColumn
                        x: list.rowX
                        y: 10
                        width: list.rowWidth - lineTotal.width - 12
                        spacing: 2
                        Text {
                            objectName: "quote-line-name-" + row.shopProductId
                            width: parent.width
                            text: row.productName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font: TextScale.titleSmall
                            color: Theme.text
                        }
                        Text {
                            objectName: "quote-line-detail-" + row.shopProductId
                            width: parent.width
                            text: row.detailText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.textSecondary
                        }
                    }
                    Text {
                        id: lineTotal
                        objectName: "quote-line-total-" + row.shopProductId
                        x: list.rowX + list.rowWidth - width
                        y: 10
                        text: row.totalText
                        textFormat: Text.PlainText
                        font.family: TextScale.bodyLarge.family
                        font.pixelSize: TextScale.bodyLarge.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: list.rowX
                        width: list.rowWidth
                        height: 1
                        color: Theme.divider
                    }
                }

                footer: Item {
                    width: list.width
                    visible: detail.canCancel
                    implicitHeight: visible ? withdraw.implicitHeight + 40 : 0
                    OutlinedButton {
                        id: withdraw
                        objectName: "quote-cancel"
                        x: list.rowX
                        y: 20
                        width: Math.min(list.rowWidth, 360)
                        enabled: !detail.cancelling
                        text: detail.cancelling ? L10n.texts.salespersonOrders.roWithdrawing()
                                                : L10n.texts.salespersonOrders.roWithdraw()
                        onClicked: detail.cancel()
                    }
                }
            }

            // The passing notice of the last withdrawal.
            Rectangle {
                objectName: "quote-message"
                visible: messages.showing
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                height: messageText.implicitHeight + 24
                radius: 10
                color: Theme.brandDark
                z: 10
                Text {
                    id: messageText
                    objectName: "quote-message-text"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                    text: messages.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font: TextScale.bodyMedium
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: messages.dismiss()
                }
            }
        }
    }
}
