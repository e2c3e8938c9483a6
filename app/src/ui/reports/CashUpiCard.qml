import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Cash against UPI of the period, from the cached hours board; gone when there were no bills.
ReportCard {
    id: card
    property var snapshot
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    objectName: "cash-upi"
    visible: hours.look !== HoursCardsModel.NoBills
    title: L10n.texts.reports.rdCashUpiTitle()
    trailing: hours.look === HoursCardsModel.Shown ? totalView : null

    HoursCardsModel {
        id: hours
        texts: L10n.texts
        snapshot: card.snapshot
        wide: card.wide
    }
    Component {
        id: totalView
        Text {
            objectName: "cash-upi-total"
            text: hours.totalText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round(13 * TextScale.factor)
            color: Theme.textSecondary
        }
    }
    NotLoadedNote {
        visible: hours.look === HoursCardsModel.NotLoaded
        Layout.fillWidth: true
    }
    SplitBar {
        objectName: "cash-upi-card"
        visible: hours.look === HoursCardsModel.Shown
        Layout.fillWidth: true
        split: hours.split
    }
}
