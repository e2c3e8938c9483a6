import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The owner's banner of restock offers over the stock alerts: green while offers wait for
// an answer, grey when only past ones are there, absent otherwise. A tap opens the inbox.
Item {
    id: banner
    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    visible: bannerModel.shown
    implicitHeight: visible ? frame.implicitHeight : 0

    RestockBannerModel {
        id: bannerModel
        texts: L10n.texts
    }

    Rectangle {
        id: frame
        objectName: "restock-banner"
        anchors.fill: parent
        implicitHeight: row.implicitHeight + 24
        radius: 12
        color: bannerModel.waiting ? Theme.pillGround("green") : Theme.pillGround("grey")
        border.width: 1
        border.color: bannerModel.waiting ? Theme.brand : Theme.divider

        TapHandler {
            onTapped: bannerModel.open()
        }

        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
            spacing: 12

            MaterialIcon {
                visible: !banner.wide && Theme.iconsAvailable
                name: "local_shipping"
                color: bannerModel.waiting ? Theme.brandDark : Theme.textSecondary
            }
            // Wide: title and subtitle side by side; narrow: one above the other.
            GridLayout {
                Layout.fillWidth: true
                columns: banner.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 2
                Text {
                    objectName: "restock-banner-text"
                    Layout.fillWidth: !banner.wide
                    text: bannerModel.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.titleSmall
                    color: bannerModel.waiting ? Theme.brandDark : Theme.text
                }
                Text {
                    objectName: "restock-banner-subtitle"
                    Layout.fillWidth: true
                    text: bannerModel.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "restock-banner-open"
                text: banner.wide ? L10n.texts.restock.rsBannerOpen() + " ›" : "›"
                textFormat: Text.PlainText
                font: banner.wide ? TextScale.labelLarge : TextScale.titleLarge
                color: bannerModel.waiting ? Theme.brandDark : Theme.textSecondary
            }
        }
    }
}
