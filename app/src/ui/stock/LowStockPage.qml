import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The low-stock list as a page of its own, in the table layout on wide windows and in rows
// on the phone.
Rectangle {
    id: page
    objectName: "low-stock-page"
    property int pageId: -1
    property var runningOut: null
    readonly property bool wide: Theme.useSideRail(width, height)
    color: Theme.page

    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.billingPages.pgLowStock()
            canGoBack: true
            onBackClicked: pages.close(page.pageId)
        }
        PageScroll {
            objectName: "low-stock-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 1080
            AppCard {
                LowStockBody {
                    width: parent.width
                    wide: page.wide
                    runningOut: page.runningOut
                }
            }
        }
    }
}
