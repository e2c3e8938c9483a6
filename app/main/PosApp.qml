import QtQuick
import QtQuick.Controls
import Tavelko.App

// The application root: the theme and the current language are global singletons (Theme,
// L10n), so every binding below follows a change of language at once. Its home is the
// session gate.
Item {
    id: app
    objectName: "pos-app"

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    AppGate {
        anchors.fill: parent
    }
}
