import QtQuick
import Tavelko.App

// The colour key of the day bars, on as many lines as it needs.
Flow {
    id: legend
    property bool showWhole: false
    spacing: 12
    LegendItem { objectName: "legend-profit"; color: ReportKit.green; label: L10n.texts.reports.rcLegendProfit() }
    LegendItem { objectName: "legend-rest"; color: ReportKit.slate; label: L10n.texts.reports.rcLegendRest() }
    Text {
        objectName: "legend-whole"
        visible: legend.showWhole
        text: L10n.texts.reports.rcLegendWhole()
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: Theme.textSecondary
    }
}
