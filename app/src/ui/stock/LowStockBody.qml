import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The shop's products at or under their alert level: a table on wide windows, stacked rows
// on the phone. A tap on a row opens the item; the owner's device adds Stock IN and, with
// the server's forecast (`runningOut`), the days left.
Column {
    id: body
    objectName: "low-stock-body"
    property bool wide: true
    property var runningOut: null
    readonly property LowStockListModel model: lowStock
    spacing: 0

    LowStockListModel {
        id: lowStock
        texts: L10n.texts
        runningOut: body.runningOut
    }

    // Relative widths of the table's columns: item 4, stock 2, alert 2, days 2, action 2.
    readonly property real unit: width / (8 + (lowStock.showDays ? 2 : 0) + (lowStock.owner ? 2 : 0))

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.divider
    }
    component Cell: Text {
        property bool bold: false
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: TextScale.bodyMedium.pixelSize
        font.weight: bold ? Font.Bold : Font.Normal
        color: Theme.text
        Layout.alignment: Qt.AlignVCenter
    }

    Rectangle {
        id: noticeBar
        objectName: "low-stock-notice"
        visible: lowStock.notice !== ""
        width: parent.width
        height: visible ? noticeText.implicitHeight + 20 : 0
        radius: 8
        color: Theme.brandDark
        Text {
            id: noticeText
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: lowStock.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: "white"
        }
        Timer {
            running: noticeBar.visible
            interval: 4000
            onTriggered: lowStock.clearNotice()
        }
    }
    Item {
        width: 1
        height: noticeBar.visible ? 8 : 0
    }

    Text {
        objectName: "low-stock-signed-out"
        visible: lowStock.phase === LowStockListModel.SignedOut
        width: parent.width
        topPadding: 24
        bottomPadding: 24
        horizontalAlignment: Text.AlignHCenter
        text: L10n.texts.catStock.ckSignInToSee()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyLarge
        color: Theme.text
    }
    Text {
        objectName: "low-stock-empty"
        visible: lowStock.phase === LowStockListModel.Empty
        width: parent.width
        topPadding: 24
        bottomPadding: 24
        horizontalAlignment: Text.AlignHCenter
        text: L10n.texts.catStock.ckNothingLow()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyLarge
        color: Theme.textSecondary
    }

    RowLayout {
        objectName: "low-stock-header"
        visible: body.wide && lowStock.phase === LowStockListModel.Rows
        width: parent.width
        height: visible ? implicitHeight + 16 : 0
        spacing: 0
        component Head: Text {
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: TextScale.labelMedium
            color: Theme.textSecondary
        }
        Head {
            objectName: "low-head-item"
            Layout.preferredWidth: body.unit * 4
            text: L10n.texts.catStock.ckColItem()
        }
        Head {
            objectName: "low-head-stock"
            Layout.preferredWidth: body.unit * 2
            text: L10n.texts.catStock.ckColInStock()
        }
        Head {
            objectName: "low-head-alert"
            Layout.preferredWidth: body.unit * 2
            text: L10n.texts.catStock.ckColAlertAt()
        }
        Head {
            objectName: "low-head-days"
            visible: lowStock.showDays
            Layout.preferredWidth: body.unit * 2
            text: L10n.texts.catStock.ckColDaysLeft()
        }
        Item {
            visible: lowStock.owner
            Layout.preferredWidth: body.unit * 2
        }
    }
    Divider {
        visible: body.wide && lowStock.phase === LowStockListModel.Rows
    }

    Repeater {
        model: lowStock
        delegate: Column {
            id: row
            required property int index
            required property string productId
            required property string title
            required property string stockText
            required property bool stockOut
            required property string alertText
            required property string phoneLine
            required property string badgeKey
            required property string badgeLook
            required property string badgeDays
            width: body.width
            spacing: 0

            Item {
                objectName: "low-" + row.productId
                width: parent.width
                height: (body.wide ? wideRow.implicitHeight : phoneRow.implicitHeight) + 20

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: lowStock.openProduct(row.productId)
                }

                RowLayout {
                    id: wideRow
                    visible: body.wide
                    y: 10
                    width: parent.width
                    spacing: 0
                    Cell {
                        objectName: body.wide ? "low-item-" + row.productId : ""
                        Layout.preferredWidth: body.unit * 4
                        rightPadding: 8
                        text: row.title
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Cell {
                        objectName: body.wide ? "low-qty-" + row.productId : ""
                        Layout.preferredWidth: body.unit * 2
                        rightPadding: 8
                        text: row.stockText
                        bold: true
                        color: row.stockOut ? Theme.error : Theme.text
                    }
                    Cell {
                        objectName: body.wide ? "low-alert-" + row.productId : ""
                        Layout.preferredWidth: body.unit * 2
                        rightPadding: 8
                        text: row.alertText
                        color: Theme.textSecondary
                    }
                    Item {
                        visible: lowStock.showDays
                        Layout.preferredWidth: body.unit * 2
                        implicitHeight: wideBadge.implicitHeight
                        DaysLeftBadge {
                            id: wideBadge
                            objectName: body.wide ? row.badgeKey : ""
                            anchors.verticalCenter: parent.verticalCenter
                            look: row.badgeLook
                            daysLeft: row.badgeDays
                        }
                    }
                    Item {
                        visible: lowStock.owner
                        Layout.preferredWidth: body.unit * 2
                        implicitHeight: wideButton.implicitHeight
                        OutlinedButton {
                            id: wideButton
                            objectName: body.wide ? "stock-in-" + row.productId : ""
                            anchors.right: parent.right
                            width: Math.min(implicitWidth, parent.width)
                            text: L10n.texts.catStock.ckStockIn()
                            onClicked: lowStock.stockIn(row.productId)
                        }
                    }
                }

                Column {
                    id: phoneRow
                    visible: !body.wide
                    y: 10
                    width: parent.width
                    spacing: 6
                    RowLayout {
                        width: parent.width
                        spacing: 8
                        Text {
                            objectName: body.wide ? "" : "low-item-" + row.productId
                            Layout.fillWidth: true
                            text: row.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: TextScale.bodyLarge.family
                            font.pixelSize: TextScale.bodyLarge.pixelSize
                            font.weight: Font.Bold
                            color: Theme.text
                        }
                        DaysLeftBadge {
                            objectName: body.wide ? "" : row.badgeKey
                            visible: lowStock.showDays
                            look: row.badgeLook
                            daysLeft: row.badgeDays
                        }
                    }
                    Text {
                        objectName: body.wide ? "" : "low-line-" + row.productId
                        width: parent.width
                        text: row.phoneLine
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.textSecondary
                    }
                    OutlinedButton {
                        objectName: body.wide ? "" : "stock-in-" + row.productId
                        visible: lowStock.owner
                        text: L10n.texts.catStock.ckStockIn()
                        onClicked: lowStock.stockIn(row.productId)
                    }
                }
            }
            Divider {}
        }
    }
}
