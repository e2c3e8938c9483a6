import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The app bar of sub-pages. Wide windows get the plain light bar (56 high, no subtitle);
// phone-sized ones the dark green bar (68 high) with the header logo and title.
Rectangle {
    id: bar
    property string title
    property string subtitle
    // A title made of views instead of plain text.
    property Component titleView: null
    property bool showBack: true
    property bool canGoBack: false
    // Shown but greyed while the page cannot go back for now (a request runs).
    property bool backEnabled: true
    // Lines the title may take on the dark bar.
    property int titleLines: 2
    default property alias actions: actionRow.data
    signal backClicked()

    readonly property bool wide: Theme.useSideRail(Window.width, Window.height)
    readonly property bool backShown: showBack && canGoBack
    objectName: "green-app-bar"
    implicitHeight: wide ? 56 : 68
    color: wide ? Theme.page : Theme.brandDark

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.backShown ? 4 : 16
        anchors.rightMargin: 8
        spacing: 10
        BackArrowButton {
            objectName: "app-bar-back"
            visible: bar.backShown
            enabled: bar.backEnabled
            iconColor: bar.wide ? Theme.text : "white"
            onClicked: bar.backClicked()
        }
        HeaderLogo {
            visible: !bar.wide
            size: 38
        }
        Loader {
            Layout.fillWidth: true
            active: bar.titleView !== null
            visible: active
            sourceComponent: bar.titleView
        }
        HeaderTitle {
            visible: bar.titleView === null && !bar.wide
            Layout.fillWidth: true
            title: bar.title
            subtitle: bar.subtitle
            maxLines: bar.titleLines
        }
        Text {
            visible: bar.titleView === null && bar.wide
            Layout.fillWidth: true
            text: bar.title
            textFormat: Text.PlainText
            font: TextScale.titleLarge
            color: Theme.text
            elide: Text.ElideRight
        }
        Row {
            id: actionRow
            spacing: 4
        }
    }
}
