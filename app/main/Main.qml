import QtQuick
import QtQuick.Controls
import Tavelko.App

// The one window; start-up fits it to the screen and shows it once the root view is built.
// Qt's standard controls in it, popups included, take the locale of the language in use.
ApplicationWindow {
    id: window
    objectName: "root-window"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: false
    title: "Tavelko"
    locale: Qt.locale(L10n.languageCode)
    color: Theme.page
    Behavior on color { ColorAnimation { duration: Theme.changeDuration } }

    // Start-up builds the root view only once it has fitted the window to the screen: built at
    // the preferred size first, a smaller screen would lay out the wide screens and then the
    // narrow ones before the first frame.
    property bool fitted: true
    Loader {
        anchors.fill: parent
        active: window.fitted
        sourceComponent: PosApp {}
    }
}
