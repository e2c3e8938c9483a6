import QtQuick
import QtQuick.Layouts
import Tavelko.App

// Over a list that a reload could not replace: the problem and the age of the list still
// shown, and "Retry".
Rectangle {
    id: banner
    objectName: "stale-banner"
    property alias problemText: bannerModel.problemText
    // When the list still shown was loaded (milliseconds since the epoch), or undefined.
    property alias loadedAtMs: bannerModel.loadedAtMs
    signal retry()

    implicitHeight: row.implicitHeight + 12
    color: Theme.bannerGround("error")

    StaleBannerModel {
        id: bannerModel
        texts: L10n.texts
    }

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 4 }
        spacing: 8
        Text {
            objectName: "stale-text"
            Layout.fillWidth: true
            text: bannerModel.sentence
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.bannerText("error")
        }
        TextButton {
            objectName: "stale-retry"
            text: L10n.texts.salespersonPages.spgRetry()
            textColor: Theme.bannerText("error")
            onClicked: banner.retry()
        }
    }
}
