import QtQuick
import QtQuick.Layouts
import Tavelko.App

// "Sent carts": the helper's newest sent carts with what became of each, newest first,
// and taking back one that the counter has not billed.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "sent-carts-screen"
    property int pageId: -1
    color: Theme.page

    SentCartsScreenModel {
        id: sent
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    BillingTheme {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            GreenAppBar {
                Layout.fillWidth: true
                title: L10n.texts.handover.scTitle()
                canGoBack: page.pageId >= 0
                onBackClicked: pages.close(page.pageId)
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Text {
                    objectName: "sent-empty"
                    visible: sent.empty
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 480)
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.texts.handover.scEmpty()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyLarge
                    color: Theme.textSecondary
                }

                PageScroll {
                    objectName: "sent-carts-list"
                    visible: !sent.empty
                    anchors.fill: parent
                    maxContentWidth: 720

                    AppCard {
                        objectName: "sent-carts-card"
                        narrowHorizontalPadding: 0
                        wideHorizontalPadding: 0
                        narrowVerticalPadding: 0
                        wideVerticalPadding: 0
                        Column {
                            width: parent.width
                            Repeater {
                                model: sent.carts
                                delegate: SentTile {
                                    width: parent ? parent.width : 0
                                    onTakeBackClicked: sent.takeBack(billId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    HandoverNotice {
        key: "sent-notice"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
    }
}
