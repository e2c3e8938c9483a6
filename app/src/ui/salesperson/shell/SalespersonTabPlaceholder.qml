import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The body of a tab whose screen this version of the app does not hold yet: the page
// header with the tab's title and the salesperson menu, and one line.
Rectangle {
    id: page
    property string textName
    property bool wide: false
    color: Theme.page

    PlaceholderPageModel {
        id: pageModel
        texts: L10n.texts
        textName: page.textName
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SalesPageHeader {
            Layout.fillWidth: true
            title: pageModel.title
            wide: page.wide
            actions: [
                SalespersonMenu {
                    onGreenBand: !page.wide
                }
            ]
        }
        Text {
            objectName: "placeholder-text"
            Layout.fillWidth: true
            Layout.margins: 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.texts.billingPages.pgNotOnDeviceYet()
            textFormat: Text.PlainText
            font: TextScale.bodyLarge
            color: Theme.textSecondary
        }
        Item { Layout.fillHeight: true }
    }
}
