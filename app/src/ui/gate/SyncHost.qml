import QtQuick
import Tavelko.App

// Wraps the home of a ready shop device; the background work runs while it exists.
Item {
    id: host
    objectName: "sync-host"

    // The window's first activation is no return to the foreground: only coming back after
    // the app was active and left counts, or the start's own requests would go out twice.
    property bool hasBeenActive: Qt.application.state === Qt.ApplicationActive
    property bool away: false

    SyncHostModel {
        id: syncModel
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive) {
                if (host.away) syncModel.returnedToForeground()
                host.away = false
                host.hasBeenActive = true
            } else if (host.hasBeenActive) {
                host.away = true
            }
        }
    }
}
