import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One restock offer in full: who offered it, the total and how long it is open, what
// became of an answer, every quoted line, and on the owner's device the answers still
// allowed. Back is held while an answer is being written.
Rectangle {
    id: page
    objectName: "restock-offer-page"
    property int pageId: -1
    property string quoteId: ""
    readonly property bool backBlocked: offer.busy
    color: Theme.page

    RestockOfferPageModel {
        id: offer
        texts: L10n.texts
        pageId: page.pageId
        quoteId: page.quoteId
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: offer.title
            canGoBack: true
            backEnabled: !offer.busy
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "offer-missing"
                visible: !offer.hasRow
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.restock.rsOfferMissing()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            Flickable {
                id: scroll
                objectName: "offer-scroll"
                visible: offer.hasRow
                anchors.fill: parent
                contentWidth: width
                contentHeight: detail.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: detail
                    x: Math.max(16, (scroll.width - width) / 2)
                    y: 16
                    width: Math.max(0, Math.min(scroll.width - 32, 720))
                    spacing: 14

                    OfferSellerCard {
                        Layout.fillWidth: true
                        model: offer.seller
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "offer-summary"
                            Layout.fillWidth: true
                            text: offer.summary
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: TextScale.titleLarge
                            color: Theme.text
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Text {
                                objectName: "offer-time"
                                Layout.fillWidth: true
                                text: offer.timeLine
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: TextScale.bodyMedium
                                color: Theme.textSecondary
                            }
                            StatusPill {
                                objectName: "offer-status"
                                text: offer.chip
                                tone: offer.chipTone
                            }
                        }
                    }

                    Text {
                        objectName: "offer-expired"
                        visible: offer.expiredShown
                        Layout.fillWidth: true
                        text: L10n.texts.restock.rsOfferExpired()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "offer-decision"
                        visible: offer.decisionText !== ""
                        Layout.fillWidth: true
                        text: offer.decisionText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.divider
                    }

                    // The lines lay themselves out in a plain column: a Repeater straight in a
                    // Qt Quick layout crashes when its model changes.
                    Column {
                        Layout.fillWidth: true
                        visible: offerLines.count > 0
                        spacing: 14
                        Repeater {
                            id: offerLines
                            model: offer.lines
                            delegate: RowLayout {
                                id: lineRow
                                required property int position
                                required property string productName
                                required property string quantityLine
                                required property string categoryLine
                                required property string total
                                objectName: "offer-line-" + position
                                width: parent ? parent.width : 0
                                spacing: 12
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        objectName: "offer-line-name-" + lineRow.position
                                        Layout.fillWidth: true
                                        text: lineRow.productName
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        font: TextScale.titleSmall
                                        color: Theme.text
                                    }
                                    Text {
                                        objectName: "offer-line-quantity-" + lineRow.position
                                        Layout.fillWidth: true
                                        text: lineRow.quantityLine
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font: TextScale.bodyMedium
                                        color: Theme.textSecondary
                                    }
                                    Text {
                                        objectName: "offer-line-category-" + lineRow.position
                                        Layout.fillWidth: true
                                        text: lineRow.categoryLine
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font: TextScale.bodySmall
                                        color: Theme.textHint
                                    }
                                }
                                Text {
                                    objectName: "offer-line-total-" + lineRow.position
                                    Layout.alignment: Qt.AlignTop
                                    text: lineRow.total
                                    textFormat: Text.PlainText
                                    font.family: TextScale.bodyLarge.family
                                    font.pixelSize: TextScale.bodyLarge.pixelSize
                                    font.weight: Font.DemiBold
                                    color: Theme.text
                                }
                            }
                        }
                    }

                    Flow {
                        objectName: "offer-actions"
                        visible: offer.canAccept || offer.canDecline
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        spacing: 12
                        FilledButton {
                            objectName: "offer-accept"
                            visible: offer.canAccept
                            text: L10n.texts.restock.rsAcceptStock()
                            onClicked: offer.accept()
                        }
                        OutlinedButton {
                            objectName: "offer-decline"
                            visible: offer.canDecline
                            text: L10n.texts.restock.rsDecline()
                            onClicked: offer.decline()
                        }
                    }
                }
            }

            // The notice bar of the last answer.
            Rectangle {
                objectName: "offer-notice"
                visible: offer.notice !== ""
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                implicitHeight: noticeRow.implicitHeight + 24
                radius: 10
                color: Theme.text
                RowLayout {
                    id: noticeRow
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                    spacing: 8
                    Text {
                        objectName: "offer-notice-text"
                        Layout.fillWidth: true
                        text: offer.notice
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: "white"
                    }
                    Text {
                        text: "✕"
                        textFormat: Text.PlainText
                        color: "white"
                        font: TextScale.bodyMedium
                        TapHandler { onTapped: offer.dismissNotice() }
                    }
                }
            }
        }
    }
}
