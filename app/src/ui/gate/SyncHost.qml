import QtQuick
import Tavelko.App

// Wraps the home of a ready shop device; the background work runs while it exists.
Item {
    objectName: "sync-host"

    SyncHostModel {
        id: syncModel
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive) syncModel.returnedToForeground()
        }
    }
}
