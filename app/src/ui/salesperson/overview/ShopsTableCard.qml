import QtQuick
import Tavelko.App

// Every shop of the period as a table, scrolling sideways when the card is narrow.
Item {
    id: card
    // An overviewValue.
    property var overview
    // The instant the "ago" texts count from; the clock when not given.
    property date now
    readonly property alias model: tableModel

    implicitWidth: 700
    implicitHeight: frame.implicitHeight

    ShopsTableCardModel {
        id: tableModel
        texts: L10n.texts
        overview: card.overview
        now: card.now
    }

    // One cell: the text padded 8 sideways and 9 up and down, centred in its row's height.
    component Cell: Item {
        id: cell
        property alias text: label.text
        // The header's smaller type, and a cell's weight.
        property bool small: false
        property int weight: Font.Normal
        property alias color: label.color
        property alias horizontalAlignment: label.horizontalAlignment
        property string key
        // A heading or a shop's name may take two lines rather than be cut.
        property int lines: 1
        implicitHeight: label.implicitHeight + 18
        Text {
            id: label
            objectName: cell.key
            anchors { left: parent.left; right: parent.right; leftMargin: 8; rightMargin: 8; verticalCenter: parent.verticalCenter }
            textFormat: Text.PlainText
            font.family: cell.small ? TextScale.bodySmall.family : TextScale.bodyMedium.family
            font.pixelSize: cell.small ? TextScale.bodySmall.pixelSize : TextScale.bodyMedium.pixelSize
            font.weight: cell.weight
            color: Theme.text
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            wrapMode: cell.lines > 1 ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
            maximumLineCount: cell.lines
        }
    }

    AppCard {
        id: frame
        objectName: "shops-table-card"
        anchors.fill: parent
        title: tableModel.title
        trailing: Component {
            OverviewCardNote {
                objectName: "ov-shops-note"
                text: tableModel.note
            }
        }

        Column {
            id: body
            width: parent.width
            spacing: 8

            Flickable {
                id: scroller
                width: body.width
                height: table.height
                contentWidth: table.width
                contentHeight: table.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true

                Column {
                    id: table
                    objectName: "ov-shops-table"
                    width: tableModel.tableWidth(body.width)

                    Row {
                        id: headerRow
                        objectName: "ov-shops-header"
                        Repeater {
                            model: tableModel.headers
                            delegate: Cell {
                                required property string modelData
                                required property int index
                                key: "ov-shops-col-" + index
                                width: tableModel.columnWidth(table.width, index)
                                text: modelData
                                small: true
                                lines: 2
                                weight: Font.Medium
                                color: Theme.textSecondary
                                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                            }
                        }
                    }
                    Rectangle { width: table.width; height: 1; color: Theme.border }

                    Repeater {
                        model: tableModel.rows
                        delegate: Column {
                            id: row
                            required property string key
                            required property string name
                            required property string quotes
                            required property string accepted
                            required property string rate
                            required property string value
                            required property bool noValue
                            required property string lastOrder
                            required property string statusText
                            required property string statusTone
                            width: table.width

                            Row {
                                objectName: row.key
                                readonly property real cellHeight: Math.max(nameCell.implicitHeight, pillCell.implicitHeight)
                                Cell {
                                    id: nameCell
                                    key: row.key + "-name"
                                    width: tableModel.columnWidth(table.width, 0)
                                    height: parent.cellHeight
                                    text: row.name
                                    // A long shop name wraps once before it is cut.
                                    lines: 2
                                    horizontalAlignment: Text.AlignLeft
                                }
                                Cell {
                                    key: row.key + "-quotes"
                                    width: tableModel.columnWidth(table.width, 1)
                                    height: parent.cellHeight
                                    text: row.quotes
                                }
                                Cell {
                                    key: row.key + "-accepted"
                                    width: tableModel.columnWidth(table.width, 2)
                                    height: parent.cellHeight
                                    text: row.accepted
                                }
                                Cell {
                                    key: row.key + "-rate"
                                    width: tableModel.columnWidth(table.width, 3)
                                    height: parent.cellHeight
                                    text: row.rate
                                }
                                Cell {
                                    key: row.key + "-value"
                                    width: tableModel.columnWidth(table.width, 4)
                                    height: parent.cellHeight
                                    text: row.value
                                    weight: row.noValue ? Font.DemiBold : Font.Normal
                                }
                                Cell {
                                    key: row.key + "-last"
                                    width: tableModel.columnWidth(table.width, 5)
                                    height: parent.cellHeight
                                    text: row.lastOrder
                                }
                                Item {
                                    id: pillCell
                                    width: tableModel.columnWidth(table.width, 6)
                                    height: parent.cellHeight
                                    implicitHeight: pill.implicitHeight + 18
                                    StatusPill {
                                        id: pill
                                        objectName: row.key + "-status"
                                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                        width: Math.min(implicitWidth, parent.width - 16)
                                        text: row.statusText
                                        tone: row.statusTone
                                    }
                                }
                            }
                            Rectangle { width: table.width; height: 1; color: Theme.divider }
                        }
                    }
                }
            }

            Text {
                objectName: "ov-shops-cut"
                visible: tableModel.cutText !== ""
                width: body.width
                text: tableModel.cutText
                textFormat: Text.PlainText
                font.family: TextScale.bodySmall.family
                font.pixelSize: TextScale.bodySmall.pixelSize
                font.weight: Font.Medium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
