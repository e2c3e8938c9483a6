import QtQuick
import QtQuick.Controls
import Tavelko.App

// The language picker as a page-stack sheet: picking a language closes it.
Flickable {
    id: view
    objectName: "language-sheet-view"
    property int pageId: -1
    implicitHeight: picker.implicitHeight + 24
    contentHeight: picker.implicitHeight + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    PageStackModel { id: pages }

    LanguagePicker {
        id: picker
        x: 24
        width: view.width - 48
        onPicked: pages.close(view.pageId, true)
    }
}
