import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Each day's figures, newest first: a table in the wide layout, a block a day on phones.
ReportCard {
    id: card
    property var report
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    objectName: "day-by-day"
    title: L10n.texts.reports.rpDayByDay()
    trailing: wide ? newestNote : null

    ProfitCardsModel {
        id: cards
        texts: L10n.texts
        report: card.report
        wide: card.wide
    }
    Component { id: newestNote; CardNote { text: L10n.texts.reports.rpNewestFirst() } }

    // The wide table: the day column half as wide again as each other column.
    Item {
        id: header
        visible: card.wide
        Layout.fillWidth: true
        implicitHeight: headRow.implicitHeight + 9
        readonly property real unit: width / 5.5
        Row {
            id: headRow
            Repeater {
                model: [L10n.texts.reports.rpDay(), L10n.texts.reports.roBills(), L10n.texts.reports.rpNetSales(),
                        L10n.texts.reports.roStockTakenOff(), L10n.texts.reports.roProfit()]
                delegate: Text {
                    required property string modelData
                    required property int index
                    width: index === 0 ? header.unit * 1.5 : header.unit
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: TextScale.bodyMedium.family
                    font.pixelSize: Math.round(12 * TextScale.factor)
                    font.weight: Font.DemiBold
                    color: Theme.textSecondary
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; anchors.bottomMargin: 4; width: parent.width; height: 1; color: Theme.divider }
    }
    // Rows are made only where the page's scroll shows them (a year of days stays about a
    // screenful of rows, and a list below the shown part of the page makes one row to measure);
    // the list keeps the height of all its rows in the page.
    Item {
        id: dayList
        Layout.fillWidth: true
        implicitHeight: rows.contentHeight
        readonly property Flickable scroller: {
            for (let p = card.parent; p; p = p.parent) {
                if (p instanceof Flickable) return p
            }
            return null
        }
        // Where the scroll's view starts, in the list's own terms.
        readonly property real shownTop: {
            const s = scroller
            if (!s) return 0
            // Follow the scroll, the page's content and this list moving within it.
            void (s.contentY + s.height + s.contentHeight + card.y + height)
            return s.contentY - dayList.mapToItem(s.contentItem, 0, 0).y
        }
        ListView {
            id: rows
            objectName: "day-by-day-rows"
            interactive: false
            cacheBuffer: 0
            width: parent.width
            // The part of the list inside the scroll's view.
            y: Math.max(0, Math.min(dayList.shownTop, dayList.height))
            height: dayList.scroller
                    ? Math.max(0, Math.min(dayList.height, dayList.shownTop + dayList.scroller.height) - y)
                    : contentHeight
            contentY: originY + y
            model: cards.days
            delegate: card.wide ? wideRow : narrowRow
        }
    }

    Component {
        id: wideRow
        Item {
            id: dayView
            required property var modelData
            readonly property var day: modelData || ({})
            objectName: "profit-day-" + (day.date || "")
            width: ListView.view.width
            implicitHeight: wideLine.implicitHeight + 13
            height: implicitHeight
            readonly property real unit: width / 5.5
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.cardBorder }
            RowLayout {
                id: wideLine
                spacing: 0
                y: 6
                DayCell { objectName: "profit-day-text-" + (dayView.day.date || ""); Layout.preferredWidth: dayView.unit * 1.5; text: dayView.day.dayText || ""; alignRight: false }
                DayCell { Layout.preferredWidth: dayView.unit; text: dayView.day.bills || "" }
                DayCell { Layout.preferredWidth: dayView.unit; text: dayView.day.sales || "" }
                DayCell {
                    objectName: "profit-day-loss-" + (dayView.day.date || "")
                    Layout.preferredWidth: dayView.unit
                    text: (dayView.day.loss || "") !== "" ? dayView.day.loss : "–"
                    color: (dayView.day.loss || "") !== "" ? ReportKit.red : Theme.textSecondary
                }
                DayCell {
                    objectName: "profit-day-profit-" + (dayView.day.date || "")
                    Layout.preferredWidth: dayView.unit
                    text: dayView.day.profit || ""
                    font.weight: Font.DemiBold
                    color: dayView.day.profitRed ? ReportKit.red : Theme.text
                }
            }
        }
    }

    Component {
        id: narrowRow
        Item {
            id: dayView
            required property int index
            required property var modelData
            readonly property var day: modelData || ({})
            objectName: "profit-day-" + (day.date || "")
            width: ListView.view.width
            implicitHeight: narrowBlock.implicitHeight + 13
            height: implicitHeight
            Rectangle { visible: dayView.index > 0; width: parent.width; height: 1; color: Theme.cardBorder }
            Item {
                id: narrowBlock
                y: 6
                width: parent.width
                implicitHeight: Math.max(narrowText.implicitHeight, narrowProfit.implicitHeight)
                ColumnLayout {
                    id: narrowText
                    width: parent.width * 0.62
                    spacing: 0
                    Text {
                        objectName: "profit-day-text-" + (dayView.day.date || "")
                        Layout.fillWidth: true
                        text: dayView.day.dayText || ""
                        textFormat: Text.PlainText
                        font: TextScale.bodyMedium
                        color: Theme.text
                    }
                    Text {
                        objectName: "profit-day-line-" + (dayView.day.date || "")
                        Layout.fillWidth: true
                        text: dayView.day.line || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: TextScale.bodyMedium.family
                        font.pixelSize: Math.round(12 * TextScale.factor)
                        color: Theme.textSecondary
                    }
                }
                Text {
                    id: narrowProfit
                    objectName: "profit-day-profit-" + (dayView.day.date || "")
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.36
                    horizontalAlignment: Text.AlignRight
                    text: dayView.day.profit || ""
                    textFormat: Text.PlainText
                    font.family: TextScale.bodyMedium.family
                    font.pixelSize: Math.round(15 * TextScale.factor)
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    color: dayView.day.profitRed ? ReportKit.red : Theme.text
                }
            }
        }
    }
}
