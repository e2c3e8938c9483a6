import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A screen this version of the app does not hold yet: its title, one line, and the way back
// when it was opened through the page stack (as a tab's body it has nowhere to go back to).
Rectangle {
    id: page
    objectName: "placeholder-page"
    property int pageId: -1
    property alias textName: pageModel.textName
    color: Theme.page

    PlaceholderPageModel {
        id: pageModel
        texts: L10n.texts
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: pageModel.title
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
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
