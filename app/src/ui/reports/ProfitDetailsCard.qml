import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The period's totals as the server sent them, and how the profit is made up.
ReportCard {
    id: card
    property var range
    property var report
    property double fetchedAtMs: 0
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    objectName: "profit-details"
    title: L10n.texts.reports.rpDetailsTitle()
    trailing: Component { OwnerOnlyBadge {} }

    ProfitCardsModel {
        id: cards
        texts: L10n.texts
        range: card.range
        report: card.report
        fetchedAtMs: card.fetchedAtMs
        wide: card.wide
    }
    ListView {
        objectName: "profit-report"
        Layout.fillWidth: true
        spacing: 6
        interactive: false
        implicitHeight: contentHeight
            model: cards.details.length
            delegate: Loader {
                required property int index
                readonly property var entry: cards.details[index] || ({ kind: "" })
                width: parent.width
                sourceComponent: entry.kind === "row" ? rowView
                               : entry.kind === "divider" ? dividerView
                               : entry.kind === "total" ? totalView : textView
            }
    }
    Component {
        id: rowView
        ProfitRow {
            width: parent ? parent.width : 0
            label: entry.label
            value: entry.value
            bold: entry.bold
            valueKey: entry.key
            valueColor: entry.red ? ReportKit.red : Theme.text
        }
    }
    Component {
        id: dividerView
        Item {
            width: parent ? parent.width : 0
            implicitHeight: 9
            Rectangle { y: 4; width: parent.width; height: 1; color: Theme.divider }
        }
    }
    Component {
        id: totalView
        Text {
            objectName: "profit-total"
            width: parent ? parent.width : 0
            text: entry.text
            textFormat: Text.PlainText
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round(28 * TextScale.factor)
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: entry.red ? ReportKit.red : ReportKit.valueInk
        }
    }
    Component {
        id: textView
        Text {
            objectName: entry.kind === "caption" ? "profit-as-of" : ""
            width: parent ? parent.width : 0
            topPadding: entry.kind === "heading" ? 8 : 0
            text: entry.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round((entry.kind === "heading" ? 14 : 12) * TextScale.factor)
            font.weight: entry.kind === "heading" ? Font.DemiBold : Font.Normal
            color: entry.kind === "heading" ? Theme.text : Theme.textSecondary
        }
    }
}
