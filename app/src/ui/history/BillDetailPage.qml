import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One bill in full. A local sale: when, how it was paid, where it stands, its lines and
// totals, side by side on a wide window. A server bill: its totals and the item count, as
// its lines are not kept here. An entry that is gone or unreadable says so.
Rectangle {
    id: page
    objectName: "bill-detail-page"
    property int pageId: -1
    property string entryKey: ""
    color: Theme.page
    TextScale.cap: 1.3

    BillDetailPageModel {
        id: bill
        texts: L10n.texts
        entryKey: page.entryKey
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: bill.title
            canGoBack: true
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "bill-missing"
                visible: !bill.available
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.history.hsBillMissing()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            PageScroll {
                id: scroll
                objectName: "bill-scroll"
                visible: bill.available
                anchors.fill: parent
                maxContentWidth: 1000
                sidePadding: 16
                topPadding: 16
                bottomPadding: 24

                Item {
                    id: cards
                    // Lines at the left, the header and totals at the right, on a wide window.
                    readonly property bool side: scroll.width >= 900 && !bill.serverBill
                    readonly property real leftWidth: (width - 16) * 3 / 5
                    readonly property real rightWidth: width - 16 - leftWidth
                    implicitHeight: side ? Math.max(itemsCard.height, totalsCard.y + totalsCard.height)
                                         : (bill.serverBill ? noLines.y + noLines.height
                                                            : totalsCard.y + totalsCard.height)

                    HeaderCard {
                        id: headerCard
                        x: cards.side ? cards.leftWidth + 16 : 0
                        y: 0
                        width: cards.side ? cards.rightWidth : cards.width
                        when: bill.when
                        detail: bill.detail
                        syncState: bill.syncState
                        note: bill.note
                    }

                    AppCard {
                        id: itemsCard
                        objectName: "bill-items-card"
                        visible: !bill.serverBill
                        x: 0
                        y: cards.side ? 0 : headerCard.height + 16
                        width: cards.side ? cards.leftWidth : cards.width
                        title: L10n.texts.history.hsItemsCard()

                        Column {
                            width: parent.width
                            Repeater {
                                model: bill.lines
                                delegate: Column {
                                    id: lineSlot
                                    required property string productId
                                    required property double qtySold
                                    required property double unitSellingPrice
                                    required property int index
                                    width: parent.width
                                    spacing: 10
                                    topPadding: index > 0 ? 10 : 0
                                    Rectangle {
                                        visible: lineSlot.index > 0
                                        width: parent.width
                                        height: 1
                                        color: Theme.divider
                                    }
                                    LineRow {
                                        width: parent.width
                                        productId: lineSlot.productId
                                        qtySold: lineSlot.qtySold
                                        unitSellingPrice: lineSlot.unitSellingPrice
                                    }
                                }
                            }
                        }
                    }

                    TotalsCard {
                        id: totalsCard
                        x: headerCard.x
                        y: cards.side || bill.serverBill ? headerCard.height + 16
                                                         : itemsCard.y + itemsCard.height + 16
                        width: headerCard.width
                        rows: bill.totals
                    }

                    Text {
                        id: noLines
                        objectName: "bill-no-lines"
                        visible: bill.serverBill
                        y: totalsCard.y + totalsCard.height + 16
                        width: cards.width
                        text: bill.noLinesNote
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
