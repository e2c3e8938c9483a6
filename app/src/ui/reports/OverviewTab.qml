import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The owner's overview of the shown period, from the cached reports it is handed: nothing
// while the cache has not answered, a message when there are no figures to show, else the
// headline tiles against the period before, the per-day bars, the data cards (wide) or the
// banners (narrow), the profit cards and the footer.
Item {
    id: tab
    // The shown period (ReportRange), the cached profit report (ProfitSnapshot, invalid for
    // none) with whether the cache has answered or failed, the period before, and the boards
    // (BoardSnapshot of each; invalid for none).
    property var range
    property var profit
    property bool profitRead: false
    property bool profitFailed: false
    property var previous
    property var products
    property var hours
    property var outlook
    // A pull on the body; the tab to switch to ("stock", "products").
    signal pulled()
    signal showTab(string tab)

    objectName: "overview-tab"
    TextScale.cap: 1.3
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)

    OverviewModel {
        id: overview
        texts: L10n.texts
        range: tab.range
        profit: tab.profit
        profitRead: tab.profitRead
        profitFailed: tab.profitFailed
        previous: tab.previous
        outlook: tab.outlook
        wide: tab.wide
    }

    ProfitMessage {
        objectName: overview.phase === OverviewModel.Empty ? "profit-empty"
                  : overview.phase === OverviewModel.Unreadable ? "profit-unreadable" : "profit-failed"
        anchors.fill: parent
        visible: overview.phase !== OverviewModel.NotRead && overview.phase !== OverviewModel.Ready
        range: tab.range
        message: overview.message
        onPulled: tab.pulled()
    }

    // One layout at a time, so every key stands once.
    Loader {
        anchors.fill: parent
        active: overview.phase === OverviewModel.Ready
        sourceComponent: tab.wide ? wideLayout : narrowLayout
    }

    Component {
        id: wideLayout
        ReportCards {
            onPulled: tab.pulled()
            Tiles {}
            PairRow {
                leftFlex: 2
                rightFlex: 1
                equalHeight: true
                PerDayCard {}
                TopProductsCard { snapshot: tab.products; onAll: tab.showTab("products") }
            }
            PairRow {
                equalHeight: true
                CardStack {
                    fillLast: true
                    BusyHoursCard { snapshot: tab.hours }
                    CashUpiCard { snapshot: tab.hours }
                }
                RunningOutCard { snapshot: tab.outlook; onSeeAll: tab.showTab("stock") }
            }
            ProfitCards {}
            Footer {}
        }
    }

    Component {
        id: narrowLayout
        ReportCards {
            onPulled: tab.pulled()
            Tiles {}
            InfoBanner {
                objectName: "alert-low"
                visible: overview.lowBanner !== ""
                tone: "red"
                text: overview.lowBanner
                onClicked: tab.showTab("stock")
            }
            InfoBanner {
                objectName: "alert-slow"
                visible: overview.slowBanner !== ""
                tone: "amber"
                text: overview.slowBanner
                onClicked: tab.showTab("products")
            }
            PerDayCard {}
            CashUpiCard { snapshot: tab.hours }
            Footer {}
            ProfitCards {}
        }
    }

    component Tiles: FigureRow {
        objectName: "kpi-row"
        Repeater {
            model: overview.tiles
            delegate: FigureTile {
                required property var modelData
                readonly property var entry: modelData || ({})
                objectName: "tile-" + (entry.key || "")
                label: entry.label || ""
                value: entry.value || ""
                valueKey: entry.key || ""
                noteText: entry.noteText || ""
                noteTone: entry.noteTone || "plain"
                valueColor: entry.red ? ReportKit.red : ReportKit.valueInk
                ownerOnly: entry.ownerOnly || false
                compact: !tab.wide
            }
        }
    }

    component ProfitCards: PairRow {
        leftFlex: 1
        rightFlex: 2
        equalHeight: true
        ProfitDetailsCard { range: tab.range; report: overview.report; fetchedAtMs: overview.fetchedAtMs }
        DayByDayCard { report: overview.report }
    }

    component PerDayCard: ReportCard {
        objectName: "per-day"
        title: L10n.texts.reports.roPerDayTitle()
        trailingFlex: 2
        trailing: tab.wide ? wideLegend : narrowNote
        Component { id: wideLegend; ChartLegend { objectName: "per-day-legend"; showWhole: true; width: 260 } }
        Component { id: narrowNote; CardNote { text: L10n.texts.reports.rcLegendWhole() } }
        Text {
            objectName: "no-sales"
            visible: overview.noSales
            Layout.fillWidth: true
            text: L10n.texts.reports.rdNoSales()
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        DayBars {
            visible: !overview.noSales
            Layout.fillWidth: true
            days: overview.days
            today: overview.today
        }
        ChartLegend {
            visible: !overview.noSales && !tab.wide
            Layout.fillWidth: true
            Layout.topMargin: 8
        }
    }

    component Footer: Text {
        objectName: "updated-note"
        text: overview.footerMarkup
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
}
