import QtQuick
import Tavelko.App

// The products sold through accepted quotes, by value or by quantity.
Item {
    id: card
    // An overviewValue.
    property var overview
    readonly property alias model: productsModel
    // One line per row from 380 scaled pixels on, the switch then in the header.
    readonly property bool oneLine: productsModel.oneLineRows(width, TextScale.factor)

    implicitWidth: 360
    implicitHeight: frame.implicitHeight

    ProductsSoldCardModel {
        id: productsModel
        texts: L10n.texts
        overview: card.overview
    }

    Component {
        id: modeSwitch
        SegmentedTabs {
            objectName: "ov-products-switch"
            labels: productsModel.modes
            keys: ["ov-products-quantity", "ov-products-value"]
            selectedIndex: productsModel.byValue ? 1 : 0
            expand: false
            compact: true
            onChanged: index => productsModel.choose(index)
        }
    }

    AppCard {
        id: frame
        objectName: "products-sold-card"
        anchors.fill: parent
        title: productsModel.title
        trailing: card.oneLine ? modeSwitch : null

        Column {
            id: body
            width: parent.width

            // Narrow: the switch heads the body, scaled down to fit.
            Item {
                visible: !card.oneLine
                width: body.width
                height: visible ? bodySwitch.height * bodySwitch.scale + 10 : 0
                Loader {
                    id: bodySwitch
                    active: !card.oneLine
                    sourceComponent: modeSwitch
                    scale: item ? Math.min(1, body.width / Math.max(1, item.implicitWidth)) : 1
                    transformOrigin: Item.TopLeft
                }
            }

            Repeater {
                model: productsModel.rows
                delegate: Item {
                    id: row
                    required property string key
                    required property string name
                    required property string figureText
                    required property real share
                    objectName: key
                    width: body.width
                    // The figure's box: 84 wide, wider only for a figure that does not fit.
                    readonly property real figureBox: Math.min(Math.max(84, figure.implicitWidth), width * 0.45)
                    readonly property real shared: width - 10 - 12 - figureBox
                    height: card.oneLine ? Math.max(nameText.implicitHeight, figure.implicitHeight) + 12
                                         : nameText.implicitHeight + 4 + 6 + 12

                    Text {
                        id: nameText
                        objectName: row.key + "-name"
                        x: 0
                        y: card.oneLine ? (row.height - height) / 2 : 6
                        width: card.oneLine ? row.shared * 4 / 9 : row.width - figure.width - 8
                        text: row.name
                        textFormat: Text.PlainText
                        font.family: TextScale.bodyMedium.family
                        font.pixelSize: Math.round(13 * TextScale.factor)
                        color: Theme.text
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    BlueBar {
                        objectName: row.key + "-bar"
                        x: card.oneLine ? nameText.width + 10 : 0
                        y: card.oneLine ? (row.height - height) / 2 : nameText.y + nameText.height + 4
                        width: card.oneLine ? row.shared * 5 / 9 : row.width
                        height: card.oneLine ? 8 : 6
                        value: row.share
                    }
                    Text {
                        id: figure
                        objectName: row.key + "-figure"
                        x: row.width - width
                        y: card.oneLine ? (row.height - height) / 2 : nameText.y
                        width: card.oneLine ? row.figureBox : Math.min(implicitWidth, row.width * 0.6)
                        text: row.figureText
                        textFormat: Text.PlainText
                        font.family: TextScale.bodyMedium.family
                        font.pixelSize: Math.round(13 * TextScale.factor)
                        font.bold: true
                        color: Theme.text
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        maximumLineCount: 1
                    }
                }
            }

            Item { width: 1; height: 8 }

            Text {
                objectName: "ov-products-note"
                width: body.width
                text: productsModel.footnote
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
