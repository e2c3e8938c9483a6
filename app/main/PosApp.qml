import QtQuick
import QtQuick.Controls
import Tavelko.App

// The application root: the theme and the current language are global singletons (Theme,
// L10n), so every binding below follows a change of language at once. Its home is the
// session gate; until the gate exists it is the loading view.
Item {
    id: app
    objectName: "pos-app"

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The session gate's loading view.
    Item {
        objectName: "start-placeholder"
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            spacing: 20
            BrandSymbol {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 64
            }
            BusyIndicator {
                objectName: "session-loading"
                anchors.horizontalCenter: parent.horizontalCenter
                running: true
            }
        }
    }
}
