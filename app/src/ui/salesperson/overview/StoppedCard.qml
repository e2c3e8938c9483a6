import QtQuick
import Tavelko.App

// The shops that stopped ordering, every one of them.
Item {
    id: card
    // An overviewShopsValue (OverviewCards.stoppedShops).
    property var shops
    // The instant the "ago" texts count from; the clock when not given.
    property date now
    readonly property alias model: stoppedModel

    implicitWidth: 360
    implicitHeight: frame.implicitHeight

    StoppedCardModel {
        id: stoppedModel
        texts: L10n.texts
        shops: card.shops
        now: card.now
    }

    AppCard {
        id: frame
        objectName: "stopped-card"
        anchors.fill: parent
        title: stoppedModel.title
        trailing: Component {
            StatusPill {
                objectName: "stopped-count"
                tone: "red"
                text: stoppedModel.countText
            }
        }

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: stoppedModel.rows
                delegate: Column {
                    id: row
                    required property string key
                    required property string name
                    required property string lastText
                    required property int index
                    width: rows.width

                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                    Column {
                        objectName: row.key
                        width: parent.width
                        topPadding: 10
                        bottomPadding: 10
                        spacing: 2
                        Text {
                            objectName: row.key + "-name"
                            width: parent.width
                            text: row.name
                            textFormat: Text.PlainText
                            font: TextScale.titleSmall
                            color: Theme.text
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            objectName: row.key + "-last"
                            width: parent.width
                            text: row.lastText
                            textFormat: Text.PlainText
                            font: TextScale.bodySmall
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
