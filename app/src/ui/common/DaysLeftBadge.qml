import QtQuick
import Tavelko.App

// A product's days of stock left: a grey dash when there is no figure to trust, otherwise a
// pill in the look's tone. Callers judge the look (daysLeftLook) and pass the same text.
Item {
    id: badge
    property string look: "none"
    property string daysLeft: ""
    implicitWidth: badgeModel.dash ? dashText.implicitWidth : pill.implicitWidth
    implicitHeight: Math.max(dashText.implicitHeight, pill.implicitHeight)

    DaysLeftBadgeModel {
        id: badgeModel
        texts: L10n.texts
        look: badge.look
        daysLeft: badge.daysLeft
    }

    Text {
        id: dashText
        objectName: "days-left-dash"
        visible: badgeModel.dash
        anchors.verticalCenter: parent.verticalCenter
        text: badgeModel.text
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }
    StatusPill {
        id: pill
        objectName: badgeModel.pillKey
        visible: !badgeModel.dash
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, badge.width > 0 ? badge.width : implicitWidth)
        text: badgeModel.dash ? "" : badgeModel.text
        tone: badgeModel.tone
    }
}
