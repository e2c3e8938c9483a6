import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The quotes still waiting for a reply after 3 days or more, each with "Open quote".
AppCard {
    id: card
    objectName: "ov-follow-card"
    // {quoteId, shopName, line} of each quote, in the server's order.
    property var followUps: []
    signal openQuote(string quoteId)

    title: L10n.texts.salespersonOverview.ovFollowUpTitle()
    trailing: Component {
        OverviewCardNote {
            objectName: "ov-follow-note"
            text: L10n.texts.salespersonOverview.ovFollowUpNote()
        }
    }

    Column {
        width: parent.width
        spacing: 0
        Repeater {
            model: card.followUps
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent.width
                spacing: 0
                Rectangle {
                    objectName: "follow-line-" + entry.modelData.quoteId
                    visible: entry.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
                Item {
                    objectName: "follow-" + entry.modelData.quoteId
                    readonly property bool side: width / TextScale.factor >= 300
                    width: parent.width
                    implicitHeight: grid.implicitHeight + 20
                    GridLayout {
                        id: grid
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        columns: parent.side ? 2 : 1
                        columnSpacing: 8
                        rowSpacing: 6
                        Column {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "follow-shop-" + entry.modelData.quoteId
                                width: parent.width
                                text: entry.modelData.shopName
                                textFormat: Text.PlainText
                                font: TextScale.titleSmall
                                color: Theme.text
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "follow-text-" + entry.modelData.quoteId
                                width: parent.width
                                text: entry.modelData.line
                                textFormat: Text.PlainText
                                font: TextScale.bodySmall
                                color: Theme.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }
                        OutlinedButton {
                            objectName: "follow-open-" + entry.modelData.quoteId
                            Layout.minimumHeight: 34
                            text: L10n.texts.salespersonOverview.ovOpenQuote()
                            onClicked: card.openQuote(entry.modelData.quoteId)
                        }
                    }
                }
            }
        }
    }
}
