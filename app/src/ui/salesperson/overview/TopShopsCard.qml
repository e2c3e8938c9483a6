import QtQuick
import Tavelko.App

// The first five shops by order value.
Item {
    id: card
    // An overviewShopsValue: the shops with an order value above 0 (OverviewCards.topShops).
    property var shops
    // The period's note for the header.
    property string periodNote
    readonly property alias model: topModel

    implicitWidth: 360
    implicitHeight: frame.implicitHeight

    TopShopsCardModel {
        id: topModel
        texts: L10n.texts
        shops: card.shops
    }

    AppCard {
        id: frame
        objectName: "top-shops-card"
        anchors.fill: parent
        title: topModel.title
        trailing: Component {
            OverviewCardNote {
                objectName: "top-shops-note"
                text: card.periodNote
            }
        }

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: topModel.rows
                delegate: Column {
                    id: row
                    required property string key
                    required property int rank
                    required property string name
                    required property string ordersText
                    required property real share
                    required property string valueText
                    required property int index
                    width: rows.width

                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                    Item {
                        objectName: row.key
                        width: parent.width
                        height: Math.max(rankBox.height, texts.implicitHeight) + 20
                        Rectangle {
                            id: rankBox
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            radius: 6
                            color: Theme.disabledGround
                            Text {
                                objectName: row.key + "-rank"
                                anchors.centerIn: parent
                                text: row.rank
                                textFormat: Text.PlainText
                                font: TextScale.labelMedium
                                color: Theme.text
                            }
                        }
                        Column {
                            id: texts
                            anchors { left: rankBox.right; leftMargin: 12; right: value.left; rightMargin: 12 }
                            anchors.verticalCenter: parent.verticalCenter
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
                                objectName: row.key + "-orders"
                                width: parent.width
                                text: row.ordersText
                                textFormat: Text.PlainText
                                font: TextScale.bodySmall
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Item { width: 1; height: 1 }
                            BlueBar {
                                objectName: row.key + "-bar"
                                width: parent.width
                                height: 6
                                value: row.share
                            }
                        }
                        Text {
                            id: value
                            objectName: row.key + "-value"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: Math.min(implicitWidth, parent.width - 96)
                            text: row.valueText
                            textFormat: Text.PlainText
                            font.family: TextScale.titleSmall.family
                            font.pixelSize: TextScale.titleSmall.pixelSize
                            font.bold: true
                            color: Theme.text
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideLeft
                        }
                    }
                }
            }
        }
    }
}
