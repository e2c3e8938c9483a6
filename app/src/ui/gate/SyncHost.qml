import QtQuick
import Tavelko.App

// Wraps the home of a ready shop device; the background work will start and stop here with
// the ready session. For now it only holds the home.
Item {
    objectName: "sync-host"
}
