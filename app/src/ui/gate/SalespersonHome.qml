import QtQuick
import Tavelko.App

// The salesperson's home: the shell, with the pages and dialogs its menu opens above it.
PageHost {
    SalespersonShell {
        anchors.fill: parent
        onCloseRequested: Window.window.close()
    }
}
