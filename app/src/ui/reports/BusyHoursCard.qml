import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Bills by hour from the cached hours board: the heat grid (wide) or the hour row, then
// the busy-times sentence; gone when there were no bills.
ReportCard {
    id: card
    property var snapshot
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    objectName: "busy-hours"
    visible: hours.look !== HoursCardsModel.NoBills
    title: L10n.texts.reports.rcBusyHours()
    trailing: hours.look === HoursCardsModel.Shown ? noteView : null

    HoursCardsModel {
        id: hours
        texts: L10n.texts
        snapshot: card.snapshot
        wide: card.wide
    }
    Component {
        id: noteView
        CardNote {
            objectName: "busy-hours-note"
            text: card.wide ? L10n.texts.reports.rdBusyNoteWide() : L10n.texts.reports.rdBusyNoteNarrow()
        }
    }
    NotLoadedNote {
        visible: hours.look === HoursCardsModel.NotLoaded
        Layout.fillWidth: true
    }
    ColumnLayout {
        objectName: "busy-hours-card"
        visible: hours.look === HoursCardsModel.Shown
        Layout.fillWidth: true
        spacing: 10
        HeatGrid {
            visible: card.wide
            Layout.fillWidth: true
            grid: hours.heat
        }
        HourRow {
            visible: !card.wide
            Layout.fillWidth: true
            row: hours.hourRow
        }
        BusyTimesText {
            Layout.fillWidth: true
            sentence: hours.busySentence
        }
    }
}
