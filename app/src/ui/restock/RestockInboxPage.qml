import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The owner's restock offers, newest first: who sent each, how many items for how much,
// how long ago and where it stands. An entry opens its offer page.
Rectangle {
    id: page
    objectName: "restock-inbox"
    property int pageId: -1
    color: Theme.page

    RestockInboxModel {
        id: inbox
        texts: L10n.texts
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.restock.rsInboxTitle()
            subtitle: inbox.shopLine
            // As the restock tab's body it has nowhere to go back to.
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "restock-empty"
                visible: inbox.empty
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.restock.rsEmpty()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            ListView {
                id: list
                objectName: "restock-list"
                visible: !inbox.empty
                anchors.fill: parent
                anchors.topMargin: 8
                clip: true
                model: inbox.offers
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: entry
                    required property string quoteId
                    required property string from
                    required property string itemsLine
                    required property string age
                    required property string chip
                    required property string chipTone
                    required property int index
                    objectName: "offer-" + quoteId
                    x: Math.max(0, (list.width - width) / 2)
                    width: Math.min(list.width, 880)
                    padding: 0
                    onClicked: inbox.open(entry.quoteId)

                    background: Rectangle {
                        color: entry.down ? Theme.selectedGround : Theme.surface
                        Rectangle {
                            visible: entry.index > 0
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            height: 1
                            color: Theme.divider
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        MaterialIcon {
                            Layout.leftMargin: 16
                            name: "local_shipping"
                            color: Theme.brand
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                            Layout.leftMargin: Theme.iconsAvailable ? 0 : 16
                            spacing: 2
                            Text {
                                objectName: "offer-from-" + entry.quoteId
                                Layout.fillWidth: true
                                text: entry.from
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: TextScale.titleSmall
                                color: Theme.text
                            }
                            Text {
                                objectName: "offer-items-" + entry.quoteId
                                Layout.fillWidth: true
                                text: entry.itemsLine
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: TextScale.bodyMedium
                                color: Theme.textSecondary
                            }
                            Text {
                                objectName: "offer-age-" + entry.quoteId
                                Layout.fillWidth: true
                                text: entry.age
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: TextScale.bodySmall
                                color: Theme.textHint
                            }
                        }
                        StatusPill {
                            objectName: "offer-chip-" + entry.quoteId
                            Layout.rightMargin: 16
                            Layout.maximumWidth: 180
                            text: entry.chip
                            tone: entry.chipTone
                        }
                    }
                }
            }
        }
    }
}
